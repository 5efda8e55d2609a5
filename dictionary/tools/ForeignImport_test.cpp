/*
 * Checks the import from the smallest step up: characters to source text, entries to articles, a
 * whole dictd dictionary, and then the vorda-build command. The conversion tests compare exact
 * source text and also pass results to the article compiler, since text can look right and still
 * be refused. Three tests read the FreeDict Greek-Russian dictionary at a fixed system path and
 * need it installed. The command tests look at the exit status, the messages and what is left in
 * the output folder.
 */
#include "dictionary/tools/ForeignImport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "dictionary/engine/HeadwordKey.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/import/DictdReader.h"
#include "dictionary/text/GreekUnicode.h"
#include "dictionary/text/TypedText.h"
#include "dictionary/tools/ArticleCompiler.h"
#include "dictionary/tools/ForeignArticle.h"
#include "dictionary/tools/ForeignText.h"
#include "dictionary/tools/ToolCommands.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"
#include "testsupport/TestSupport.h"

namespace {

// The entry and replacement counts expected below belong to the data at this path, so another
// edition of it can change them.
constexpr const char* kFreeDict = "/usr/share/dictd/freedict-ell-rus.index";

// Both the text and the report are compared whole, so a new mapping shows up in either. A number
// after Greek needs {lat}, while the "2" after the Russian "стр." does not. The two straight
// quotes become different signs but are counted as one character replaced twice, shown with the
// opening form.
TEST(ForeignText, EachScriptBecomesWhatTheSourceFormatHolds) {
    const struct {
        const char* what;
        std::string text;
        std::string source;
        std::string report;  // "" when nothing was replaced
    } cases[] = {
        {"Greek, Russian, Latin and signs stay", "λόγος — слово (verbum), 1-й.",
         "λόγος - слово (verbum), 1-й.", "«—» (U+2014) записан как «-»: 1 раз, статьи: e:1\n"},
        {"monotonic and polytonic Greek", "άνθρωπος ἄνθρωπος", "άνθρωπος ἄνθρωπος", ""},
        {"a length mark with an accent loses the length", "ᾱ́", "ά",
         "«́» (U+0301) записан как «ά»: 1 раз, статьи: e:1\n"},
        {"ё and a stressed vowel", "ещё доро́га", "еще дорога",
         "«ё» (U+0451) записан как «е»: 1 раз, статьи: e:1\n"
         "«́» (U+0301) опущен: 1 раз, статьи: e:1\n"},
        {"Latin letters with marks", "café Ærø", "cafe AEro",
         "«é» (U+00E9) записан как «e»: 1 раз, статьи: e:1\n"
         "«Æ» (U+00C6) записан как «AE»: 1 раз, статьи: e:1\n"
         "«ø» (U+00F8) записан как «o»: 1 раз, статьи: e:1\n"},
        {"a transcription is one Latin word", "/ˈan.θɾo.pos/", "/an.thro.pos/",
         "«ˈ» (U+02C8) записан как «.»: 1 раз, статьи: e:1\n"
         "«θ» (U+03B8) записан как «th»: 1 раз, статьи: e:1\n"
         "«ɾ» (U+027E) записан как «r»: 1 раз, статьи: e:1\n"},
        {"a number after Greek is a Latin run", "λόγος 3.1, стр. 2", "λόγος {lat}3.1, стр. 2", ""},
        {"braces are no tags", "{b}", "(b)",
         "«{» (U+007B) записан как «(»: 1 раз, статьи: e:1\n"
         "«}» (U+007D) записан как «)»: 1 раз, статьи: e:1\n"},
        {"straight quotes open and close", "\"да\"", "«да»",
         "«\"» (U+0022) записан как ««»: 2 раз, статьи: e:1\n"},
        {"what has no form at all", "a\u200Bb 中", "ab ?",
         "«\u200B» (U+200B) опущен: 1 раз, статьи: e:1\n"
         "«中» (U+4E2D) записан как «?»: 1 раз, статьи: e:1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh report for each case, because counts add up within one.
        TImportReport report;
        EXPECT_EQ(ForeignToSource(c.text, report, "e:1"), c.source);
        EXPECT_EQ(report.Format(), c.report);
    }
}

// Every character the mapping writes is one the compiler takes.
TEST(ForeignText, EveryClosestFormCompiles) {
    // The range ends below the surrogates, so each value is a character that can be encoded.
    // Standing between two Latin letters, it is tried inside a word, where a bad replacement would
    // break the text around it.
    TWordCoder coder;
    for (char32_t cp = 0x20; cp < 0x3000; ++cp) {
        std::string text;
        AppendUtf8(text, cp);
        TImportReport report;
        const std::string source = ForeignToSource("a" + text + "b", report, "e:1");
        EXPECT_NO_THROW(CompileArticleText(source, coder)) << std::hex << unsigned(cp);
    }
}

// The place "e:1" is what the reports are expected to name; the progress plays no part in these
// tests.
TForeignEntry Entry(std::vector<std::string> headwords, std::vector<TBodyPiece> body) {
    return {std::move(headwords), std::move(body), "e:1", 0.0};
}

TEST(ForeignArticle, StylesSensesAndLinesBecomeTags) {
    using K = TBodyPiece::TKind;
    // A number opens a meaning only in its turn: "1." and "2)" give {m}, "а)" under them goes a
    // level down with {m+}, and "3." comes back with {m-}, but a "2." with no first meaning before
    // it stays text. With explicit levels, the step from 2 back to 0 is written {m0}. A headword
    // repeated at the start of the body is dropped, but only as a whole word, so σπίτια stays.
    const struct {
        const char* what;
        std::vector<TBodyPiece> body;
        std::string article;
    } cases[] = {
        {"plain lines part with a semicolon",
         {{K::Text, "<n>", 0}, {K::LineBreak, "", 0}, {K::Text, "дом, здание", 0}},
         "σπίτι {p}«n»; дом, здание"},
        {"styles",
         {{K::Italic, "", 0}, {K::Text, "n.", 0}, {K::Bold, "", 0}, {K::Text, "дом", 0}},
         "σπίτι {i}n.{b}дом"},
        {"numbered lines become meanings",
         {{K::Text, "1. дом", 0},
          {K::LineBreak, "", 0},
          {K::Text, "2) жилище", 0},
          {K::LineBreak, "", 0},
          {K::Text, "а) изба", 0},
          {K::LineBreak, "", 0},
          {K::Text, "3. семья", 0}},
         "σπίτι {m}дом{m}жилище{m+}изба{m-}семья"},
        {"a body that repeats the headword goes on from it",
         {{K::Bold, "", 0}, {K::Text, "σπίτι, -ιού", 0}, {K::Plain, "", 0}, {K::Text, " дом", 0}},
         "σπίτι{b}, -ιού{p} дом"},
        {"the repeat may be a piece of its own",
         {{K::Bold, "", 0}, {K::Text, "σπίτι", 0}, {K::Plain, "", 0}, {K::Text, ", дом", 0}},
         "σπίτι{p}, дом"},
        {"a longer word is no repeat", {{K::Text, "σπίτια дома", 0}}, "σπίτι {p}σπίτια дома"},
        {"a number out of turn stays text", {{K::Text, "2. дом", 0}}, "σπίτι {p}2. дом"},
        {"senses by level",
         {{K::Sense, "", 0},
          {K::Text, "A", 0},
          {K::Sense, "", 1},
          {K::Text, "B", 0},
          {K::Sense, "", 2},
          {K::Text, "C", 0},
          {K::Sense, "", 0},
          {K::Text, "D", 0}},
         "σπίτι {m}A{m+}B{m+}C{m0}D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TImportReport report;
        const auto articles = ConvertForeignEntry(Entry({"σπίτι"}, c.body), report);
        // Stops the case here if the count is wrong, as the lines below index the first article.
        ASSERT_EQ(articles.size(), 1u);
        EXPECT_EQ(articles[0].Text, c.article);
        // Equal text shows what was written; compiling it shows that the dictionary accepts it.
        TWordCoder coder;
        EXPECT_NO_THROW(CompileArticleText(articles[0].Text, coder));
    }
}

TEST(ForeignArticle, FurtherHeadwordsSendToTheFirstAndForeignOnesAreReported) {
    TImportReport report;
    // Four headwords make four articles, the Latin one included: it is reported as not Greek but
    // not dropped. The body is short, so the further articles repeat it after the reference to the
    // first.
    const auto articles = ConvertForeignEntry(
        Entry({"λόγος", "λόγοι", "logos", "ὁ λόγος"}, {{TBodyPiece::TKind::Text, "слово", 0}}),
        report);
    ASSERT_EQ(articles.size(), 4u);
    EXPECT_EQ(articles[0].Text, "λόγος {p}слово");
    EXPECT_EQ(articles[1].Text, "λόγοι{p} {r:см.} {b}λόγος{p}; {p}слово");
    // rfind from position 0 equals 0 only when the article begins with this text.
    EXPECT_EQ(articles[3].Text.rfind("ὁ_λόγος{p}", 0), 0u);  // a phrase is one key
    EXPECT_EQ(report.NotGreekCount(), 1u);
    EXPECT_NE(report.Format().find("«logos» (e:1)"), std::string::npos) << report.Format();
}

// The Modern Greek–Russian dictionary Debian packages: every Greek headword
// is found exactly, and its article holds the Russian of its entry.
TEST(ForeignImport, FreeDictGreekRussianIsFoundHeadwordByHeadword) {
    TTempFolder folder;
    // No format is given, so this also goes through the detection.
    const TImportedDictionary imported = ImportForeignDictionaries({kFreeDict}, std::nullopt);
    // Passed as a copy, because the title is still read from `imported` on the next line.
    WriteImportedDictionary(folder.Path(), imported);
    EXPECT_EQ(imported.About.Title.rfind("ελληνικά-Русский FreeDict", 0), 0u);
    TMainDictionary dictionary;
    dictionary.Open(folder.File("vorda.dic"));
    dictionary.LoadIndex();

    // As a reader types them: with or without accents, in capitals.
    const struct {
        const char* typed;
        const char* russian;
    } typed[] = {
        {"άνθρωπος", "человек"}, {"ανθρωπος", "человек"},
        {"ΑΝΘΡΩΠΟΣ", "человек"}, {"σπίτι", "дом"},
        {"Σπίτι", "дом"},        {"Αθήνα", "Афины"},
        {"αθηνα", "Афины"},      {"καλημέρα", "доброе утро"},
    };
    for (const auto& t : typed) {
        // Takes the route of typed input, TypedGreek and NormalizeKey, where the loop further down
        // builds its keys with KeyOf from the headwords themselves.
        const TNearest nearest =
            dictionary.FindNearest(TMainDictionary::NormalizeKey(TypedGreek(t.typed)));
        ASSERT_TRUE(nearest.Exact) << t.typed;
        // Articles are stored in Windows-1251, so the Russian word is recoded before the search.
        EXPECT_NE(dictionary.ArticleView(nearest.Article).find(Utf8ToWindows1251(t.russian)),
                  std::string_view::npos)
            << t.typed;
    }

    // The same file is read again straight through the reader, which gives the original entries to
    // hold the finished dictionary against.
    std::vector<TForeignEntry> entries;
    ReadDictd(kFreeDict, CollectInto(entries));
    std::size_t checked = 0;
    std::vector<std::string> missing;
    for (const TForeignEntry& entry : entries) {
        TImportReport ignored;
        const std::string source = HeadwordSource(entry.Headwords[0], ignored, "");
        // Word by word: a phrase's words are joined by '_' in its key.
        std::string internal;
        bool greek = true;
        // Cuts the source at each "_" and converts the parts one by one. For "ὁ_λόγος" the first
        // end is byte 3 and the next start 4; with no "_" left the end is the size, the start goes
        // one past it and the loop stops. It also stops at the first part that is not Greek.
        for (std::size_t start = 0; start <= source.size() && greek;) {
            const auto end = std::min(source.find('_', start), source.size());
            std::string word;
            std::size_t bad = 0;
            greek = UnicodeToGreek(source.substr(start, end - start), word, bad);
            internal += (start == 0 ? "" : "_") + word;
            start = end + 1;
        }
        if (!greek) continue;  // reported as not Greek
        // The entry's first Russian word, as the dictionary stores it.
        const std::string plain = BodyPlainText(entry.Body);
        std::string russian;
        std::size_t pos = 0;
        // Gathers the first unbroken run of Russian letters: signs and Latin before it are
        // skipped, and the first other character after it ends the search. An entry without
        // Russian leaves the word empty, which is found in any article, so then only the headword
        // is checked.
        while (pos < plain.size()) {
            std::size_t next = pos;
            const char32_t cp = DecodeUtf8(plain, next);
            // А to я are U+0410 to U+044F; ё is U+0451, outside that range, and is tested by
            // itself. It is gathered as е, as the import writes it, so "ещё" is sought as "еще".
            const bool letter = (cp >= 0x410 && cp <= 0x44F) || cp == U'ё';
            if (letter) AppendUtf8(russian, cp == U'ё' ? U'е' : cp);
            if (!letter && !russian.empty()) break;
            pos = next;
        }
        const std::string key = KeyOf(internal, TKeyRule::Headword);
        const TNearest nearest = dictionary.FindNearest(key);
        bool found = false;
        // Several entries can share a key, so the articles after the nearest one are tried too
        // while their key is the same. The walk only goes forward and so counts on the lookup
        // giving the first of them. Without an exact match it does not start, and the entry is
        // listed as missing.
        for (int n = nearest.Article; nearest.Exact && n < dictionary.ArticleCount() &&
                                      dictionary.HeadwordKey(n) == key && !found;
             ++n) {
            found = dictionary.ArticleView(n).find(Utf8ToWindows1251(russian)) !=
                    std::string_view::npos;
        }
        ++checked;
        if (!found) missing.push_back(entry.Headwords[0] + " → " + russian);
    }
    // Guards against a pass by skipping: headwords that don't convert are left out above, and of
    // the 12853 entries at most 52 may go that way.
    EXPECT_GT(checked, 12800u);
    // GoogleTest evaluates the message only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " not found, first: " << missing.front();
}

TEST(VordaBuild, ImportsAForeignDictionaryAndReportsWhatItReplaced) {
    TTempFolder folder;
    const TCliResult r = RunCapturing([&](std::ostream& out, std::ostream& err) {
        std::istringstream none;
        return RunVordaBuild({kFreeDict, "-o", folder.Path()}, none, out, err);
    });
    EXPECT_EQ(r.Status, 0) << r.Err;
    // As many articles as entries: each entry of this dictionary has a single headword.
    EXPECT_NE(r.Out.find("статей 12853 из 12853 записей"), std::string::npos) << r.Out;
    // Replacements are told on the error stream although the build succeeds; the strict test below
    // turns the same input into a failure.
    EXPECT_NE(r.Err.find("vorda-build: «ˈ» (U+02C8) записан как «.»: 13724 раз"), std::string::npos)
        << r.Err;
    const auto about = ReadDictionaryAbout(folder.Path());
    ASSERT_TRUE(about.has_value());
    EXPECT_NE(about->Info.find("12853 headwords"), std::string::npos);
}

TEST(VordaBuild, StrictRefusesAReplacementAndLeavesTheFolder) {
    TTempFolder folder;
    // An old dictionary in the output folder, which must come through the refused build unchanged.
    folder.Write("vorda.dic", "old");
    const TCliResult r = RunCapturing([&](std::ostream& out, std::ostream& err) {
        std::istringstream none;
        return RunVordaBuild({"--strict", kFreeDict, "-o", folder.Path()}, none, out, err);
    });
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("нельзя записать в словарь без замены (--strict)"), std::string::npos)
        << r.Err;
    EXPECT_EQ(folder.Read("vorda.dic"), "old");
}

TEST(VordaBuild, TheFormatIsKnownByContentOrForced) {
    TTempFolder folder;
    const std::string source = folder.Write("a.src", "λόγος слово\n");
    const std::string ifo = folder.Write("b.ifo", "StarDict's dict ifo file\nversion=2.4.2\n");
    // One line of the shape headword, offset, length is enough to be taken for a dictd index;
    // dictd writes the numbers in base 64 digits, where A is 0 and B is 1.
    const std::string index = folder.Write("c.index", "λόγος\tA\tB\n");
    folder.Write("c.dict", "λόγος\nслово\n");
    EXPECT_EQ(DetectDictionaryFormat(source), TDictionaryFormat::Vorda);
    EXPECT_EQ(DetectDictionaryFormat(ifo), TDictionaryFormat::StarDict);
    EXPECT_EQ(DetectDictionaryFormat(index), TDictionaryFormat::Dictd);
    // Known by its neighbour c.index and not by its content, and then exchanged for that index as
    // the file to start from.
    EXPECT_EQ(DetectDictionaryFormat(folder.File("c.dict")), TDictionaryFormat::Dictd);
    EXPECT_EQ(MainFileOf(folder.File("c.dict"), TDictionaryFormat::Dictd), index);

    // Forced to dictd, a.src is itself taken for the index, so the texts are looked for under its
    // full name, as a.src.dict. An unknown format name and a mix of our source with a foreign file
    // are errors in the command line and give status 2 instead of 1.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"--from", "dictd", source, "-o", folder.File("out")},
         1,
         "Нет файла статей dictd рядом с указателем " + source + ": " + folder.File("a.src") +
             ".dict или " + folder.File("a.src") + ".dict.dz\n"},
        {{"--from", "word", source, "-o", folder.File("out")}, 2, ""},
        {{source, index, "-o", folder.File("out")}, 2, ""},
    };
    for (const auto& c : cases) {
        const TCliResult r = RunCapturing([&](std::ostream& out, std::ostream& err) {
            std::istringstream none;
            return RunVordaBuild(c.args, none, out, err);
        });
        EXPECT_EQ(r.Status, c.status) << r.Err;
        // An empty text in the table means that the message is not compared, not that there must
        // be none.
        if (!c.err.empty()) EXPECT_EQ(r.Err, c.err);
    }
}

}  // namespace
