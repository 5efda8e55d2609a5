// The renderer, and RenderArticle: its RTF.

#include "dictionary/text/UnitVorda000Render.h"

#include <cctype>
#include <cstdio>

#include "dictionary/text/UnitConst.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "richtext/RtfWriter.h"

namespace {

// The values are indices into the font table of ArticleRtfHead and are written as \f0 to \f3, so
// the two must keep the same order.
enum TFont { fLatin = 0, fRussian = 1, fGreek = 2, fSymbol = 3 };

// The colour indices of ArticleRtfHead's table.
enum TColour { cText = 0, cSign = 1, cAuthor = 2, cMeaning = 3 };

// RTF gives font sizes in half-points, so 12 points become 24.
int NormalSize(const TRenderOptions& options) {
    return 2 * options.TextFontSize;
}

// Half-points again: dividing by 50 stands for doubling and dividing by 100. With 12 points and 80
// percent, 960 / 50 gives 19, the fraction being dropped.
int AuthorSize(const TRenderOptions& options) {
    return options.TextFontSize * options.TextAuthorSizePercent / 50;
}

// 1049 is Russian and 1033 is US English; Greek and the signs share the tag of Latin.
const char* LanguageTag(int font) {
    return font == fRussian ? "\\lang1049" : "\\lang1033";
}

// Whether `next`, written right after a control word that ends in `last`,
// would be read as part of that word.
bool JoinsControlWord(char last, char next) {
    // After a letter, a letter would lengthen the word, a digit or '-' would start its number, and
    // a space would be swallowed as the delimiter. After a digit only another digit or a space
    // does harm. The casts matter because the character functions are undefined for negative
    // values.
    const auto n = static_cast<unsigned char>(next);
    if (std::isalpha(static_cast<unsigned char>(last)))
        return std::isalnum(n) || next == '-' || next == ' ';
    if (std::isdigit(static_cast<unsigned char>(last))) return std::isdigit(n) || next == ' ';
    return false;
}

// The RTF of an article: each change a control word, and a space after a
// control word where the character after it needs one.
class TRtfOutput : public TArticleOutput {
public:
    // The head has to leave the reader in the state from which TRenderer starts, bold Greek at
    // normal size, because the renderer reports only changes. The \lang1033 written here likewise
    // matches the initial FTag.
    TRtfOutput(std::string& out, const TRenderOptions& options) : FOut(out) {
        TRtfHead head = ArticleRtfHead(options);
        head.DefaultFont = fRussian;
        head.LanguageFE = 1049;
        head.Colours.front() = std::nullopt;
        Control(RtfHead(head) + "\\uc1\\pard\\plain\\ulnone\\cf0" + "\\lang1033" + "\\f2" + "\\fs" +
                std::to_string(NormalSize(options)) + "\\b");
    }
    // Closes the document after its last paragraph.
    void Close() { FOut += "}\r\n"; }

    void Font(int font) override {
        // The language is written only when it changes: Latin to Greek gives just \f2, while Greek
        // to Russian gives \lang1049\f1.
        if (FTag != LanguageTag(font)) {
            FTag = LanguageTag(font);
            Control(FTag);
        }
        Control("\\f" + std::to_string(font));
    }
    void Bold(bool on) override { Control(on ? "\\b" : "\\b0"); }
    void Italic(bool on) override { Control(on ? "\\i" : "\\i0"); }
    void Colour(int index) override { Control("\\cf" + std::to_string(index)); }
    void Size(int halfPoints) override { Control("\\fs" + std::to_string(halfPoints)); }
    void Char(unsigned char c) override {
        const bool escaped = c >= 0x80 || c == '\\' || c == '{' || c == '}';
        // A plain character needs a space to end the control word before it; an escaped one begins
        // with a backslash, which ends the word by itself. A real space after a control word is
        // thus written twice, the first being swallowed by the reader.
        if (FNeedsDelimiter && !escaped) FOut.push_back(' ');
        AppendRtfByte(FOut, c);
        FNeedsDelimiter = false;
    }
    // The escape of a control code, which nothing else of an article is
    // written as.
    void HitEdge() override {
        static const char kHex[] = "0123456789abcdef";
        FOut += "\\'";
        // The glyph's code is written as two hexadecimal digits, the high half first. The
        // backslash ends any control word before it, so no delimiter is needed.
        FOut.push_back(kHex[kHitMarkerGlyph >> 4]);
        FOut.push_back(kHex[kHitMarkerGlyph & 15]);
        FNeedsDelimiter = false;
    }
    // Written as it is; a space ends the control word before it only where
    // the form would be read into that word ("\bI").
    void HeadMark(std::string_view form) override {
        // An empty form leaves the flag alone, so a control word still waiting for its delimiter
        // gets it from the next character.
        if (form.empty()) return;
        if (FNeedsDelimiter && !FOut.empty() && JoinsControlWord(FOut.back(), form.front()))
            FOut.push_back(' ');
        FOut += form;
        FNeedsDelimiter = false;
    }
    void Paragraph() override { Control("\\par\r\n"); }

private:
    void Control(const std::string& s) {
        FOut += s;
        FNeedsDelimiter = true;
    }

    // The caller's string, which must outlive this object. Text is added at its end and what it
    // already holds is kept.
    std::string& FOut;
    std::string FTag = "\\lang1033";
    // True while the last thing written was a control word, which the next plain character could
    // run into.
    bool FNeedsDelimiter = false;
};

// Walks the article once, from FPos to the end, and turns it into calls on a TArticleOutput. It
// remembers the font and style in force so that only changes are passed on, and holds back the
// space after a word until it knows what follows.
class TRenderer {
public:
    TRenderer(std::string_view text, TArticleOutput& output, const TRenderOptions& options)
        : FText(text),
          FOut(output),
          FWords(options.Words != nullptr ? *options.Words : BuiltInRussianWords()),
          FHitMarkers(options.HitMarkers),
          FNormalSize(NormalSize(options)),
          FAuthorSize(AuthorSize(options)) {
        // The initials are taken before the walk starts, since codes anywhere in the article may
        // repeat them.
        const auto [first, second] = HeadwordInitialLetters(text);
        FInitials[0] = SplitLetter(first);
        FInitials[1] = SplitLetter(second);
    }

    void Run() {
        while (FPos < FText.size()) Step();
        // An article that does not end in one of these signs gets a full stop, and so does an
        // empty text, where FLast is still 0. A space still owed at the end is never written.
        if (FLast != '!' && FLast != '.' && FLast != ';' && FLast != '?') WritePunctuation('.');
        SetFontAndStyle(fLatin, TTextStyle::Plain);
        FOut.Paragraph();
    }

private:
    static std::pair<unsigned char, unsigned char> SplitLetter(const std::string& letter) {
        if (letter.size() == 2)
            return {static_cast<unsigned char>(letter[0]), static_cast<unsigned char>(letter[1])};
        // A first value of 0 means that the letter has no diacritic prefix; two zeros mean that
        // there is no letter.
        if (letter.size() == 1) return {0, static_cast<unsigned char>(letter[0])};
        return {0, 0};
    }

    // --- Output primitives ------------------------------------------------
    void WriteChar(unsigned char c) {
        // Control bytes are not text.
        if (c >= 0x20 && c != 0x7F) FOut.Char(c);
        // Set even for a byte that was not passed on. Run and MeaningHeader use it to decide
        // whether closing punctuation is needed.
        FLast = c;
    }
    bool IsHitEdge(unsigned char b) const { return FHitMarkers && b == mkHitMarker; }
    void WriteHitEdge() {
        FOut.HitEdge();
        FLast = kHitMarkerGlyph;
    }
    // A word's bytes as they are, a hit's edge as its glyph.
    void WriteWordChar(unsigned char c) {
        if (IsHitEdge(c))
            WriteHitEdge();
        else
            WriteChar(c);
    }
    void WriteWordChars(std::string_view s) {
        for (const char c : s) WriteWordChar(static_cast<unsigned char>(c));
    }
    void WriteChars(std::string_view s) {
        for (const char c : s) WriteChar(static_cast<unsigned char>(c));
    }
    void WriteAuthorChars(std::string_view s) {
        // 0xA0 is the no-break space of Windows-1251; it keeps an abbreviation of several parts on
        // one line.
        for (const char c : s) WriteChar(c == ' ' ? 0xA0 : static_cast<unsigned char>(c));
    }
    void PaySpace() {
        // A space is owed after a word and written only when something that wants it follows.
        // "a,b" comes out as "a, b": the comma skips the space owed by a, then owes one that b
        // pays.
        if (FOwedSpace) {
            WriteChar(' ');
            FOwedSpace = false;
        }
    }
    void SetFont(int font) {
        if (font == FFont) return;
        FFont = font;
        FOut.Font(font);
    }
    void SetStyle(TTextStyle style) {
        if (style == FStyle) return;
        // The old style ends before the new one begins.
        if (FStyle == TTextStyle::Bold) FOut.Bold(false);
        if (FStyle == TTextStyle::Italic) FOut.Italic(false);
        if (style == TTextStyle::Bold) FOut.Bold(true);
        if (style == TTextStyle::Italic) FOut.Italic(true);
        FStyle = style;
    }
    void SetFontAndStyle(int font, TTextStyle style) {
        SetFont(font);
        SetStyle(style);
    }
    void WritePunctuation(unsigned char c) {
        // These four are written in the current font, except in a Symbol run. Any other sign is
        // set in plain Latin, after which the old font and style return: in bold Greek a ';'
        // becomes \f0\b0 ;\f2\b in the RTF.
        if ((c == ' ' || c == ',' || c == '-' || c == '.') && FFont != fSymbol) {
            WriteChar(c);
            return;
        }
        const int font = FFont;
        const TTextStyle style = FStyle;
        SetFontAndStyle(fLatin, TTextStyle::Plain);
        WriteChar(c);
        SetFontAndStyle(font, style);
    }
    void Punctuation(bool before, bool after, unsigned char c) {
        if (before) PaySpace();
        WritePunctuation(c);
        // This replaces the debt instead of adding to it, so a space owed earlier and not paid
        // above is dropped. That is why no space stands before a comma or a closing bracket.
        FOwedSpace = after;
    }

    // --- Handlers -----------------------------------------------------------
    void Step() {
        // Each branch has to move FPos forward, or the loop in Run would not end.
        const auto b = static_cast<unsigned char>(FText[FPos]);
        // Must come before the class test, which calls this byte invalid and would show '#'.
        if (IsHitEdge(b)) return Word();
        switch (ByteClassOf(b)) {
            case TByteClass::Invalid:
                ++FPos;
                WritePunctuation('#');
                return;
            case TByteClass::Control:
                if (b == mkMarker) return Word();
                ++FPos;
                return Control(b);
            case TByteClass::Escape:
                return Escape();
            case TByteClass::Punctuation:
                // These belong to the punctuation class but start words, so they must be sent off
                // before PunctuationOf is asked.
                if ((b >= '0' && b <= '9') || b == '-' || b == '[') return Word();
                ++FPos;
                {
                    const TPunctuation p = PunctuationOf(b);
                    Punctuation(p.SpaceBefore, p.SpaceAfter, static_cast<unsigned char>(p.Shown));
                }
                return;
            case TByteClass::Letter:
                return FFont == fSymbol ? SymbolWord() : Word();
        }
    }

    void Control(unsigned char code) {
        switch (code) {
            case mkPlain:
                return SetStyle(TTextStyle::Plain);
            case mkBold:
                return SetStyle(TTextStyle::Bold);
            case mkItalic:
                return SetStyle(TTextStyle::Italic);
            case mkLatin:
                return SetFont(fLatin);
            case mkRussian:
                return SetFont(fRussian);
            case mkGreek:
                return SetFont(fGreek);
            case mkSymbol:
                return SetFont(fSymbol);
            case mkMeaning:
            case mkMeaningDown:
            case mkMeaningUp:
            case mkMeaningTop:
                // Only the level and the counters of FMeaning are used; the font and style in
                // force are kept in FFont and FStyle.
                FMeaning.Apply(code);
                return MeaningHeader();
            case mkHeadInitial:
                return HeadwordInitials(1);
            case mkHeadInitials:
                return HeadwordInitials(2);
            case mkAnd:
            case mkOr:
            case mkTo:
            case mkIn: {
                // Paid before the change of font, so the space still belongs to the run before it.
                PaySpace();
                SetFontAndStyle(fRussian, TTextStyle::Italic);
                static const char* const kWords[] = {"\xE8", "\xE8\xEB\xE8", "\xEA",
                                                     "\xE2"};  // и, или, к, в
                WriteChars(kWords[code == mkAnd ? 0 : code == mkOr ? 1 : code == mkTo ? 2 : 3]);
                FOwedSpace = true;
                return;
            }
            case mkArticleHo:
            case mkArticleHe:
                PaySpace();
                SetFontAndStyle(fGreek, TTextStyle::Plain);
                // With the rough breathing, 'o' and 'g' (omicron and eta in the internal coding)
                // give the Greek articles ho and he.
                WriteChars(GreekGlyphs(dcRough, code == mkArticleHo ? 'o' : 'g'));
                FOwedSpace = true;
                return;
            default:
                return;
        }
    }

    void MeaningHeader() {
        SetFontAndStyle(fRussian, TTextStyle::Plain);
        // The first meaning of the article has nothing before it to close, so it gets no
        // semicolon; nor does a meaning that follows a colon.
        const bool first = FMeaning.Level == 0 && FMeaning.Counters[0] == 1;
        if (FLast != ':' && !first) WritePunctuation(';');
        FOut.Paragraph();
        FOut.Colour(cMeaning);
        WriteChar(' ');
        // The counters are joined from the outermost level inwards: at level 1 with counters 2 and
        // 1 the header reads " 2.1) ".
        for (int level = 0; level <= FMeaning.Level; ++level) {
            if (level > 0) WriteChars(".");
            WriteChars(std::to_string(FMeaning.Counters[level]));
        }
        WriteChars(") ");
        FOut.Colour(cText);
        // The header already ends in a space, so a debt from the previous meaning must not add
        // another.
        FOwedSpace = false;
    }

    void HeadwordInitials(int n) {
        PaySpace();
        SetFontAndStyle(fGreek, TTextStyle::Plain);
        for (int i = 0; i < n; ++i)
            WriteChars(GreekGlyphs(FInitials[i].first, FInitials[i].second));
        // The full stop also sets FLast, so an article that ends in initials gets no second one
        // from Run.
        WriteChar('.');
        FOwedSpace = true;
    }

    void Word() {
        std::string word;
        word.push_back(FText[FPos] == '[' ? '(' : FText[FPos]);
        for (++FPos; FPos < FText.size(); ++FPos) {
            const char c = FText[FPos];
            const auto b = static_cast<unsigned char>(c);
            if (!IsWordByte(b) && !IsHitEdge(b)) break;
            // Inside a word square brackets stand for round ones and '_' for a space, so "a[b]" is
            // shown as "a(b)" and remains one word.
            word.push_back(c == '[' ? '(' : c == ']' ? ')' : c == '_' ? ' ' : c);
        }
        PaySpace();
        const auto first = static_cast<unsigned char>(word[0]);
        const bool startsWithDigit = first >= '0' && first <= '9';
        switch (FFont) {
            case fGreek:
                // The first character decides for the whole word: one that begins with a digit is
                // set in Latin to its end, then Greek is restored for what follows.
                if (startsWithDigit) {
                    SetFont(fLatin);
                    WriteWordChars(word);
                    SetFont(fGreek);
                } else {
                    WriteGreek(word);
                }
                break;
            case fRussian:
                for (const char c : word) {
                    // In Russian and Greek words mkMarker is shown as 0xB6, the pilcrow sign of
                    // Windows-1251.
                    if (static_cast<unsigned char>(c) == mkMarker)
                        WriteChar(0xB6);
                    else
                        WriteWordChar(static_cast<unsigned char>(c));
                }
                break;
            case fLatin:
                WriteWordChars(word);
                break;
            default:
                if (startsWithDigit || first == '-') {
                    SetFont(fLatin);
                    WriteChars(word);
                    SetFont(fSymbol);
                }
                break;
        }
        FOwedSpace = true;
    }

    // A Greek word or a Greek table row, letter by letter in Vorda000.
    void WriteGreek(std::string_view word) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            const auto b = static_cast<unsigned char>(word[i]);
            if (b == mkMarker) {
                WriteChar(0xB6);
            } else if (IsHitEdge(b)) {
                WriteHitEdge();
            } else if (b == '(' || b == ')' || b == '-' || b == '.') {
                WriteChar(b);
            } else if (IsDiacriticPrefix(b)) {
                const unsigned char letter =
                    i + 1 < word.size() ? static_cast<unsigned char>(word[++i]) : 0;
                WriteChars(GreekGlyphs(b, letter));
            } else {
                WriteChars(GreekGlyphs(0, b));
            }
        }
    }

    void SymbolWord() {
        const std::size_t start = FPos;
        for (++FPos; FPos < FText.size() && IsSymbolLetter(static_cast<unsigned char>(FText[FPos]));
             ++FPos) {
        }
        const std::string_view word = FText.substr(start, FPos - start);
        // Two one-letter words have spacing of their own: "B" joins what stands before it, and "A"
        // joins what comes after it.
        if (word != "B") PaySpace();
        WriteChars(word);
        FOwedSpace = word != "A";
    }

    void Escape() {
        // Moves FPos past the escape before anything is decided, so an argument outside its table
        // is skipped and the walk goes on.
        const TEscape escape = ReadEscape(FText, FPos);
        const int row = EscapeRow(escape.Code, escape.Argument);
        const bool inRange = row >= 0;
        switch (escape.Code) {
            case mkHeadMark:
                // Here an argument out of range changes nothing. The other escapes set their font
                // and style first, so for them the change stays in force for the text that follows
                // even when no sign is written.
                if (!inRange) return;
                SetFont(fLatin);
                FOut.HeadMark(HeadMarks()[row].Comment);
                FOwedSpace = false;
                // The switch back to Greek is always written, because the font was Latin just
                // before; its backslash also ends any control word at the end of the form.
                SetFont(fGreek);
                return;
            case mkAuthor:
                SetFontAndStyle(fLatin, TTextStyle::Plain);
                if (!inRange) return;
                PaySpace();
                FOut.Colour(cAuthor);
                FOut.Size(FAuthorSize);
                WriteAuthorChars(AuthorSigns()[row].Abbreviation);
                // Size and colour are put back at once, since no field records them and nothing
                // later would restore them.
                FOut.Size(FNormalSize);
                FOut.Colour(cText);
                FOwedSpace = true;
                return;
            case mkRussianSign:
            case mkLatinSign: {
                SetFontAndStyle(escape.Code == mkRussianSign ? fRussian : fLatin,
                                TTextStyle::Italic);
                if (!inRange) return;
                const TArticleSign& sign =
                    escape.Code == mkRussianSign ? RussianSigns()[row] : LatinSigns()[row];
                PaySpace();
                // Only signs that have a comment are coloured; the others keep the colour of the
                // text.
                if (!sign.Comment.empty()) {
                    FOut.Colour(cSign);
                    WriteAuthorChars(sign.Abbreviation);
                    FOut.Colour(cText);
                } else {
                    WriteAuthorChars(sign.Abbreviation);
                }
                FOwedSpace = true;
                return;
            }
            case mkPhrase:
                SetFontAndStyle(fRussian, TTextStyle::Plain);
                if (!inRange) return;
                PaySpace();
                WriteChars(RussianPhrases()[row]);
                FOwedSpace = true;
                return;
            case mkEnding:
                SetFontAndStyle(fGreek, TTextStyle::Bold);
                if (!inRange) return;
                // The comma and its space take the place of the owed space, so PaySpace is not
                // called and the ending follows the headword directly.
                WriteChars(", ");
                WriteGreek(GreekEndings()[row]);
                FOwedSpace = true;
                return;
            case mkQuantity:
                SetFontAndStyle(fGreek, TTextStyle::Plain);
                if (!inRange) return;
                PaySpace();
                WritePunctuation('(');
                WriteGreek(QuantityNotes()[row]);
                WritePunctuation(')');
                FOwedSpace = true;
                return;
            // The codes left here are 0x85 to 0x90. Code and argument together have already been
            // turned into one row number, so all twelve share one table.
            default:  // the word codes
                SetFontAndStyle(fRussian, TTextStyle::Italic);
                if (!inRange) return;
                PaySpace();
                WriteChars(FWords.Row(row));
                FOwedSpace = true;
                return;
        }
    }

    // A view and not a copy: the article's text must stay alive and unchanged until Run has
    // returned.
    std::string_view FText;
    TArticleOutput& FOut;
    const TRussianWordTable& FWords;
    const bool FHitMarkers;
    std::size_t FPos = 0;
    const int FNormalSize;
    const int FAuthorSize;
    std::pair<unsigned char, unsigned char> FInitials[2];
    // The font and style assumed at the start are not announced to the output, so each
    // TArticleOutput must itself begin in bold Greek.
    int FFont = fGreek;
    TTextStyle FStyle = TTextStyle::Bold;
    bool FOwedSpace = false;
    unsigned char FLast = 0;
    TReadingState FMeaning;
};

}  // namespace

void RenderArticleTo(std::string_view text, TArticleOutput& output, const TRenderOptions& options) {
    // Gives the output the body only; any head or closing text is the caller's work.
    TRenderer(text, output, options).Run();
}

void RenderArticle(std::string_view text, std::string& out, const TRenderOptions& options) {
    // The constructor writes the document head, so it must run before the rendering, and Close
    // must come after it to end the outer RTF group.
    TRtfOutput rtf(out, options);
    RenderArticleTo(text, rtf, options);
    rtf.Close();
}

TRtfHead ArticleRtfHead(const TRenderOptions& options) {
    TRtfHead head;
    // TRtfOutput replaces this default font, and the first colour below, in its own copy of the
    // head.
    head.DefaultFont = fGreek;
    head.Language = 1049;
    head.SpaceBeforeFirstFont = true;
    head.Fonts = {{"froman", -1, 0, "Times New Roman", ""},
                  {"froman", -1, 204, "Times New Roman Cyr", "Times New Roman"},
                  {"fnil", -1, 0, "Vorda000", ""},
                  {"fnil", -1, 0, "Vorda001", ""}};
    // The order must follow TColour, whose values are written as \cf0 to \cf3.
    head.Colours = {0, options.TextSignColor, options.TextAuthorColor, options.TextEnumColor};
    return head;
}
