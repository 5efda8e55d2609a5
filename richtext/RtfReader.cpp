/*
 * Turns RTF into paragraphs of formatted runs in one pass from left to right. A stack of group
 * states follows the braces, and the destination in the top state decides whether a character
 * becomes document text, part of a font name, the end of a colour, or nothing. The font and colour
 * tables are kept for the whole document, and \f and \cf look them up at once, so a table has to
 * come before the words that use it. Input without the RTF signature or with too many nested
 * groups throws.
 */
#include "richtext/RtfReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace {

constexpr std::size_t kMaxDepth = 2000;

// Where a group's characters go. FontEntry is a group inside the font table, holding one font;
// Skip drops text and most control words.
enum class TDestination { Text, FontTable, FontEntry, ColorTable, Skip };

struct TFont {
    std::string Name;
    int Charset = 0;
};

// What a brace saves and restores: a change made inside a group ends with it.
struct TGroup {
    TDestination Destination = TDestination::Text;
    TRichFormat Format;
    // The number given by \f in the font table; -1 while no entry is open.
    int FontNumber = -1;
    int UnicodeSkip = 1;
    bool Ignorable = false;  // the group began with \*
};

// Destinations whose text is not document text.
bool IsSkippedDestination(std::string_view word) {
    static const char* const kSkipped[] = {
        "stylesheet",   "info",      "pict",     "header",     "headerl",
        "headerr",      "headerf",   "footer",   "footerl",    "footerr",
        "footerf",      "footnote",  "fldinst",  "listtable",  "listoverridetable",
        "rsidtbl",      "generator", "xmlnstbl", "themedata",  "colorschememapping",
        "latentstyles", "datastore", "object",   "nonshppict", "mmathPr",
        "filetbl",      "revtbl",    "pgdsctbl", "bkmkstart",  "bkmkend",
        "private",      "userprops", "docvar",   "xmlopen",
    };
    for (const char* skipped : kSkipped) {
        if (word == skipped) return true;
    }
    return false;
}

class TRtfReader {
public:
    // Keeps a view of the text and a pointer to the callback, so both must outlive the reader.
    TRtfReader(std::string_view rtf, const std::function<bool(const TRichDocument&)>* more)
        : FRtf(rtf), FMore(more) {}

    // For one call per reader: the document is moved out at the end.
    TRichDocument Run() {
        if (FRtf.substr(0, 5) != "{\\rtf") throw TException(kNotRtfMessage);
        FDocument.NewParagraph();
        // The base state keeps Top() valid even for text after the last closing brace.
        FStack.push_back(TGroup());
        while (FPos < FRtf.size() && !FStopped) {
            const char c = FRtf[FPos++];
            switch (c) {
                case '{':
                    // The base state is no group: 2,000 groups fit, the next one does not.
                    if (FStack.size() > kMaxDepth) throw TException(kRtfTooDeepMessage);
                    FStack.push_back(Top());
                    Top().Ignorable = false;
                    // This test must come before the next one: the other way round, a new font
                    // entry would turn into Skip at once. Groups nested in an entry are skipped,
                    // so their text stays out of the font's name.
                    if (Top().Destination == TDestination::FontEntry)
                        Top().Destination = TDestination::Skip;
                    if (Top().Destination == TDestination::FontTable)
                        Top().Destination = TDestination::FontEntry;
                    FSkipCount = 0;
                    break;
                case '}':
                    // Stores an entry that lacks its closing semicolon. It must happen before the
                    // pop, as the font's number is in the top state.
                    if (Top().Destination == TDestination::FontEntry) FinishFont();
                    // A surplus closing brace is ignored, so the base state is never removed.
                    if (FStack.size() > 1) FStack.pop_back();
                    FSkipCount = 0;
                    break;
                case '\\':
                    Control();
                    break;
                // Raw line breaks are no text, and they don't use up the fallback count either.
                case '\r':
                case '\n':
                    break;
                default:
                    Text(static_cast<unsigned char>(c));
                    break;
            }
        }
        return std::move(FDocument);
    }

private:
    TGroup& Top() { return FStack.back(); }

    // Every character of the text goes through these two, which ask
    // whether to go on.
    void Append(const TRichFormat& format, char code) {
        FDocument.Append(format, code);
        Added();
    }
    void NewParagraph() {
        FDocument.NewParagraph();
        Added();
    }
    // Asks after the character or paragraph is in the document; a false answer ends the loop in
    // Run before the next input character.
    void Added() {
        if (FMore != nullptr && !(*FMore)(FDocument)) FStopped = true;
    }

    // A character of the text, or of a table being read.
    void Text(unsigned char c) {
        if (FSkipCount > 0) {
            --FSkipCount;
            return;
        }
        switch (Top().Destination) {
            case TDestination::Text:
                Append(TextFormat(), static_cast<char>(c));
                break;
            case TDestination::FontEntry:
            // Fonts may also stand in the table directly, without a group each; the semicolon then
            // separates them.
            case TDestination::FontTable:
                if (c == ';') {
                    FinishFont();
                } else {
                    FFontName.push_back(static_cast<char>(c));
                }
                break;
            case TDestination::ColorTable:
                if (c == ';') {
                    // An entry without components still takes an index, as colours are found by
                    // position: ";\red255;" gives 0 at index 0 and 0x0000FF at index 1.
                    FColors.push_back(FColorSet ? FColor : 0);
                    FColor = 0;
                    FColorSet = false;
                }
                break;
            case TDestination::Skip:
                break;
        }
    }

    // The run's format; text before any \f is in the default font.
    TRichFormat TextFormat() {
        // Works on a copy, so the group's own face stays empty and a later \deff or font table
        // still counts.
        TRichFormat format = Top().Format;
        if (format.Face.empty() && FFonts.count(FDefaultFont) != 0) {
            format.Face = FFonts[FDefaultFont].Name;
            format.Charset = FFonts[FDefaultFont].Charset;
        }
        return format;
    }

    void FinishFont() {
        if (Top().FontNumber >= 0) {
            // Trimmed at both ends in one step each: a name may be megabytes long.
            const std::size_t first = FFontName.find_first_not_of(' ');
            const std::size_t last = FFontName.find_last_not_of(' ');
            const std::string name = first == std::string::npos
                                         ? std::string()
                                         : FFontName.substr(first, last - first + 1);
            // The first definition of a number that has a name wins; a later one replaces only a
            // nameless entry.
            if (!FFonts.count(Top().FontNumber) || FFonts[Top().FontNumber].Name.empty()) {
                FFonts[Top().FontNumber] = {name, FFontCharset};
            }
        }
        FFontName.clear();
        FFontCharset = 0;
        Top().FontNumber = -1;
    }

    // An unknown number leaves the face empty, and TextFormat then falls back to the default font.
    void SelectFont(int number) {
        Top().Format.Face = FFonts.count(number) ? FFonts[number].Name : std::string();
        Top().Format.Charset = FFonts.count(number) ? FFonts[number].Charset : 0;
    }

    // A character given by its Unicode code point: in the run's code page when
    // it has it, else in the character set of its script.
    void UnicodeChar(long value) {
        // RTF writes codes above 32767 as negative 16-bit numbers: -4064 means 61472, or 0xF020.
        const char32_t cp = static_cast<char32_t>(value < 0 ? value + 65536 : value);
        if (Top().Destination != TDestination::Text) return;
        TRichFormat format = TextFormat();
        // Takes '?' as "not in this page", unless the character asked for is a question mark.
        const auto inPage = [](TCodePage page, char32_t code, char& byte) {
            byte = UnicodeToCodePage(page, code);
            return byte != '?' || code == '?';
        };
        char byte = '?';
        // The first two branches are empty because inPage has already set `byte`. The run's own
        // set is tried first; the script ranges then let only Cyrillic or Greek letters change the
        // set. So U+03BB in a run of set 0 becomes a byte of set 161, while a character that fits
        // nowhere becomes '?'.
        if (format.Charset == 204 && inPage(TCodePage::Windows1251, cp, byte)) {
        } else if (format.Charset == 161 && inPage(TCodePage::Windows1253, cp, byte)) {
        } else if (format.Charset != 204 && format.Charset != 161 && cp < 0x100) {
            byte = static_cast<char>(cp);
        } else if (inPage(TCodePage::Windows1251, cp, byte) && cp >= 0x400 && cp < 0x500) {
            format.Charset = 204;
        } else if (inPage(TCodePage::Windows1253, cp, byte) && cp >= 0x370 && cp < 0x400) {
            format.Charset = 161;
        } else {
            byte = '?';
        }
        Append(format, byte);
    }

    void Control() {
        if (FPos >= FRtf.size()) return;
        const char c = FRtf[FPos];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++FPos;
            ControlSymbol(c);
            return;
        }
        const std::size_t start = FPos;
        // Letters after the 32nd are not part of the word and are read as text.
        while (FPos < FRtf.size() && FPos - start < 32 &&
               std::isalpha(static_cast<unsigned char>(FRtf[FPos])))
            ++FPos;
        const std::string_view word = FRtf.substr(start, FPos - start);
        bool hasValue = false;
        long value = 0;
        bool negative = false;
        if (FPos < FRtf.size() && FRtf[FPos] == '-') {
            negative = true;
            ++FPos;
        }
        int digits = 0;
        while (FPos < FRtf.size() && std::isdigit(static_cast<unsigned char>(FRtf[FPos]))) {
            // Digits after the tenth are passed over without being added, so they don't turn up as
            // text.
            if (digits++ < 10) value = value * 10 + (FRtf[FPos] - '0');
            hasValue = true;
            ++FPos;
        }
        // ControlWord casts the value to int, so it is limited to that range first.
        if (value > 2147483647L) value = 2147483647L;
        if (negative) value = -value;
        // One space ends the word and belongs to it; a second one is text.
        if (FPos < FRtf.size() && FRtf[FPos] == ' ') ++FPos;
        ControlWord(word, hasValue, value);
    }

    void ControlSymbol(char c) {
        switch (c) {
            // Two hexadecimal digits make one byte: \'e9 is 14 * 16 + 9 = 233. OR with 0x20 turns
            // capitals into small letters. Going through Text lets the byte count as one fallback
            // character.
            case '\'': {
                int byte = 0;
                for (int i = 0; i < 2 && FPos < FRtf.size() &&
                                std::isxdigit(static_cast<unsigned char>(FRtf[FPos]));
                     ++i) {
                    const char h = FRtf[FPos++];
                    byte = byte * 16 + (std::isdigit(static_cast<unsigned char>(h))
                                            ? h - '0'
                                            : (h | 0x20) - 'a' + 10);
                }
                Text(static_cast<unsigned char>(byte));
                break;
            }
            case '*':
                Top().Ignorable = true;
                // Skips the group, yet a font or colour table word after \* still sets its own
                // destination.
                Top().Destination = TDestination::Skip;
                break;
            case '\\':
            case '{':
            case '}':
                Text(static_cast<unsigned char>(c));
                break;
            case '~':
                Text(0xA0);
                break;
            case '_':
                Text('-');
                break;
            // A backslash before a line break means the same as \par.
            case '\r':
            case '\n':
                ControlWord("par", false, 0);
                break;
            default:
                // Other symbols give no text but count as one fallback character.
                if (FSkipCount > 0) --FSkipCount;
                break;
        }
    }

    // Destination words are tested first, so they work in whatever state the group is; the meaning
    // of the rest depends on the destination. In a skipped group the rest does nothing.
    void ControlWord(std::string_view word, bool hasValue, long value) {
        TGroup& group = Top();
        const int number = static_cast<int>(value);
        if (word == "fonttbl") {
            group.Destination = TDestination::FontTable;
        } else if (word == "colortbl") {
            group.Destination = TDestination::ColorTable;
            FColors.clear();
        } else if (IsSkippedDestination(word)) {
            group.Destination = TDestination::Skip;
        } else if (group.Destination == TDestination::FontEntry ||
                   group.Destination == TDestination::FontTable) {
            if (word == "f")
                group.FontNumber = number;
            else if (word == "fcharset")
                FFontCharset = number;
        } else if (group.Destination == TDestination::ColorTable) {
            // Each component replaces its own byte of 0x00BBGGRR and keeps the other two: red 255,
            // green 128 and blue 0 give 0x0080FF.
            const int component = std::clamp(number, 0, 255);
            if (word == "red")
                FColor = (FColor & 0xFFFF00) | static_cast<std::uint32_t>(component),
                FColorSet = true;
            else if (word == "green")
                FColor = (FColor & 0xFF00FF) | static_cast<std::uint32_t>(component) << 8,
                FColorSet = true;
            else if (word == "blue")
                FColor = (FColor & 0x00FFFF) | static_cast<std::uint32_t>(component) << 16,
                FColorSet = true;
        } else if (group.Destination == TDestination::Text) {
            TextControl(word, hasValue, number);
        }
    }

    void TextControl(std::string_view word, bool hasValue, int value) {
        TGroup& group = Top();
        if (word == "deff") {
            FDefaultFont = value;
        } else if (word == "f") {
            SelectFont(value);
        } else if (word == "fs") {
            // A missing, zero or negative size becomes 24 half points, which is 12 points.
            group.Format.HalfPoints = hasValue && value > 0 ? value : 24;
        } else if (word == "b") {
            // \b and \b1 turn bold on, \b0 turns it off; \i works alike.
            group.Format.Bold = !hasValue || value != 0;
        } else if (word == "i") {
            group.Format.Italic = !hasValue || value != 0;
        } else if (word == "cf") {
            // Index 0 and indexes beyond the table give colour 0.
            group.Format.Color =
                value > 0 && static_cast<std::size_t>(value) < FColors.size() ? FColors[value] : 0;
        } else if (word == "plain") {
            group.Format = TRichFormat();
            SelectFont(FDefaultFont);
        } else if (word == "par") {
            NewParagraph();
        } else if (word == "line") {
            Append(TextFormat(), '\v');
        } else if (word == "tab") {
            Append(TextFormat(), '\t');
        } else if (word == "uc") {
            group.UnicodeSkip = std::max(0, value);
        } else if (word == "u") {
            UnicodeChar(value);
            FSkipCount = group.UnicodeSkip;
            return;
        } else if (word == "emdash" || word == "endash" || word == "bullet" || word == "lquote" ||
                   word == "rquote" || word == "ldblquote" || word == "rdblquote") {
            static const std::map<std::string_view, char32_t> kSpecial = {
                {"emdash", 0x2014}, {"endash", 0x2013},    {"bullet", 0x2022},   {"lquote", 0x2018},
                {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}};
            UnicodeChar(static_cast<long>(kSpecial.at(word)));
        }
        // A control word counts as one fallback character.
        if (FSkipCount > 0) --FSkipCount;
    }

    std::string_view FRtf;
    const std::function<bool(const TRichDocument&)>* FMore;  // null: to the end
    bool FStopped = false;
    std::size_t FPos = 0;
    std::vector<TGroup> FStack;
    TRichDocument FDocument;
    std::map<int, TFont> FFonts;
    std::string FFontName;
    int FFontCharset = 0;
    int FDefaultFont = 0;
    std::vector<std::uint32_t> FColors;
    std::uint32_t FColor = 0;
    bool FColorSet = false;
    // Fallback characters still to drop; each brace that opens or closes a group resets it.
    int FSkipCount = 0;
};

}  // namespace

TRichDocument ReadRtf(std::string_view rtf) {
    return TRtfReader(rtf, nullptr).Run();
}

// The result still holds the character or paragraph after which `more` answered false.
TRichDocument ReadRtfWhile(std::string_view rtf,
                           const std::function<bool(const TRichDocument&)>& more) {
    return TRtfReader(rtf, &more).Run();
}
