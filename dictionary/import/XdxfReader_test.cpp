/*
 * Checks the reader from file to entries: each test writes XDXF text to a temporary folder, runs
 * ReadXdxf with a sink that collects into a vector, and compares the result. Two samples cover the
 * visual and the logical form, with bodies compared as BodyDump strings. Further tests cover
 * refusals with their exact messages, cuts at each byte of a sample, and recognition by content
 * alone. Line numbers expected here depend on the layout of the samples, so a line added to a
 * sample shifts them.
 */
#include "dictionary/import/XdxfReader.h"

#include <gtest/gtest.h>

#include "dictionary/import/BodyDump.h"
#include "testsupport/TestSupport.h"

namespace {

// The visual form: text laid out in lines, a headword with an optional part.
const std::string kVisual =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<!DOCTYPE xdxf SYSTEM \"xdxf_lousy.dtd\">\n"
    "<xdxf lang_from=\"ENG\" lang_to=\"RUS\" format=\"visual\">\n"
    "<full_name>Тестовый &amp; малый</full_name>\n"
    "<description>Первая строка.\nВторая строка.</description>\n"
    "<abbreviations>\n"
    "<abr_def><k>n.</k><k>сущ.</k><v>noun</v></abr_def>\n"
    "<abr_def><k>v.</k> <v> verb </v></abr_def>\n"
    "</abbreviations>\n"
    "<ar><k>colo<opt>u</opt>r</k>\n"  // line 11
    "<tr>ˈkʌlə</tr>\n"
    "<abr>n.</abr> цвет; <b>краска</b>\n"
    "<ex>the colour of the sky</ex> — <dtrn>цвет неба</dtrn>\n"
    "<kref>hue</kref><!-- a comment --><![CDATA[ a<b ]]></ar>\n"
    "<ar><k>hue</k><k>tint</k>\n"  // line 16
    "оттенок &lt;тон&gt;</ar>\n"
    "</xdxf>\n";

// The logical form: senses as nested <def>, its description in <meta_info>.
const std::string kLogical =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xdxf lang_from=\"ENG\" lang_to=\"RUS\" format=\"logical\" revision=\"033\">\n"
    "<meta_info>\n"
    "  <title>Short</title>\n"
    "  <full_title>Логический словарь</full_title>\n"
    "  <description>О словаре<br/>и о нём.</description>\n"
    "  <abbreviations>\n"
    "    <abbr_def type=\"grm\"><abbr_k>adj.</abbr_k><abbr_v>adjective</abbr_v></abbr_def>\n"
    "  </abbreviations>\n"
    "</meta_info>\n"
    "<lexicon>\n"
    "<ar>\n"  // line 12
    "  <k>home</k>\n"
    "  <def>\n"
    "    <gr><abbr>n.</abbr></gr>\n"
    "    <def><deftext>дом</deftext></def>\n"
    "    <def><deftext>семья</deftext>\n"
    "      <ex type=\"exm\"><ex_orig>at home</ex_orig><ex_tran>дома</ex_tran></ex></def>\n"
    "  </def>\n"
    "  <def>\n"
    "    <gr><abbr>adj.</abbr></gr>\n"
    "    <def><deftext>домашний</deftext></def>\n"
    "  </def>\n"
    "</ar>\n"
    "<ar><k>single</k>\n"
    "  <def><deftext>один</deftext>\n"
    "       <tr>ˈsɪŋɡl</tr></def>\n"
    "</ar>\n"
    "</lexicon>\n"
    "</xdxf>\n";

TEST(Xdxf, TheVisualFormKeepsItsLines) {
    TTempFolder folder;
    const std::string file = folder.Write("visual.xdxf", kVisual);
    std::vector<TForeignEntry> entries;
    const TForeignDictionary read = ReadXdxf(file, CollectInto(entries));
    EXPECT_EQ(read.Title, "Тестовый & малый");
    EXPECT_EQ(read.Info, "Первая строка.\nВторая строка.");
    // The first definition has two keys, which share "noun"; the spaces around " verb " are
    // trimmed.
    EXPECT_EQ(read.Abbreviations, (std::vector<TForeignAbbreviation>{
                                      {"n.", "noun"}, {"сущ.", "noun"}, {"v.", "verb"}}));
    ASSERT_EQ(entries.size(), 2u);
    // The form without the <opt> part stands before the form with it.
    EXPECT_EQ(entries[0].Headwords, (std::vector<std::string>{"color", "colour"}));
    // The newline between </k> and <tr> leaves no break at the start, while those between later
    // elements do become {br}. The comment after <kref> vanishes, and the CDATA part keeps its '<'
    // as a plain character.
    EXPECT_EQ(BodyDump(entries[0].Body),
              "[ˈkʌlə]{br}{i}n.{/} цвет; {b}краска{/}{br}{i}the colour of the sky{/} — цвет "
              "неба{br}hue a<b");
    // Where names the line of the <ar> tag, not that of the headword or of the article's end.
    EXPECT_EQ(entries[0].Where, file + ":11");
    EXPECT_EQ(entries[1].Headwords, (std::vector<std::string>{"hue", "tint"}));
    EXPECT_EQ(BodyDump(entries[1].Body), "оттенок <тон>");
    EXPECT_EQ(entries[1].Where, file + ":16");
    // Progress is taken at the start of an article: above 0 because the header precedes the first
    // one, below 1 because the last one still has its own text after that point.
    EXPECT_GT(entries[0].Progress, 0.0);
    EXPECT_LT(entries[0].Progress, entries[1].Progress);
    EXPECT_LT(entries[1].Progress, 1.0);
}

TEST(Xdxf, TheLogicalFormNumbersSensesThatHaveSiblings) {
    TTempFolder folder;
    const std::string file = folder.Write("logical.xdxf", kLogical);
    std::vector<TForeignEntry> entries;
    const TForeignDictionary read = ReadXdxf(file, CollectInto(entries));
    // <title>Short</title> comes first in the sample and is replaced by the full title.
    EXPECT_EQ(read.Title, "Логический словарь");
    // Here the line break comes from <br/>, not from a newline in the text.
    EXPECT_EQ(read.Info, "О словаре\nи о нём.");
    EXPECT_EQ(read.Abbreviations, (std::vector<TForeignAbbreviation>{{"adj.", "adjective"}}));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Headwords, std::vector<std::string>{"home"});
    EXPECT_EQ(entries[0].Where, file + ":12");
    // Two parts of speech, the first with two senses, the second with one
    // (which is not numbered).
    EXPECT_EQ(BodyDump(entries[0].Body),
              "{sense 0}{i}n.{/}{sense 1}дом{sense 1}семья {i}at home — дома{/}"
              "{sense 0}{i}adj.{/}{br}домашний");
    EXPECT_EQ(entries[1].Headwords, std::vector<std::string>{"single"});
    // The newline and indentation before <tr> shrink to one space, and the block around a lone
    // <def> adds no break at either end of the body.
    EXPECT_EQ(BodyDump(entries[1].Body), "один [ˈsɪŋɡl]");
}

TEST(Xdxf, DamagedFilesAreRefusedWithFileLineAndReason) {
    TTempFolder folder;
    const std::string file = folder.File("bad.xdxf");
    const std::string good = "<xdxf>\n<ar><k>good</k>text</ar>\n";
    const struct {
        const char* what;
        std::string content;
        std::string message;
        // It is 1 where the fault follows the article in `good`, which the sink has received by
        // then. Faults of encoding are found before the first token, so those cases expect 0.
        std::size_t entriesBefore = 0;  // handed over before the refusal
    } cases[] = {
        {"an end tag that does not match", good + "<ar><k>a</k>\n<b>x</i></ar>\n</xdxf>\n",
         file + ":4: закрывающий тег </i> не подходит к <b> из строки 4", 1},
        {"an article open at the end", good + "<ar><k>a</k>\ntext\n",
         file + ":3: элемент <ar> не закрыт до конца файла", 1},
        {"the root open at the end", good, file + ":1: элемент <xdxf> не закрыт до конца файла", 1},
        {"a tag cut at the end", good + "<ar", file + ":3: тег <ar> не закрыт", 1},
        {"an attribute cut at the end", "<xdxf format=\"vis", file + ":1: тег <xdxf> не закрыт"},
        {"a comment open at the end", good + "<!-- ...\n</xdxf>",
         file + ":3: комментарий не закрыт до конца файла", 1},
        {"an end tag between articles that does not match", "<xdxf>\n</ar></xdxf>",
         file + ":2: закрывающий тег </ar> не подходит к <xdxf> из строки 1"},
        {"an end tag after the root", "<xdxf></xdxf>\n</xdxf>",
         file + ":2: закрывающий тег </xdxf> без открывающего"},
        {"another root", "<?xml version=\"1.0\"?>\n<html><body/></html>",
         file + ":2: это не XDXF: <html> вместо корневого элемента <xdxf>"},
        {"no root at all", "<?xml version=\"1.0\"?>\n",
         file + ":2: в файле нет ни одного элемента XML"},
        {"an article without a headword", "<xdxf>\n<ar>text</ar></xdxf>",
         file + ":2: у статьи нет заголовка <k>"},
        {"text not in UTF-8", "<xdxf>\n<ar><k>caf\xE9</k></ar></xdxf>",
         file + ":2: неверная последовательность байтов UTF-8"},
        {"another encoding", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<xdxf>\xEB</xdxf>",
         file + ":1: кодировка «windows-1251» не поддерживается, нужен UTF-8"},
        {"nesting past any sense",
         "<xdxf>\n<ar><k>deep</k>\n" +
             [] {
                 // <xdxf> and <ar> are open already, so 198 of these fit within 200 levels and the
                 // 199th is refused. That happens before the reader could notice that none of them
                 // is closed.
                 std::string tags;
                 for (int i = 0; i < 1000; ++i) tags += "<b>";
                 return tags;
             }(),
         file + ":3: элементы вложены глубже 200 уровней"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file, which keeps the path in the expected messages valid
        // for all of them.
        folder.Write("bad.xdxf", c.content);
        std::vector<TForeignEntry> entries;
        try {
            ReadXdxf(file, CollectInto(entries));
            // Records a failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "read a damaged file";
        } catch (const TImportError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // Checked after the exception as well: articles before the fault must have arrived, and
        // the damaged one must not.
        EXPECT_EQ(entries.size(), c.entriesBefore);
    }
}

// Plain ASCII reads the same in any encoding a file may declare.
TEST(Xdxf, AnAsciiFileIsReadWhateverEncodingItDeclares) {
    // With no byte above 0x7F the declared windows-1251 is not even looked at; the same
    // declaration together with a byte \xEB is refused in the test above.
    TTempFolder folder;
    std::vector<TForeignEntry> entries;
    ReadXdxf(folder.Write("ascii.xdxf",
                          "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                          "<xdxf><ar><k>word</k>text</ar></xdxf>"),
             CollectInto(entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Headwords, std::vector<std::string>{"word"});
}

// Whatever byte a file is cut after, before its root ends, it is refused,
// never read as if whole. (The visual sample holds every construct the
// reader passes over: declaration, DOCTYPE, comment, CDATA, entities and
// characters of several bytes.)
TEST(Xdxf, AFileCutAnywhereIsRefused) {
    TTempFolder folder;
    // The length up to and including the root's end tag. The newline after it is left out, since a
    // cut there loses nothing and the file would rightly be read.
    const std::size_t whole = kVisual.rfind("</xdxf>") + std::string("</xdxf>").size();
    // Starts at 0, so an empty file is covered too: it is refused for having no element at all.
    for (std::size_t size = 0; size < whole; ++size) {
        const std::string file = folder.Write("cut.xdxf", kVisual.substr(0, size));
        std::vector<TForeignEntry> entries;
        // The size is printed on failure to show which cut was accepted.
        EXPECT_THROW(ReadXdxf(file, CollectInto(entries)), TImportError) << size;
    }
    std::vector<TForeignEntry> entries;
    // Shows that the uncut sample is accepted, so the refusals above come from the cuts and not
    // from something in the sample itself.
    EXPECT_NO_THROW(
        ReadXdxf(folder.Write("cut.xdxf", kVisual.substr(0, whole)), CollectInto(entries)));
}

// A byte order mark, a declaration, a DOCTYPE or a comment may precede the root, and the root may
// be unclosed. Text before it decides against XDXF, and the name must match whole, so "<xdxfx>"
// does not pass.
TEST(Xdxf, AFileIsKnownByItsFirstElement) {
    const struct {
        std::string content;
        bool xdxf;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE xdxf SYSTEM \"x.dtd\">\n<xdxf format=\"visual\">",
         true},
        {"\xEF\xBB\xBF<!-- made by hand -->\n<xdxf>", true},
        {"<xdxf/>", true},
        {"<?xml version=\"1.0\"?>\n<TEI>", false},
        {"xdxf <xdxf>", false},
        {"<xdxfx>", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LooksLikeXdxf("a.xdxf", c.content), c.xdxf) << c.content;
}

}  // namespace
