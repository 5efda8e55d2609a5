#include "dictionary/ui/rules/ClipboardWord.h"

#include "platform/Utf8.h"
#include "richtext/RichTextView.h"
#include "richtext/RtfReader.h"

TRichDocument RichClipboardWord(std::string_view rtf, bool keepSpaces) {
    // The reading goes on while every character read belongs to the word
    // and the word may still grow; the view of a few characters is cheap.
    const TRichDocument prefix = ReadRtfWhile(rtf, [keepSpaces](const TRichDocument& read) {
        const TRichDocumentView view(read);
        return view.Length() < kSearchWordTakeLimit &&
               TakenSearchWordLength(view, keepSpaces) == view.Length();
    });
    const TRichDocumentView view(prefix);
    const int taken = TakenSearchWordLength(view, keepSpaces);
    TRichDocument word;
    if (taken == 0) return word;
    word.NewParagraph();
    TRichChar c;
    for (int i = 0; i < taken && view.CharAt(i, c); ++i)
        word.Append(c.Format, static_cast<char>(c.Code));
    return word;
}

TPlainClipboardWord PlainClipboardWord(std::string_view utf8, bool keepSpaces) {
    // The end of the examined characters, on a character boundary.
    std::size_t end = 0;
    for (std::size_t n = 0; end < utf8.size() && n < kClipboardTextPrefix; ++n)
        DecodeUtf8(utf8, end);
    const std::string prefix(utf8.substr(0, end));
    const int taken = TakenPlainWordLength(prefix, keepSpaces);
    std::size_t wordEnd = 0;
    for (int n = 0; n < taken; ++n) DecodeUtf8(prefix, wordEnd);
    return {prefix.substr(0, wordEnd), PlainTextScript(prefix)};
}
