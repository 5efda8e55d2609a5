/*
 * Tests the DSL reader from outside, through ReadDsl and LooksLikeDsl. Dictionaries are written as
 * UTF-8 literals, turned into the wanted encoding by Encode, put into a temporary folder and read
 * back by Read; Cards does this for bare cards and Refusal catches the message of a failed import.
 * Most tests run a table of cases and name the current one with SCOPED_TRACE, so a new case is
 * usually a new row. Expected line numbers count from the first line of the file, headers and
 * blank lines included.
 */
#include "dictionary/import/DslReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "dictionary/import/GzipTestData.h"
#include "testsupport/TestSupport.h"

namespace {

using namespace std::string_literals;
using TKind = TBodyPiece::TKind;

// The Mark values begin with a byte order mark. Without one the reader has to work out the
// encoding from the zero bytes.
enum class TEncoding { Utf8, Utf8Mark, Utf16Le, Utf16LeMark, Utf16Be, Utf16BeMark };

// `utf8` (well-formed) as the code points it holds.
std::vector<std::uint32_t> CodePoints(std::string_view utf8) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto first = static_cast<unsigned char>(utf8[i]);
        // The length comes from the first byte alone and continuation bytes are not checked, so
        // malformed input would give wrong points or a read past the end.
        const std::size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three
        // and 0x07 for four. D0 96 gives 0x10, then (0x10 << 6) | 0x16 = U+0416.
        std::uint32_t point = length == 1 ? first : first & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// UTF-16 code units as bytes of either order.
std::string Units(const std::vector<std::uint16_t>& units, bool little) {
    std::string bytes;
    for (const std::uint16_t unit : units) {
        // The unit FEFF comes out as FF FE in little-endian and as FE FF in big-endian.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += little ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// `text` `times` over.
std::string Repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The text `utf8` as a file in `encoding`.
std::string Encode(std::string_view utf8, TEncoding encoding) {
    if (encoding == TEncoding::Utf8) return std::string(utf8);
    if (encoding == TEncoding::Utf8Mark) return "\xEF\xBB\xBF" + std::string(utf8);
    std::vector<std::uint16_t> units;
    // The mark is added as an ordinary unit, so Units gives it the byte order of the text.
    if (encoding == TEncoding::Utf16LeMark || encoding == TEncoding::Utf16BeMark)
        units.push_back(0xFEFF);
    for (const std::uint32_t point : CodePoints(utf8)) {
        if (point < 0x10000) {
            units.push_back(static_cast<std::uint16_t>(point));
        } else {
            // For U+1D11E the rest is 0xD11E; its upper bits 0x34 give D834 and its lower ten bits
            // 0x11E give DD1E.
            units.push_back(static_cast<std::uint16_t>(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        }
    }
    // The UTF-8 forms have returned above, so whatever is not little-endian here is big-endian.
    return Units(units, encoding == TEncoding::Utf16Le || encoding == TEncoding::Utf16LeMark);
}

// Both results of an import: what ReadDsl returns and what it passed to the sink on the way.
struct TRead {
    TForeignDictionary Dictionary;
    std::vector<TForeignEntry> Entries;
};

TRead Read(const std::string& file) {
    TRead read;
    read.Dictionary = ReadDsl(file, CollectInto(read.Entries));
    return read;
}

// The entries of a dictionary whose text (UTF-8, after the headers) is
// `cards`.
std::vector<TForeignEntry> Cards(const std::string& cards) {
    TTempFolder folder;
    return Read(folder.Write("cards.dsl", "#NAME \"Карточки\"\n\n" + cards)).Entries;
}

// The message of the TImportError `read` throws, or a failure.
template <typename TRun>
std::string Refusal(const TRun& read) {
    // Other exceptions pass through and fail the test by themselves. When nothing is thrown, the
    // empty string is returned only to satisfy the signature, after the failure has been recorded.
    try {
        read();
    } catch (const TImportError& e) {
        return e.what();
    }
    ADD_FAILURE() << "damaged input read without complaint";
    return "";
}

TEST(Dsl, AUtf16DictionaryIsReadWithItsHeadersAbbreviationsAndEveryCard) {
    TTempFolder folder;
    const std::string file =
        folder.Write("small.dsl", Encode("#NAME\t\"Малый тестовый словарь\"\r\n"
                                         "#INDEX_LANGUAGE \"English\"\r\n"
                                         "#CONTENTS_LANGUAGE \"Russian\"\r\n"
                                         "#INCLUDE \"other.dsl\"\r\n"
                                         "\r\n"
                                         "colo(u)r\r\n"
                                         " [m1][p]n[/p] цвет; [ex]the ~ of the sky[/ex]\r\n"
                                         "\t[m1][p]амер.[/p] то же {{не путать с hue}}\r\n"
                                         "\r\n"
                                         "{to }go\r\n"
                                         "going\r\n"
                                         "  [m1]1. идти\r\n"
                                         "  [m2]а) ехать\r\n"
                                         "#hash\r\n"
                                         " \\[в скобках\\] 𝄞\r\n"
                                         "\r\n"
                                         "alone\r\n"
                                         "\r\n"
                                         "last\r\n"
                                         // A U+0000 is no character of the text.
                                         " послед\0няя\r\n"s,
                                         TEncoding::Utf16LeMark));
    // The body of "n" spans two lines, which must come back as one line joined by a space.
    folder.Write("small_abrv.dsl", Encode("#NAME \"Сокращения\"\r\n\r\n"
                                          "n\r\n [i]noun[/i], имя\r\n существительное\r\n"
                                          "амер.\r\n американское\r\n",
                                          TEncoding::Utf16LeMark));
    const TRead read = Read(file);
    EXPECT_EQ(read.Dictionary.Title, "Малый тестовый словарь");
    EXPECT_EQ(read.Dictionary.Info, "Языки: английский → русский");
    // The tags are gone, and the card order is kept.
    EXPECT_EQ(read.Dictionary.Abbreviations,
              (std::vector<TForeignAbbreviation>{{"n", "noun, имя существительное"},
                                                 {"амер.", "американское"}}));
    ASSERT_EQ(read.Entries.size(), 5u);
    const auto& entries = read.Entries;
    // An optional part gives two headwords, the one without it first.
    EXPECT_EQ(entries[0].Headwords, (std::vector<std::string>{"color", "colour"}));
    EXPECT_EQ(entries[0].Where, file + ":6");
    // "~" is replaced by the headword as shown, with its parentheses, and not by one of the
    // indexed forms. The remark in double braces disappears, and each body line stays a line.
    EXPECT_EQ(BodyPlainText(entries[0].Body), "n цвет; the colo(u)r of the sky\nамер. то же");
    // Two headword lines in a row belong to one card. The part in braces is not indexed.
    EXPECT_EQ(entries[1].Headwords, (std::vector<std::string>{"go", "going"}));
    EXPECT_EQ(entries[1].Where, file + ":10");
    // "1." after [m1] and "а)" after [m2] are replaced by Sense pieces of level 0 and 1. These
    // start a new line themselves, so no LineBreak stands between them.
    EXPECT_EQ(entries[1].Body, (std::vector<TBodyPiece>{{TKind::Sense, "", 0},
                                                        {TKind::Text, "идти", 0},
                                                        {TKind::Sense, "", 1},
                                                        {TKind::Text, "ехать", 0}}));
    // After the first card a line beginning with "#" is a headword.
    EXPECT_EQ(entries[2].Headwords, std::vector<std::string>{"#hash"});
    EXPECT_EQ(BodyPlainText(entries[2].Body), "[в скобках] 𝄞");
    // A headword with no text is kept, with an empty body.
    EXPECT_EQ(entries[3].Headwords, std::vector<std::string>{"alone"});
    EXPECT_TRUE(entries[3].Body.empty());
    // The blank line after "alone" is what parts it from "last". Without it both would be
    // headwords of one card, like "go" and "going".
    EXPECT_EQ(entries[3].Where, file + ":17");
    EXPECT_EQ(entries[4].Headwords, std::vector<std::string>{"last"});
    EXPECT_EQ(BodyPlainText(entries[4].Body), "последняя");
    // Progress has to grow strictly, which also shows that the cards are not all handed over at
    // the end.
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_LT(entries[i - 1].Progress, entries[i].Progress) << i;
    EXPECT_GT(entries[0].Progress, 0.0);
    // The last card ends only where the file ends, so its progress is exactly 1.
    EXPECT_EQ(entries.back().Progress, 1.0);

    // Without the abbreviations beside it the dictionary has none, and an
    // annotation describes it.
    std::filesystem::remove(folder.File("small_abrv.dsl"));
    // The two blank lines between the paragraphs shrink to one and the line end at the bottom is
    // dropped, as the expected text below shows.
    folder.Write("small.ann", Encode("Словарь для проверки.\r\n\r\n\r\nВторой абзац.\r\n",
                                     TEncoding::Utf16LeMark));
    // The same dictionary file is read again; only the files beside it have changed.
    const TRead alone = Read(file);
    EXPECT_TRUE(alone.Dictionary.Abbreviations.empty());
    EXPECT_EQ(alone.Dictionary.Info,
              "Языки: английский → русский\n\nСловарь для проверки.\n\nВторой абзац.");
    EXPECT_EQ(alone.Entries.size(), 5u);
}

TEST(Dsl, EveryEncodingAndTheCompressedFileGiveTheSameCards) {
    // There is no header for the language of the contents, so the description has to take its
    // one-sided form. The clef lies outside the 16-bit range and needs a surrogate pair in UTF-16
    // and four bytes in UTF-8.
    const std::string text =
        "#NAME \"Кодировки\"\n#INDEX_LANGUAGE \"Klingon\"\n\n"
        "слово\n [b]жирно[/b] 𝄞\n\nword\n перевод\n";
    const struct {
        const char* what;
        TEncoding encoding;
        bool crlf;
        bool zipped;
    } cases[] = {
        {"UTF-16LE with a mark", TEncoding::Utf16LeMark, true, false},
        {"UTF-16LE without a mark", TEncoding::Utf16Le, true, false},
        {"UTF-16BE with a mark", TEncoding::Utf16BeMark, false, false},
        {"UTF-16BE without a mark", TEncoding::Utf16Be, true, false},
        {"UTF-8 with a mark", TEncoding::Utf8Mark, false, false},
        {"UTF-8", TEncoding::Utf8, false, false},
        {"UTF-8, CR LF", TEncoding::Utf8, true, false},
        {"UTF-16LE in dictzip", TEncoding::Utf16LeMark, true, true},
        {"UTF-8 in dictzip", TEncoding::Utf8, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string lines = text;
        // After the insertion the line feed stands at at + 1, so the search goes on from at + 2.
        // Going on from at + 1 would find the same line feed again without end.
        if (c.crlf)
            for (std::size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; at += 2)
                lines.insert(at, "\r");
        // The line ends are changed before encoding, so that CR becomes a full 16-bit unit in
        // UTF-16.
        const std::string bytes = Encode(lines, c.encoding);
        TTempFolder folder;
        const std::string file =
            folder.Write(c.zipped ? "enc.dsl.dz" : "enc.dsl", c.zipped ? Gzipped(bytes) : bytes);
        // Always plain UTF-8, whatever the dictionary is: each file has its encoding found
        // separately. Beside "enc.dsl.dz" it is found through the second name tried, since there
        // is no "enc_abrv.dsl.dz".
        folder.Write("enc_abrv.dsl", "a.\n всё\n");
        const TRead read = Read(file);
        EXPECT_EQ(read.Dictionary.Title, "Кодировки");
        // A language without a Russian name in the table is shown as the header spells it.
        EXPECT_EQ(read.Dictionary.Info, "Язык слов: Klingon");
        EXPECT_EQ(read.Dictionary.Abbreviations,
                  (std::vector<TForeignAbbreviation>{{"a.", "всё"}}));
        ASSERT_EQ(read.Entries.size(), 2u);
        EXPECT_EQ(read.Entries[0].Headwords, std::vector<std::string>{"слово"});
        EXPECT_EQ(read.Entries[0].Body, (std::vector<TBodyPiece>{{TKind::Bold, "", 0},
                                                                 {TKind::Text, "жирно", 0},
                                                                 {TKind::Plain, "", 0},
                                                                 {TKind::Text, " 𝄞", 0}}));
        // CR LF counts as one line end, so the number is the same in all cases.
        EXPECT_EQ(read.Entries[0].Where, file + ":4");
        EXPECT_EQ(read.Entries[1].Headwords, std::vector<std::string>{"word"});
        EXPECT_EQ(BodyPlainText(read.Entries[1].Body), "перевод");
    }
}

TEST(Dsl, HeadwordsDropUnsortedPartsAndComeWithAndWithoutOptionalOnes) {
    // With several optional parts the forms are ordered as by a binary counter whose lowest bit is
    // the first part: "a(b)c(d)" gives "ac", "abc", "acd", "abcd". Five parts would make 32 forms;
    // the expected list has the first seven and then the full one. The row of 3000 unclosed
    // parentheses and 3000 unclosed braces also guards against work that explodes with the number
    // of openings.
    const struct {
        std::string lines;  // the headword lines of one card
        // The order counts, and a form that several lines give is listed once, at its first place.
        std::vector<std::string> headwords;
    } cases[] = {
        {"a{(b)}c", {"ac"}},
        {"{[']}в{[/']}ода", {"вода"}},
        {"ab(c)d", {"abd", "abcd"}},
        {"a(b)c(d)", {"ac", "abc", "acd", "abcd"}},
        // Many optional parts: the first combinations and the whole.
        {"a(1)(2)(3)(4)(5)", {"a", "a1", "a2", "a12", "a3", "a13", "a23", "a12345"}},
        {"(to) go", {"go", "to go"}},
        {"a({b}c)", {"a", "ac"}},
        {"a(b(c))", {"a", "ab(c)"}},
        {"\\{a\\} \\(b\\) c\\~\\\\ \\[d\\]", {"{a} (b) c~\\ [d]"}},
        {"word   with \t spaces  ", {"word with spaces"}},
        {"word{{a remark}}s", {"words"}},
        // An opening that nothing closes is kept, or left out, not the rest.
        {"a(b", {"a(b"}},
        {"a{b", {"ab"}},
        {"a)b}", {"a)b"}},
        // Parentheses pair as they nest, whatever stays unclosed around them;
        // a brace ends at the first closing one, inside an optional part
        // only before the part's end.
        {"((a)", {"(", "(a"}},
        {"(a(b)", {"(a", "(ab"}},
        {"a{b{c}d", {"ad"}},
        {"a(b{c)d}", {"ad", "abcd"}},
        {std::string(3000, '(') + Repeat("a{", 3000),
         {std::string(3000, '(') + std::string(3000, 'a')}},
        {"first\nsecond(s)\nfirst", {"first", "second", "seconds"}},
        // A line of only a comment parts no headwords, as a blank line would.
        {"first\n{{a remark}}\nsecond", {"first", "second"}},
        // A line of nothing but unsorted parts is shown, not indexed.
        {"word\n{ignored}", {"word"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // A row may hold several headword lines; the single body line after them and the single
        // entry expected show that they form one card.
        const std::vector<TForeignEntry> entries = Cards(c.lines + "\n text\n");
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].Headwords, c.headwords);
        EXPECT_EQ(BodyPlainText(entries[0].Body), "text");
    }
}

// The last field is the sense level, which is 0 for text.
TBodyPiece T(std::string text) {
    return {TKind::Text, std::move(text), 0};
}
// A style piece has no text of its own and holds for what follows until the next style piece.
// Closing an inner tag therefore shows up as the outer style again: "[b]a[i]b[/i]c[/b]" is bold,
// "a", italic, "b", bold, "c", plain.
const TBodyPiece kBold{TKind::Bold, "", 0};
const TBodyPiece kItalic{TKind::Italic, "", 0};
const TBodyPiece kPlain{TKind::Plain, "", 0};
const TBodyPiece kBreak{TKind::LineBreak, "", 0};
// Levels count from 0, so [m1] gives 0 and [m2] gives 1.
TBodyPiece Sense(int level) {
    return {TKind::Sense, "", level};
}

TEST(Dsl, BodyMarkupBecomesStyledPieces) {
    // The rows on sense numbers draw the line: "1." and "12)" after [m1] and "а)" or "b)" after
    // [m2] count, while roman numbers, capitals, "1.5", four digits, [m3] and lines without a tag
    // stay text. A Sense piece takes the place of the LineBreak before its line. An unclosed sound
    // tag swallows text only to the end of its own line, and a backslash is kept where the
    // character after it needs no escape.
    const struct {
        const char* what;
        // For "~" this headword gives "colo(u)r": the braces part is dropped and the parentheses
        // stay.
        std::string body;  // the body lines of a card whose headword is "{to }colo(u)r"
        // Neighbouring text comes as one piece, even across tags that leave no trace, so
        // "a[b][/b]b" must be a single "ab".
        std::vector<TBodyPiece> pieces;
    } cases[] = {
        {"bold and italic",
         " [b]жирно[/b] и [i]курсив[/i].",
         {kBold, T("жирно"), kPlain, T(" и "), kItalic, T("курсив"), kPlain, T(".")}},
        {"abbreviation, example and comment in italic",
         " [p]сущ.[/p] [ex]пример[/ex] [com]замечание[/com]",
         {kItalic, T("сущ."), kPlain, T(" "), kItalic, T("пример"), kPlain, T(" "), kItalic,
          T("замечание"), kPlain}},
        {"nested styles, the inner one holding",
         " [b]a[i]b[/i]c[/b]d",
         {kBold, T("a"), kItalic, T("b"), kBold, T("c"), kPlain, T("d")}},
        {"a translation is plain within italic",
         " [i]a [trn]b[/trn] c[/i]",
         {kItalic, T("a "), kPlain, T("b"), kItalic, T(" c"), kPlain}},
        {"tags crossing: the one closed first ends, the other goes on",
         " [b]a[i]b[/b]c[/i]d",
         {kBold, T("a"), kItalic, T("bc"), kPlain, T("d")}},
        {"a style with no text leaves nothing", " a[b][/b]b[i][b][/b][/i]c", {T("abc")}},
        {"tags that keep their text",
         " [c red]к[/c][c]ц[/c][u]u[/u][sup]2[/sup][sub]3[/sub][*]x[/*][ref dict=\"d\"]r[/ref]"
         "[url]w[/url][lang id=1]l[/lang][t]t[/t][!trs]s[/!trs][unknown]n[/unknown]",
         {T("кцu23xrwltsn")}},
        {"sound file names are no text",
         " звук [s]word.wav[/s]дальше [S]pic.jpg\n затем",
         {T("звук дальше "), kBreak, T("затем")}},
        {"tilde and escapes",
         " ~ \\~ \\[x\\] \\\\ \\{ \\} \\( \\) \\@ \\# \\q \\",
         {T("colo(u)r ~ [x] \\ { } ( ) @ # \\q \\")}},
        {"comments, also over lines",
         " a{{скрыто}}b\n c{{начало\nконец}}d\n e",
         {T("ab"), kBreak, T("cd"), kBreak, T("e")}},
        {"every line a line, indents dropped, empty ones skipped",
         " [m1]one[/m]\n\t[m3]two\n   \n [m]three",
         {T("one"), kBreak, T("two"), kBreak, T("three")}},
        {"sense numbers after [m1] and [m2]",
         " [m1]1. first\n [m2]а) sub\n [m2]b) latin\n [m1]12) second",
         {Sense(0), T("first"), Sense(1), T("sub"), Sense(1), T("latin"), Sense(0), T("second")}},
        {"what is not surely a sense number stays text",
         " [m1]I. roman\n [m1]1.5 мм\n [m3]3. deep\n 4. bare\n [m1]Б) upper\n [m1]1234. long",
         {T("I. roman"), kBreak, T("1.5 мм"), kBreak, T("3. deep"), kBreak, T("4. bare"), kBreak,
          T("Б) upper"), kBreak, T("1234. long")}},
        {"a number in tags of its own goes with them",
         " [m1][b]1.[/b] идти\n [m1][b]2. ехать[/b]",
         {Sense(0), T("идти"), Sense(0), kBold, T("ехать"), kPlain}},
        {"a stressed vowel keeps its stress", " в[']о[/']да, [']", {T("во\u0301да, ")}},
        {"closing tags of nothing open are left out", " a[/b]b[/i][/']c", {T("abc")}},
        {"an unclosed tag ends with the card", " [b]a\n b", {kBold, T("a"), kBreak, T("b")}},
        {"brackets that make no tag are text",
         " a [b c\n [[[i]x] y",
         {T("a [b c"), kBreak, T("[["), kItalic, T("x] y")}},
        {"a part about another word",
         " text\n @ sub(s)\n  sub text\n @\n after",
         {T("text"), kBreak, kBold, T("sub(s)"), kPlain, kBreak, T("sub text"), kBreak,
          T("after")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TForeignEntry> entries = Cards("{to }colo(u)r\n" + c.body + "\n");
        ASSERT_EQ(entries.size(), 1u);
        // The plain text is added to the message to make a mismatch easier to read.
        EXPECT_EQ(entries[0].Body, c.pieces) << BodyPlainText(entries[0].Body);
    }
}

TEST(Dsl, DeepNestingAndLinesOfBracketsAreRead) {
    // The opening tags alternate from [i] to [b], 5000 in all, and the closing ones start with
    // [/b], so every tag closes the innermost open one. Such depth would show up a reader that
    // uses stack for each level.
    std::string deep = " ";
    for (int i = 0; i < 5000; ++i) deep += i % 2 ? "[b]" : "[i]";
    deep += "x";
    for (int i = 0; i < 5000; ++i) deep += i % 2 ? "[/i]" : "[/b]";
    const std::vector<TForeignEntry> nested = Cards("head\n" + deep + "y\n");
    // "y" comes after all tags are closed, yet it must end up on the same line as "x".
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_EQ(BodyPlainText(nested[0].Body), "xy");

    // None of these brackets makes a tag, so they all stay text. A reader that looked to the end
    // of the line for each of them would take about 200000 * 200000 / 2 = 20 billion steps.
    const std::string brackets(200000, '[');
    const std::vector<TForeignEntry> plain = Cards("head\n " + brackets + "\n");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(BodyPlainText(plain[0].Body), brackets);
}

TEST(Dsl, DamagedFilesAreRefusedWithFileLineAndReason) {
    TTempFolder folder;
    const std::string dsl = folder.File("bad.dsl");
    const std::string good = "word\n text\n";
    const std::string loneLow = "\xFF\xFE" + Units({'w', '\n', ' ', 0xDC01, '\n'}, true);
    // A first half followed by an ordinary letter, which is a whole unit but no second half.
    const std::string loneHigh = "\xFF\xFE" + Units({'w', '\n', ' ', 0xD801, 'a', '\n'}, true);
    // Big-endian without a mark: the guess rests on three zero bytes at even offsets (00 77 00 0A
    // 00 20) against none at odd ones. The text ends right after the first half, so there is no
    // unit left to look at.
    const std::string highAtEnd = Units({'w', '\n', ' ', 0xD801}, false);
    const std::string odd = "\xFF\xFE" + Units({'w', '\n', ' ', 'a', '\n'}, true) + "\x61";
    const struct {
        const char* what;
        std::string name;
        std::string bytes;
        std::string abbreviations;  // "" for none
        // The whole message is compared, so a change in the wording, the file name or the line
        // number shows here. An unclosed comment is reported at the line where it opens.
        std::string message;
    } cases[] = {
        {"text before any headword", "bad.dsl", "#NAME \"x\"\n\n  text\nword\n", "",
         dsl + ":3: текст статьи без заголовка (строки текста начинаются с пробела или "
               "табуляции, строка заголовка — без отступа)"},
        {"a second half of a surrogate pair alone", "bad.dsl", loneLow, "",
         dsl + ":2: текст в UTF-16 испорчен: вторая половина суррогатной пары без первой"},
        {"a first half followed by a character", "bad.dsl", loneHigh, "",
         dsl + ":2: текст в UTF-16 испорчен: первая половина суррогатной пары без второй"},
        {"a first half at the end", "bad.dsl", highAtEnd, "",
         dsl + ":2: текст в UTF-16 испорчен: первая половина суррогатной пары без второй"},
        {"an odd number of bytes", "bad.dsl", odd, "",
         dsl + ":3: текст в UTF-16 обрывается на половине знака (в файле нечётное число байт)"},
        {"bytes that are no UTF-8", "bad.dsl", "word\n ok\nслово\n \xC0\xAF\n", "",
         dsl + ":4: текст не в UTF-8: байты, которые не составляют знака (словари DSL бывают в "
               "UTF-16 или в UTF-8)"},
        {"text in a one-byte encoding", "bad.dsl", "word\n \xEF\xF0\xE8\xE2\xE5\xF2\n", "",
         dsl + ":2: текст не в UTF-8: байты, которые не составляют знака (словари DSL бывают в "
               "UTF-16 или в UTF-8)"},
        {"a comment never closed", "bad.dsl", "word\n a {{ b\n c\n\nnext\n d\n", "",
         dsl + ":2: комментарий «{{» не закрыт до конца файла"},
        {"a headword of nothing", "bad.dsl", "word\n a\n{x}()\n b\n", "",
         dsl + ":3: в заголовке статьи «{x}()» нет слова (только части в скобках {…} или "
               "пустые (…))"},
        {"cut dictzip", "bad.dsl.dz", Gzipped(std::string(3000, 'x')).substr(0, 20), "",
         folder.File("bad.dsl.dz") + ": сжатые данные повреждены или обрезаны"},
        {"damaged abbreviations", "bad.dsl", good, "n\n noun\n\n\xC3\x28\n",
         folder.File("bad_abrv.dsl") + ":4: текст не в UTF-8: байты, которые не составляют "
                                       "знака (словари DSL бывают в UTF-16 или в UTF-8)"},
        {"abbreviations without a headword", "bad.dsl", good, "#NAME \"a\"\n noun\n",
         folder.File("bad_abrv.dsl") + ":2: текст статьи без заголовка (строки текста "
                                       "начинаются с пробела или табуляции, строка заголовка — "
                                       "без отступа)"},
        {"no file", "", "", "", "Не могу прочитать файл " + dsl},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one folder, so what the case before left behind goes first. Otherwise a
        // damaged abbreviations file would spoil the rows after it, and the row without a file
        // would find one. Removing a file that does not exist is no error.
        for (const char* name : {"bad.dsl", "bad.dsl.dz", "bad_abrv.dsl"})
            std::filesystem::remove(folder.File(name));
        // An empty name writes nothing; the path of "bad.dsl" is then read although there is no
        // such file.
        if (!c.name.empty()) folder.Write(c.name, c.bytes);
        // The abbreviations are read before the cards, so in these rows their damage is reported
        // although the dictionary itself is good.
        if (!c.abbreviations.empty()) folder.Write("bad_abrv.dsl", c.abbreviations);
        const std::string file = c.name.empty() ? dsl : folder.File(c.name);
        EXPECT_EQ(Refusal([&] { Read(file); }), c.message);
    }
}

// The cards before a damage are handed over as they are read: a big file is
// never held as entries.
TEST(Dsl, CardsReachTheSinkBeforeTheRestIsRead) {
    TTempFolder folder;
    const std::string file =
        folder.Write("stream.dsl", "\xFF\xFE" + Units({'a', '\n', ' ', '1', '\n', 'b', '\n', ' ',
                                                       '2', '\n', 'c', '\n', ' ', 0xDC00, '\n'},
                                                      true));
    std::vector<std::string> seen;
    const std::string message = Refusal(
        [&] { ReadDsl(file, [&](TForeignEntry&& entry) { seen.push_back(entry.Headwords[0]); }); });
    EXPECT_EQ(message, file +
                           ":6: текст в UTF-16 испорчен: вторая половина суррогатной пары "
                           "без первой");
    // The card "b" is complete once "c" is read. The card "c" is not handed over because its body
    // cannot be decoded.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));

    // A sink that stops the import stops the reading.
    int calls = 0;
    // The exception has to arrive as it was thrown, not turned into an import error.
    EXPECT_THROW(ReadDsl(file,
                         [&](TForeignEntry&&) {
                             ++calls;
                             throw std::runtime_error("cancelled");
                         }),
                 std::runtime_error);
    // The file holds a second good card, "b", so one call means that reading ended with the first.
    EXPECT_EQ(calls, 1);
}

TEST(Dsl, AFileIsKnownByItsNameAndFirstLines) {
    const std::string utf16 =
        Encode("#NAME \"x\"\r\n#INDEX_LANGUAGE \"English\"\r\n", TEncoding::Utf16LeMark);
    // The Cyrillic letters here have no zero byte (U+0441 is 41 04), so without a mark only the
    // ASCII letters, spaces and line ends give the encoding away.
    std::string longStart = Encode("#NAME \"x\"\r\n\r\nслово\r\n", TEncoding::Utf16Le);
    // Each of these lines is 10 units or 20 bytes, about 60000 bytes together, which is more than
    // the 16 * 1024 bytes that are inflated for a look. The plain row takes 4001 bytes of it, an
    // odd number, so the last unit is cut in half.
    for (int i = 0; i < 3000; ++i) longStart += Encode(" перевод\r\n", TEncoding::Utf16Le);
    const struct {
        const char* what;
        std::string name;
        // The binary row gives its length because it contains a zero byte, which would otherwise
        // end the string. That zero, at offset 4, makes the guess big-endian; the three units then
        // form one line that is neither a header nor followed by a body line.
        std::string content;
        // The two-line rows that are refused fail on the second line: "<body>" and the second
        // "word" are not indented. " text" fails on the first, which is.
        bool dsl;
    } cases[] = {
        {"UTF-16 with a mark", "a.dsl", utf16, true},
        {"UTF-16 without a mark, cut inside a character", "a.dsl", longStart.substr(0, 4001), true},
        {"UTF-16BE", "a.dsl", Encode("#NAME \"x\"\n", TEncoding::Utf16Be), true},
        {"UTF-8, upper-case name", "/d/A.DSL", "\xEF\xBB\xBF#NAME \"x\"\n", true},
        {"no headers, a card", "a.dsl", "\nword\n\ttext\n", true},
        {"dictzip cut short", "a.dsl.dz", Gzipped(longStart).substr(0, 2000), true},
        {"dictzip of something else", "a.dsl.dz", Gzipped("<html>\n<body>\n"), false},
        {"another name", "a.txt", utf16, false},
        {"abbreviations", "a_abrv.dsl", utf16, false},
        {"a headword and no body", "a.dsl", "word\nword\n", false},
        {"a body line first", "a.dsl", " text\n", false},
        {"empty", "a.dsl", "", false},
        {"binary", "a.dsl", std::string("\x01\x02\xFF\xC0\x00\x10", 6), false},
    };
    // The name of the row is printed only on a mismatch, and the remaining rows still run.
    for (const auto& c : cases) EXPECT_EQ(LooksLikeDsl(c.name, c.content), c.dsl) << c.what;
}

}  // namespace
