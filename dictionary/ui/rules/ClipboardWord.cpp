#include "dictionary/ui/rules/ClipboardWord.h"

#include "dictionary/text/BetaCode.h"
#include "platform/Utf8.h"
#include "richtext/RichTextView.h"
#include "richtext/RtfReader.h"

namespace {

// Where the word of a text starts and how long it is, the punctuation
// around it left out.
struct TWordSpan {
    int Start = 0;
    int Length = 0;  // with what follows it up to a break
};

// Leaves out the punctuation after the word: a closing bracket stays when
// the word opens it ("λόγο(ς)").
template <typename TIsPunctuation, typename TCharAt>
int TrimmedLength(TWordSpan span, TIsPunctuation isPunctuation, TCharAt charAt) {
    int length = span.Length;
    while (length > 0) {
        const char32_t last = charAt(span.Start + length - 1);
        if (!isPunctuation(span.Start + length - 1)) break;
        if (last == U')' || last == U']') {
            const char32_t opening = last == U')' ? U'(' : U'[';
            bool opened = false;
            for (int i = span.Start; i < span.Start + length - 1; ++i)
                opened |= charAt(i) == opening;
            if (opened) break;
        }
        --length;
    }
    return length;
}

TWordSpan RichWordSpan(const TRichDocumentView& view, bool keepSpaces) {
    TWordSpan span;
    TRichChar c;
    while (view.CharAt(span.Start, c) &&
           IsWordEdgePunctuation(c.Code, c.Format.Face, c.Format.Charset))
        ++span.Start;
    span.Length = TakenSearchWordLength(view, keepSpaces, span.Start);
    return span;
}

}  // namespace

TRichDocument RichClipboardWord(std::string_view rtf, bool keepSpaces) {
    // The reading goes on while every character read belongs to the word
    // (or the punctuation before it) and the word may still grow; the view
    // of a few characters is cheap.
    const TRichDocument prefix = ReadRtfWhile(rtf, [keepSpaces](const TRichDocument& read) {
        const TRichDocumentView view(read);
        const TWordSpan span = RichWordSpan(view, keepSpaces);
        return span.Start < kSearchWordTakeLimit && span.Length < kSearchWordTakeLimit &&
               span.Start + span.Length == view.Length();
    });
    const TRichDocumentView view(prefix);
    const TWordSpan span = RichWordSpan(view, keepSpaces);
    const auto charAt = [&view](int i) {
        TRichChar c;
        view.CharAt(i, c);
        return static_cast<char32_t>(c.Code);
    };
    const int taken = TrimmedLength(
        span,
        [&view](int i) {
            TRichChar c;
            return view.CharAt(i, c) &&
                   IsWordEdgePunctuation(c.Code, c.Format.Face, c.Format.Charset);
        },
        charAt);
    TRichDocument word;
    if (taken == 0) return word;
    word.NewParagraph();
    TRichChar c;
    for (int i = span.Start; i < span.Start + taken && view.CharAt(i, c); ++i)
        word.Append(c.Format, static_cast<char>(c.Code));
    return word;
}

TPlainClipboardWord PlainClipboardWord(std::string_view utf8, bool keepSpaces, bool betaCode) {
    // The examined characters, up to a character boundary.
    std::size_t end = 0;
    for (std::size_t n = 0; end < utf8.size() && n < kClipboardTextPrefix; ++n)
        DecodeUtf8(utf8, end);
    const std::string prefix(utf8.substr(0, end));
    const TPlainTextScript script = PlainTextScript(prefix);
    const bool glyphFont = script == TPlainTextScript::Latin;  // the Vorda000 transcription
    std::u32string chars;
    for (std::size_t pos = 0; pos < prefix.size();) chars += DecodeUtf8(prefix, pos);
    TWordSpan span;
    while (span.Start < static_cast<int>(chars.size()) &&
           IsWordEdgePunctuation(chars[static_cast<std::size_t>(span.Start)], glyphFont))
        ++span.Start;
    std::string rest;
    for (std::size_t i = static_cast<std::size_t>(span.Start); i < chars.size(); ++i)
        AppendUtf8(rest, chars[i]);
    span.Length = TakenPlainWordLength(rest, keepSpaces);
    const auto charAt = [&chars](int i) { return chars[static_cast<std::size_t>(i)]; };
    const int taken = TrimmedLength(
        span, [&](int i) { return IsWordEdgePunctuation(charAt(i), glyphFont); }, charAt);
    std::string word;
    for (int i = span.Start; i < span.Start + taken; ++i) AppendUtf8(word, charAt(i));
    if (script == TPlainTextScript::Latin && (betaCode || IsSurelyBetaCode(word))) {
        const std::size_t first = word.find_first_not_of(".,;:");
        const std::size_t last = word.find_last_not_of(".,;:");
        if (first != std::string::npos) {
            try {
                return {ReadBetaCode(word.substr(first, last + 1 - first)),
                        TPlainTextScript::Greek};
            } catch (const TTypedTextException&) {
                // No Beta Code after all: the transcription it is.
            }
        }
    }
    return {word, script};
}
