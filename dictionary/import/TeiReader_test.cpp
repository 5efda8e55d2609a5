/*
 * Checks the TEI reader from the outside: fixtures and small documents written in place go through
 * ReadTei or ReadTeiContent, and the entries that reach the sink are compared with what is
 * expected. Render flattens a body into one string, so that text, styles, breaks and senses are
 * checked together and in order. Damaged input is checked by the exact message of its
 * TImportError, and the fixture is also cut and altered byte by byte. The last test feeds
 * LooksLikeTei the opening bytes of several formats.
 */
#include "dictionary/import/TeiReader.h"

#include <gtest/gtest.h>

#include "platform/WholeFile.h"
#include "testsupport/TestSupport.h"

namespace {

const std::string kTestData = IMPORT_TESTDATA;

// The body as one line: [s0] a sense of level 0, [br] a line break, [b] [i]
// [/] bold, italic and plain from there on.
std::string Render(const std::vector<TBodyPiece>& body) {
    // Each piece leaves its own mark, even a style run with no text in it, so a stray break or an
    // empty run shows up as a difference.
    std::string text;
    for (const TBodyPiece& piece : body) {
        switch (piece.Kind) {
            case TBodyPiece::TKind::Text:
                text += piece.Text;
                break;
            case TBodyPiece::TKind::Plain:
                text += "[/]";
                break;
            case TBodyPiece::TKind::Bold:
                text += "[b]";
                break;
            case TBodyPiece::TKind::Italic:
                text += "[i]";
                break;
            case TBodyPiece::TKind::LineBreak:
                text += "[br]";
                break;
            case TBodyPiece::TKind::Sense:
                text += "[s" + std::to_string(piece.Level) + "]";
                break;
        }
    }
    return text;
}

struct TExpected {
    std::string Headword;
    std::string Body;
    int Line;
};

void ExpectEntries(const std::vector<TForeignEntry>& entries, const std::string& file,
                   const std::vector<TExpected>& expected) {
    // The sizes must agree before the loop, which indexes both vectors with one `i`. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].Headword);
        EXPECT_EQ(entries[i].Headwords, std::vector<std::string>{expected[i].Headword});
        EXPECT_EQ(Render(entries[i].Body), expected[i].Body);
        EXPECT_EQ(entries[i].Where, file + ":" + std::to_string(expected[i].Line));
    }
}

TEST(Tei, PerseusStyleP4WithBetaCodeBecomesUnicode) {
    const std::string file = kTestData + "/tei-p4-betacode.xml";
    std::vector<TForeignEntry> entries;
    const TForeignDictionary read = ReadTei(file, CollectInto(entries));
    EXPECT_EQ(read.Title, "A Small Greek Lexicon");
    EXPECT_EQ(read.Info, "Vorda test data\nWritten for the tests of the TEI reader.");
    // The numbers are the lines of the entries' start tags in the fixture, so adding a line there
    // shifts them here. The last headword has no accents to show that its key is Beta Code; it is
    // converted because HeadwordsGreek is still set from the <orth> headwords before it.
    ExpectEntries(
        entries, file,
        {{"ἀνήρ",
          "ἀνδρός, ὁ,[s0][b]man[/], opp. woman, Hom. Il. 3.1; ἀνὴρ ἀγαθός [b]a good man[/]."
          "[s1][b]husband[/], ἀνδρὶ καὶ γυναικί.",
          23},
         // An entity the DTD defines stays as written.
         {"λόγος",
          "ὁ, cf. λέγω[s0][b]word[/] &mdash; [i]in general[/]: speech & reason"
          "[s1][b]account[/]; rare in [b]prose[/][br]a <raw> line",
          29},
         // The homonym number goes; the key is Beta Code like the orths.
         {"λόγος", "[s0]a second homonym, with a key only", 35},
         {"λωτος", "[s0]a key with no marks among Greek headwords", 36}});
    // Progress is the offset of the start tag divided by the size of the file. It therefore grows
    // strictly from entry to entry, is above 0 because other markup comes first, and stays below
    // 1.
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_LT(entries[i - 1].Progress, entries[i].Progress);
    EXPECT_GT(entries.front().Progress, 0.0);
    EXPECT_LT(entries.back().Progress, 1.0);
}

TEST(Tei, P5WithUnicodeGreekStaysAsItIs) {
    // The Greek title alone would be enough to turn BetaCode off, since HasGreekLetters looks at
    // the whole document.
    const std::string file = kTestData + "/tei-p5-unicode.xml";
    std::vector<TForeignEntry> entries;
    const TForeignDictionary read = ReadTei(file, CollectInto(entries));
    EXPECT_EQ(read.Title, "Λεξικό δοκιμής");
    EXPECT_EQ(read.Info, "Тестовые данные Vorda.\nСоставлено для тестов.");
    // The document has Unicode Greek, so "kai/" marked Greek is no Beta Code;
    // senses nest by depth; an unnumbered sense is only a new line.
    ExpectEntries(
        entries, file,
        {{"λόγος", "subst. m.[s0]слово[s1]речь, ἐν ἀρχῇ ἦν ὁ λόγος[s0]счёт; kai/ logos", 14},
         {"ἀνήρ", "муж[br]человек", 23}});
}

// A P4 document of one entry whose body is `body`, with Greek in Beta Code.
std::string P4(const std::string& entry) {
    // The frame is plain ASCII, so `entry` alone decides whether the document counts as Beta Code.
    return "<?xml version=\"1.0\"?>\n<TEI.2><text><body>\n" + entry + "\n</body></text></TEI.2>\n";
}

TEST(Tei, GreekIsConvertedWhereMarkedAndOnlyInBetaCodeDocuments) {
    // In the last case level='0' is outside 1..100 and falls back to the depth, 0; level='x' is no
    // number and takes its depth, 1; level='3' is used as written and gives 3 - 1 = 2. The key
    // "amo1" loses its digit but stays Latin, because nothing marks it Greek and each read starts
    // with a fresh context.
    const struct {
        const char* what;
        std::string xml;
        std::string headword;
        std::string body;
    } cases[] = {
        {"unmarked text and other languages stay",
         P4("<entryFree key='x'><orth lang='greek'>lo/gos</orth> <foreign "
            "lang='la'>lo/gos</foreign>"
            " <foreign xml:lang='grc-Latn'>lo/gos</foreign> lo/gos</entryFree>"),
         "λόγος", "lo/gos lo/gos lo/gos"},
        {"the language passes to what is inside",
         P4("<entryFree key='x'><orth>x</orth><cit lang='greek'><quote>lo/gos</quote> "
            "<bibl lang='en'>Pl. R. 1</bibl></cit></entryFree>"),
         "x", "λόγος Pl. R. 1"},
        {"an orth with no language and a key in Latin",
         P4("<entryFree key='amo1'><sense n='1'>to love</sense></entryFree>"), "amo",
         "[s0]to love"},
        {"a Greek-marked entry converts its key",
         P4("<entryFree key='kai' lang='greek'><sense n='1'>and</sense></entryFree>"), "και",
         "[s0]and"},
        {"a document with Unicode Greek converts nothing",
         P4("<entryFree key='x'><orth lang='greek'>lo/gos</orth> <foreign lang='greek'>ἀνήρ"
            "</foreign></entryFree>"),
         "lo/gos", "ἀνήρ"},
        {"white space collapses and line ends are trimmed",
         P4("<entry key='x'>\n  <orth>x</orth>\n  a \t b  <lb/>  <lb/> c <p> d </p>  "
            "<hi rend='ital'> e </hi> </entry>"),
         "x", "a b[br]c[br]d[br][i]e[/]"},
        {"a sense level out of range counts by depth",
         P4("<entry key='x'><sense level='0' n='1'>a<sense level='x'>b</sense></sense>"
            "<sense level='3'>c</sense></entry>"),
         "x", "[s0]a[s1]b[s2]c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTempFolder folder;
        const std::string file = folder.Write("lexicon.xml", c.xml);
        std::vector<TForeignEntry> entries;
        ReadTei(file, CollectInto(entries));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].Headwords, std::vector<std::string>{c.headword});
        // In the white space case the two <lb/> only ask for a break, and one is written when "c"
        // arrives. The break after "d" is written before the italic starts. The space after "e"
        // goes in before the italic ends, and TBodyBuilder::Take removes it as the end of a line.
        EXPECT_EQ(Render(entries[0].Body), c.body);
    }
}

TEST(Tei, EntriesAreHandedOverBeforeTheRestIsRead) {
    // The sink sees the first entry before the reader reaches the damage
    // after it: nothing waits for the whole file.
    TTempFolder folder;
    // </bad> meets the open <body>, so the error comes only after both entries have closed.
    const std::string file = folder.Write(
        "lexicon.xml",
        "<TEI.2><body>\n<entry key='a'>one</entry>\n<entry key='b'>two</entry>\n</bad>\n");
    std::vector<std::string> seen;
    EXPECT_THROW(ReadTei(file, [&](TForeignEntry&& entry) { seen.push_back(entry.Headwords[0]); }),
                 TImportError);
    // Entries already handed over are not taken back when the read throws, so a sink may hold part
    // of a lexicon. The outer parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(Tei, DamagedFilesAreRefusedWithFileLineAndReason) {
    TTempFolder folder;
    const std::string file = folder.File("bad.xml");
    const std::string deep = std::string("<TEI>\n") + [] {
        std::string nested;
        for (int i = 0; i < 250; ++i) nested += "<hi>";
        return nested;
    }();
    const struct {
        const char* what;
        std::string xml;
        std::string message;
    } cases[] = {
        {"mismatched tags", "<TEI.2>\n<entryFree key='a'>\n<sense>x</tr>\n</entryFree></TEI.2>",
         file + ":3: закрывающий тег </tr> не подходит к <sense> из строки 3"},
        {"an element open at the end", "<TEI.2>\n<entryFree key='a'>\n<sense>x</sense>\n",
         file + ":2: элемент <entryFree> не закрыт до конца файла"},
        {"a tag cut off", "<TEI.2>\n<entryFree key='a", file + ":2: тег <entryFree> не закрыт"},
        {"an end tag with no start", "<TEI.2>\n</entry>",
         file + ":2: закрывающий тег </entry> не подходит к <TEI.2> из строки 1"},
        {"an attribute without quotes", "<TEI.2>\n<entry key=a>x</entry></TEI.2>",
         file + ":2: значение атрибута key в теге <entry> не в кавычках"},
        {"a quote where an attribute should be", "<TEI.2>\n<entry \"key\">x</entry></TEI.2>",
         file + ":2: неверный символ «\"» в теге <entry>"},
        {"an attribute without a value", "<TEI.2>\n<entry key>x</entry></TEI.2>",
         file + ":2: у атрибута key в теге <entry> нет значения"},
        {"a comment cut off", "<TEI.2>\n<!-- to be continued",
         file + ":2: комментарий не закрыт до конца файла"},
        {"a DOCTYPE cut off", "<?xml version='1.0'?>\n<!DOCTYPE TEI.2 [\n<!ENTITY a 'b'>\n",
         file + ":2: объявление DOCTYPE не закрыто до конца файла"},
        {"text before the root", "\nplain text, no XML\n",
         file + ":2: текст до начала корневого элемента"},
        {"text after the root", "<TEI.2><entry key='a'/></TEI.2>\ngarbage",
         file + ":2: текст после конца корневого элемента"},
        {"a second root", "<TEI.2/>\n<TEI.2/>",
         file + ":2: элемент <TEI.2> после конца корневого элемента <TEI.2>"},
        {"no element at all", "<?xml version='1.0'?>\n\n",
         file + ":3: в файле нет ни одного элемента XML"},
        {"a '<' with no name", "<TEI.2>\n< entry/></TEI.2>",
         file + ":2: после «<» нет имени элемента"},
        {"nesting too deep", deep, file + ":2: элементы вложены глубже 200 уровней"},
        {"broken UTF-8", "<TEI.2>\n<entry key='a'>\n\xCE\xBB\xCE</entry></TEI.2>",
         file + ":3: неверная последовательность байтов UTF-8"},
        {"UTF-16", std::string("\xFF\xFE<\0T\0", 6),
         file + ":1: файл в кодировке UTF-16, а нужен UTF-8"},
        {"a NUL byte", std::string("<TEI.2>\n\0</TEI.2>", 17),
         file + ":2: нулевой байт: это не текст XML в UTF-8"},
        {"another encoding", "<?xml version='1.0' encoding='ISO-8859-7'?>\n<TEI.2>\xEB</TEI.2>",
         file + ":1: кодировка «iso-8859-7» не поддерживается, нужен UTF-8"},
        {"an entry with no headword",
         "<TEI.2>\n<entry key='a'>x</entry>\n<entry n='2'>\n<orth> </orth><sense>y</sense>"
         "</entry></TEI.2>",
         file + ":3: у статьи нет заглавного слова: ни <orth> с текстом, ни атрибута key"},
        {"no entries", "<TEI.2><teiHeader/><text>words</text></TEI.2>",
         file + ": в файле нет статей словаря TEI (элементов <entryFree> или <entry>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case overwrites the same path, because the expected messages were built from
        // `file` beforehand.
        folder.Write("bad.xml", c.xml);
        try {
            std::vector<TForeignEntry> entries;
            ReadTei(file, CollectInto(entries));
            ADD_FAILURE() << "read a damaged file";
        } catch (const TImportError& e) {
            // The whole text is compared, so rewording a message in the reader means changing it
            // here too.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The P4 fixture cut anywhere before its end is refused, never read as a
// shorter lexicon; with a byte replaced by one that means something to XML
// (or breaks UTF-8), it is read with a headword for every entry or refused
// with a TImportError, nothing else.
TEST(Tei, CutOrDamagedFilesAreRefusedNotMisread) {
    const std::optional<std::string> fixture = ReadWholeFile(kTestData + "/tei-p4-betacode.xml");
    ASSERT_TRUE(fixture.has_value());
    // One past the '>' of the root's end tag. Every shorter prefix leaves the root open or missing
    // and must throw; a cut from here on would lose only what follows the root.
    const std::size_t end = fixture->rfind("</TEI.2>") + std::string("</TEI.2>").size();
    const std::string file = "damaged.xml";
    // Each prefix is parsed anew, so the time grows with the square of the fixture's size; it pays
    // to keep the fixture small.
    for (std::size_t cut = 0; cut < end; ++cut) {
        std::vector<TForeignEntry> entries;
        EXPECT_THROW(ReadTeiContent(fixture->substr(0, cut), file, CollectInto(entries)),
                     TImportError)
            << "cut at " << cut;
    }
    for (std::size_t at = 0; at < fixture->size(); ++at) {
        // '\xCE' begins a two-byte UTF-8 sequence, so it is broken when an ASCII byte follows. The
        // others open, close or split markup.
        for (const char replacement : {'<', '>', '&', '"', '/', '\xCE'}) {
            std::string damaged = *fixture;
            damaged[at] = replacement;
            std::vector<TForeignEntry> entries;
            try {
                // Only TImportError is caught below; an exception of another type leaves the test
                // and fails it.
                ReadTeiContent(damaged, file, CollectInto(entries));
            } catch (const TImportError&) {
                continue;
            }
            // The emptiness of Headwords is tested first, so that [0] is not reached on an empty
            // vector.
            for (const TForeignEntry& entry : entries)
                ASSERT_FALSE(entry.Headwords.empty() || entry.Headwords[0].empty())
                    << "byte " << at << " as " << replacement;
        }
    }
}

TEST(Tei, AMissingFileIsNamed) {
    TTempFolder folder;
    // Only the path is made; nothing is written there, so the read has no file to open.
    const std::string file = folder.File("none.xml");
    try {
        std::vector<TForeignEntry> entries;
        ReadTei(file, CollectInto(entries));
        ADD_FAILURE() << "read a missing file";
    } catch (const TImportError& e) {
        EXPECT_EQ(std::string(e.what()), "Не могу прочитать файл " + file);
    }
}

TEST(Tei, ALexiconIsKnownByItsRootOrItsEntries) {
    // The content may stop anywhere, as when only the first bytes of a file are at hand. The
    // DOCTYPE cut off after '[' still counts by its name, and "tei:TEI" counts once LocalName
    // drops the prefix. The unclosed comment yields no root at all, and <xdxf> has a root but no
    // entry tag.
    const struct {
        std::string content;
        bool tei;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<TEI xmlns=\"http://www.tei-c.org/ns/1.0\">", true},
        {"\xEF\xBB\xBF<TEI.2>", true},
        {"<?xml version='1.0'?><!-- P4 --><!DOCTYPE TEI.2 SYSTEM \"tei2.dtd\" [\n"
         "<!ENTITY % x 'y'>\n]>\n<TEI.2 lang='en'>",
         true},
        {"<!DOCTYPE TEI.2 PUBLIC \"-//TEI P4//DTD Main Document Type//EN\" \"tei2.dtd\" [", true},
        {"<teiCorpus xmlns='http://www.tei-c.org/ns/1.0'>", true},
        {"<tei:TEI xmlns:tei='http://www.tei-c.org/ns/1.0'>", true},
        {"<dictionary>\n<entry><form><orth>x</orth></form></entry>", true},
        {"<lexicon><entryFree key='a'>", true},
        {"<xdxf lang_from=\"GRC\"><ar><k>a</k></ar>", false},
        {"<dictionary><entryList/>", false},  // "<entry" starting another name
        {"<html><body>entry</body>", false},
        {"00databaseinfo\tc\tRS\n", false},
        {"", false},
        {"  <!-- only a comment", false},
    };
    // The file name is the same each time, so the content alone makes the difference.
    for (const auto& c : cases)
        EXPECT_EQ(LooksLikeTei("lexicon.xml", c.content), c.tei) << c.content;
}

}  // namespace
