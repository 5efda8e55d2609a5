/*
 * Checks ReadStarDict and LooksLikeStarDictIfo against dictionaries built byte by byte in memory.
 * Small helpers make the .idx and .syn records and the .ifo text, Write puts them in a temporary
 * folder, and the reader is given the .ifo path that Write answers. Entries are gathered through
 * CollectInto, and their bodies are compared as BodyDump strings. Refusals are compared by the
 * text of TImportError, so the wording of the reader's messages is fixed here as well. Offsets,
 * sizes and counts in the test data depend on one another: a change to a text needs the matching
 * change in its records.
 */
#include "dictionary/import/StarDictReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "dictionary/import/BodyDump.h"
#include "dictionary/import/GzipTestData.h"
#include "testsupport/TestSupport.h"

namespace {

// Takes the bytes from the most significant down, so BigEndian(9, 4) is 00 00 00 09. Only the low
// `bytes` bytes are kept; a value that needs more loses its upper part without notice.
std::string BigEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// Builds the deeply nested markup of the body cases: 100000 times "<b>" is 300000 bytes of opening
// tags with nothing closing them.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// One .idx record; `bits` the width of the offset.
std::string Record(const std::string& word, std::uint64_t offset, std::uint32_t size,
                   int bits = 32) {
    // The NUL is added as a char, because the literal "\0" would count as an empty C string and
    // add nothing. "apple" with 32-bit offsets takes 5 + 1 + 4 + 4 = 14 bytes; with 64-bit offsets
    // it takes 18. The size stays at 4 bytes in both.
    return word + '\0' + BigEndian(offset, bits / 8) + BigEndian(size, 4);
}

// `text` and the NUL byte that ends a field.
std::string Z(const std::string& text) {
    // Text passed as a literal ends at its first NUL on conversion to std::string, so a field with
    // a NUL inside has to be joined from pieces.
    return text + '\0';
}

// The .ifo of the key=value `lines`.
std::string IfoOf(const std::string& lines) {
    return "StarDict's dict ifo file\n" + lines;
}

// `entry` counts .idx records from 0, repeated data included; it is not the number of the merged
// entry. Its width is 4 bytes whatever the width of the .idx offsets.
std::string SynRecord(const std::string& word, std::uint32_t entry) {
    return word + '\0' + BigEndian(entry, 4);
}

// The files of a dictionary as the test lays them out.
struct TStarDict {
    std::string Ifo;
    std::string Idx;
    // Plain bytes, which Write compresses if asked. Unlike Syn, an empty Dict still produces a
    // file, so a test of a missing .dict has to delete it afterwards.
    std::string Dict;
    std::string Syn;  // none when empty
};

// Writes `dictionary` as <name>.ifo and beside it; with `zipped` the .idx
// and .dict as .idx.gz and .dict.dz. Answers the .ifo's path.
std::string Write(const TTempFolder& folder, const std::string& name, const TStarDict& dictionary,
                  bool zipped = false) {
    // Tests write several dictionaries under one name in one folder. Without this a .syn from an
    // earlier case would join a later one that has none, and a plain .idx could lie beside an old
    // .idx.gz. Removing a file that does not exist is no error. The .ifo needs no removal, as it
    // is written on every call.
    for (const char* extension : {".idx", ".idx.gz", ".dict", ".dict.dz", ".syn"})
        std::filesystem::remove(folder.File(name + extension));
    folder.Write(name + (zipped ? ".idx.gz" : ".idx"),
                 zipped ? Gzipped(dictionary.Idx) : dictionary.Idx);
    folder.Write(name + (zipped ? ".dict.dz" : ".dict"),
                 zipped ? Gzipped(dictionary.Dict) : dictionary.Dict);
    // The .syn is written plain even when `zipped` is set.
    if (!dictionary.Syn.empty()) folder.Write(name + ".syn", dictionary.Syn);
    return folder.Write(name + ".ifo", dictionary.Ifo);
}

// A dictionary of one word, "word", whose data are `data`.
TStarDict OneEntry(const std::string& data, const std::string& sameTypeSequence) {
    std::string ifo = "version=2.4.2\nwordcount=1\nbookname=One\n";
    // Without this line the reader has to take each field's type from the letter before it in the
    // data, so `data` must then carry those letters.
    if (!sameTypeSequence.empty()) ifo += "sametypesequence=" + sameTypeSequence + "\n";
    // The one record covers the whole .dict, so the end of the entry is also the end of the file.
    return {IfoOf(ifo), Record("word", 0, static_cast<std::uint32_t>(data.size())), data, ""};
}

// Four words over three entries' data: "fruit" shares the data of "apple",
// and the .syn leads "pomme" to apple, "fruits" to fruit (so to apple's
// entry) and "kirsch" to cherry.
TStarDict Fruits(int bits) {
    // The pieces are 13, 12 and 13 bytes with nothing between them, hence the offsets 0, 13 and 25
    // in the .idx records. A changed text moves the offsets of all that follow it.
    const std::string dict =
        "a fruit\nround"
        "a long fruit"
        "a small fruit";
    TStarDict fruits;
    // The description carries a <br> and an entity so that the test can see both turned into plain
    // text in the information.
    fruits.Ifo =
        IfoOf(std::string(bits == 64 ? "version=3.0.0\nidxoffsetbits=64\n" : "version=2.4.2\n") +
              "bookname=Фрукты\nwordcount=4\nsynwordcount=3\nsametypesequence=m\n"
              "description=Первая строка<br>вторая &amp; последняя\n"
              "author=Кто-то\nwebsite=http://example.org\ndate=2024.01.02\n");
    // "fruit" repeats the offset and size of "apple" with "banana" between them, so the shared
    // data must be found across records that are not neighbours.
    fruits.Idx = Record("apple", 0, 13, bits) + Record("banana", 13, 12, bits) +
                 Record("fruit", 0, 13, bits) + Record("cherry", 25, 13, bits);
    fruits.Dict = dict;
    // "kirsch" uses 3, the place of "cherry" in the .idx, although cherry becomes only the third
    // entry (index 2). A reader that applied the numbers after merging would go wrong here.
    fruits.Syn = SynRecord("pomme", 0) + SynRecord("fruits", 2) + SynRecord("kirsch", 3);
    return fruits;
}

// The same dictionary is read in four forms, 32 and 64 bits, plain and compressed, and must give
// the same entries; only the .idx name in Where differs.
TEST(StarDict, EntriesComeInIdxOrderWithSharedDataAndSynonymsAsHeadwords) {
    for (const int bits : {32, 64}) {
        for (const bool zipped : {false, true}) {
            SCOPED_TRACE(std::to_string(bits) + (zipped ? " bits, .idx.gz and .dict.dz" : " bits"));
            TTempFolder folder;
            const std::string ifo = Write(folder, "fruits", Fruits(bits), zipped);
            const std::string idx = folder.File(zipped ? "fruits.idx.gz" : "fruits.idx");
            std::vector<TForeignEntry> entries;
            const TForeignDictionary read = ReadStarDict(ifo, CollectInto(entries));
            EXPECT_EQ(read.Title, "Фрукты");
            EXPECT_EQ(read.Info,
                      "Первая строка\nвторая & последняя\nАвтор: Кто-то\n"
                      "Сайт: http://example.org\nДата: 2024.01.02");
            // Four words give three entries. The assertion is fatal because the lines below index
            // into the vector.
            ASSERT_EQ(entries.size(), 3u);
            EXPECT_EQ(entries[0].Headwords,
                      (std::vector<std::string>{"apple", "fruit", "pomme", "fruits"}));
            EXPECT_EQ(BodyDump(entries[0].Body), "a fruit{br}round");
            EXPECT_EQ(entries[0].Where, idx + ":1");
            // Progress follows the .idx words, not the entries: apple is word 1 of 4, which gives
            // 0.25, and cherry is word 4 of 4, which gives 1.0.
            EXPECT_DOUBLE_EQ(entries[0].Progress, 0.25);
            EXPECT_EQ(entries[1].Headwords, std::vector<std::string>{"banana"});
            EXPECT_EQ(BodyDump(entries[1].Body), "a long fruit");
            EXPECT_EQ(entries[2].Headwords, (std::vector<std::string>{"cherry", "kirsch"}));
            EXPECT_EQ(BodyDump(entries[2].Body), "a small fruit");
            // The number is that of the .idx record, 4, and not of the entry, 3, since "fruit"
            // took a record without making an entry.
            EXPECT_EQ(entries[2].Where, idx + ":4");
            EXPECT_DOUBLE_EQ(entries[2].Progress, 1.0);
        }
    }
}

TEST(StarDict, FieldsOfEachTypeBecomeTheBody) {
    const std::string w = "W";
    // Lowercase fields end in a NUL and uppercase ones begin with a 32-bit size, except that with
    // a sametypesequence the last field has neither and runs to the end of the data. In the "rPm"
    // case the reader passes "img.png" up to its NUL, then a size of 2 and two bytes, and takes
    // the remaining "text" as the m field.
    const struct {
        const char* what;
        std::string sameTypeSequence;  // "" for types written in the data
        std::string data;
        std::string body;
    } cases[] = {
        {"plain text, its lines kept", "m", "line one\r\nline two\n\n", "line one{br}line two"},
        {"a transcription before the text", "tm", Z("ˈæpl") + "a fruit", "[ˈæpl]{br}a fruit"},
        {"Pango markup", "g",
         "<b>bold</b> and <span weight=\"bold\">heavy</span>\n"
         "<i>it</i> &amp; &#x3b1;&#946; &unknown; <span foreground=\"red\">red</span>",
         "{b}bold{/} and {b}heavy{/}{br}{i}it{/} & αβ &unknown; red"},
        {"HTML: blocks, breaks, entities, scripts dropped", "h",
         "<p>first &lt;p&gt;</p>\n<P><EM>second</EM></P><script>if (a<b) x='</p>';</script>"
         "<style>b { }</style>x&nbsp;y <br>z<img src=a.png>",
         "first <p>{br}{i}second{/}{br}x\u00A0y{br}z"},
        {"HTML: numbered lists nest, plain lists break lines", "h",
         "<ol><li>one<ol><li>sub</li></ol><li>two</ol><ul><li>dot<li>dot</ul>",
         "{sense 0}one{sense 1}sub{sense 0}two{br}dot{br}dot"},
        {"HTML: tags left open and stray end tags", "h", "<b>bold <i>both</b> plain</u> <div>x",
         "{b}bold {i}both{/} plain{br}x"},
        {"XDXF markup", "x",
         "<k>apple</k>\n<tr>ˈæpl</tr>\n<abr>n.</abr> a fruit, <ex>an apple a day</ex>",
         "[ˈæpl]{br}{i}n.{/} a fruit, {i}an apple a day{/}"},
        {"KingSoft XML is its text", "k", "<单词原型>word</单词原型><解释>слово</解释>",
         "word{br}слово"},
        {"types in the data, a sound between", "",
         "m" + Z("text") + "t" + Z("tr") + "W" + BigEndian(3, 4) + "abc" + "h" + Z("<b>x</b>"),
         "text{br}[tr]{br}{b}x{/}"},
        {"resources and pictures are no text", "rPm",
         Z("img.png") + BigEndian(2, 4) + "\x89P" + "text", "text"},
        {"the last uppercase field runs to the end", "mW", Z("text") + Z("RIFF") + '\0', "text"},
        {"locale text is kept only when it is UTF-8", "",
         "l" + Z("\xE0\xE1") + "l" + Z("привет") + "m" + Z("ok"), "привет{br}ok"},
        {"an empty transcription adds no line", "tm", Z("") + "text", "text"},
        {"HTML nested far deeper than any entry", "h", Repeat("<b>", 100000) + "deep",
         "{b}deep{/}"},
        {"HTML: tags beyond the depth bound keep their text and close nothing", "h",
         Repeat("<i>", 300) + "x" + Repeat("</i>", 300) + "y", "{i}x{/}y"},
        {"XDXF nested far deeper than any entry", "x", Repeat("<i>", 100000) + "deep",
         "{i}deep{/}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTempFolder folder;
        std::vector<TForeignEntry> entries;
        ReadStarDict(Write(folder, "one", OneEntry(c.data, c.sameTypeSequence)),
                     CollectInto(entries));
        // Fatal, so that entries[0] is not touched when nothing was read; a failure here also
        // leaves the remaining cases unrun.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(BodyDump(entries[0].Body), c.body);
    }
}

TEST(StarDict, DamagedDictionariesAreRefusedWithFileEntryAndReason) {
    TTempFolder folder;
    // The paths are worked out before any file exists, because the expected messages in the table
    // contain them.
    const std::string ifo = folder.File("bad.ifo");
    const std::string idx = folder.File("bad.idx");
    const std::string ifoLines = IfoOf("version=2.4.2\nbookname=Bad\nwordcount=2\n");
    const std::string dict = "first entrysecond";  // 11 + 6 bytes
    // Cases that damage the .dict contents keep this .idx, so their data must still split into 11
    // and 6 bytes: "m", "on" with its NUL, "W", four size bytes and "ab" make 1 + 3 + 1 + 4 + 2 =
    // 11. Otherwise the bounds check could refuse them first.
    const std::string goodIdx = Record("first", 0, 11) + Record("second", 11, 6);
    // The 64-bit offset 0x100000000 has zeros in its low 32 bits: a reader that dropped the upper
    // half would see offset 0, size 1, and accept the entry. Record numbers in the messages count
    // from 1, so a .syn number of 2 is reported as № 3.
    const struct {
        const char* what;
        TStarDict dictionary;
        std::string message;
        // Stays 0 for faults found before anything is handed over and for bad data in the first
        // entry. Only the last case sets 1: its second entry fails while parsing, after the first
        // has reached the sink.
        std::size_t entriesBefore = 0;  // handed over before the refusal
    } cases[] = {
        {"an entry past the data",
         {ifoLines, Record("first", 0, 11) + Record("second", 11, 7), dict, ""},
         idx + ":2: статья «second» выходит за конец файла " + folder.File("bad.dict") +
             " (смещение 11, размер 7, в файле 17 байт)"},
        {"an offset past the data, 64 bits",
         {IfoOf("version=3.0.0\nidxoffsetbits=64\nbookname=Bad\nwordcount=1\n"),
          Record("far", 0x100000000ull, 1, 64), dict, ""},
         idx + ":1: статья «far» выходит за конец файла " + folder.File("bad.dict") +
             " (смещение 4294967296, размер 1, в файле 17 байт)"},
        {"an .idx cut in the numbers",
         {ifoLines, goodIdx.substr(0, goodIdx.size() - 3), dict, ""},
         idx + ":2: запись «second» обрезана: 5 байт вместо 8 после слова"},
        {"an .idx cut in the word",
         {ifoLines, Record("first", 0, 11) + "sec", dict, ""},
         idx + ":2: запись обрезана: слово не кончается нулевым байтом"},
        {"an .idx of fewer words",
         {ifoLines, Record("first", 0, 11), dict, ""},
         idx + ": записей в файле: 1, а в " + ifo + " указано wordcount=2"},
        {"an empty word",
         {ifoLines, Record("first", 0, 11) + Record("", 11, 6), dict, ""},
         idx + ":2: пустое слово"},
        {"a word not in UTF-8",
         {ifoLines, Record("first", 0, 11) + Record("\xC0\xAF", 11, 6), dict, ""},
         idx + ":2: слово не в UTF-8"},
        {"a synonym of no word",
         {ifoLines, goodIdx, dict, SynRecord("alias", 0) + SynRecord("stray", 2)},
         folder.File("bad.syn") + ":2: синоним «stray» ведёт к записи № 3, а в " + idx +
             " их всего 2"},
        {"a .syn cut short",
         {ifoLines, goodIdx, dict, SynRecord("alias", 0).substr(0, 8)},
         folder.File("bad.syn") + ":1: запись «alias» обрезана: 2 байт вместо 4 после слова"},
        {"a .syn of other length than synwordcount",
         {ifoLines + "synwordcount=2\n", goodIdx, dict, SynRecord("alias", 0)},
         folder.File("bad.syn") + ": записей в файле: 1, а в " + ifo + " указано synwordcount=2"},
        {"no .dict",
         {ifoLines, goodIdx, "", ""},
         "Нет файла статей словаря StarDict рядом с " + ifo + ": " + folder.File("bad") +
             ".dict или " + folder.File("bad") + ".dict.dz"},
        {"no .ifo line",
         {"version=2.4.2\nbookname=Bad\nwordcount=2\n", goodIdx, dict, ""},
         ifo + ":1: это не описание словаря StarDict: первая строка должна быть «StarDict's "
               "dict ifo file»"},
        {"no bookname",
         {IfoOf("version=2.4.2\nwordcount=2\n"), goodIdx, dict, ""},
         ifo + ": нет строки bookname= с названием словаря"},
        {"no wordcount",
         {IfoOf("version=2.4.2\nbookname=Bad\n"), goodIdx, dict, ""},
         ifo + ": нет строки wordcount= с числом слов"},
        {"a wordcount not a number",
         {IfoOf("version=2.4.2\nbookname=Bad\nwordcount=2x\n"), goodIdx, dict, ""},
         ifo + ":4: wordcount=2x — здесь нужно число"},
        {"offsets of 48 bits",
         {ifoLines + "idxoffsetbits=48\n", goodIdx, dict, ""},
         ifo + ":5: idxoffsetbits может быть только 32 или 64, а не 48"},
        {"an unknown version",
         {IfoOf("version=1.0\nbookname=Bad\nwordcount=2\n"), goodIdx, dict, ""},
         ifo + ":2: версия StarDict 1.0 неизвестна (читаются 2.4.2 и 3.0.0)"},
        {"a field type that is no letter",
         {ifoLines, goodIdx, "m" + Z("first") + Z("\x01xy") + "second", ""},
         idx + ":1: статья «first»: поле неизвестного типа 0x01"},
        {"a field past the entry's data",
         {ifoLines, goodIdx, "m" + Z("on") + "W" + BigEndian(9, 4) + "ab" + "second", ""},
         idx + ":1: статья «first»: поле «W» размером 9 байт выходит за конец данных статьи ("
               "осталось байт: 2)"},
        {"a sametypesequence field without its NUL",
         {ifoLines + "sametypesequence=tm\n", goodIdx, "first entry" + Z("se") + "ond", ""},
         idx + ":1: статья «first»: поле «t» не кончается нулевым байтом"},
        {"text not in UTF-8, after a good entry",
         {ifoLines + "sametypesequence=m\n", goodIdx, "first entrysec\xFFnd", ""},
         idx + ":2: статья «second»: текст поля «m» не в UTF-8",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TStarDict dictionary = c.dictionary;
        Write(folder, "bad", dictionary);
        // In this table an empty Dict stands for a missing file, while Write has just created an
        // empty one.
        if (dictionary.Dict.empty()) std::filesystem::remove(folder.File("bad.dict"));
        std::vector<TForeignEntry> entries;
        try {
            ReadStarDict(ifo, CollectInto(entries));
            // Not fatal, so the entry count below is still compared and the later cases still run.
            ADD_FAILURE() << "read a damaged dictionary";
        } catch (const TImportError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(entries.size(), c.entriesBefore);
    }
}

// An .idx or .syn cut after any byte is refused before any entry is handed
// over, never read as a shorter dictionary.
TEST(StarDict, AnIdxOrSynCutAnywhereIsRefused) {
    TTempFolder folder;
    const TStarDict whole = Fruits(32);
    for (const bool syn : {false, true}) {
        const std::string& file = syn ? whole.Syn : whole.Idx;
        // Starts at 1 because Write makes no .syn at all from an empty string. A cut between
        // records leaves whole records behind: the first 14 bytes of the .idx are exactly "apple",
        // and only the count, 1 against wordcount=4, gives it away. For the .syn, synwordcount=3
        // does the same.
        for (std::size_t size = 1; size < file.size(); ++size) {
            SCOPED_TRACE((syn ? ".syn of " : ".idx of ") + std::to_string(size) + " bytes");
            // Copied anew from `whole` each time, so that just one file is cut and the other stays
            // complete.
            TStarDict cut = whole;
            (syn ? cut.Syn : cut.Idx) = file.substr(0, size);
            std::vector<TForeignEntry> entries;
            EXPECT_THROW(ReadStarDict(Write(folder, "cut", cut), CollectInto(entries)),
                         TImportError);
            EXPECT_TRUE(entries.empty());
        }
    }
}

TEST(StarDict, MissingAndDamagedCompressedFilesAreNamed) {
    TTempFolder folder;
    const std::string ifo = Write(
        folder, "z",
        {IfoOf("version=2.4.2\nbookname=Z\nwordcount=1\n"), Record("w", 0, 4), "text", ""}, true);
    // Replaces the good file from Write. Twelve bytes hold the ten-byte fixed gzip header and two
    // more, so the file still begins as gzip but its stream cannot be complete.
    folder.Write("z.dict.dz", Gzipped("text").substr(0, 12));
    try {
        std::vector<TForeignEntry> entries;
        ReadStarDict(ifo, CollectInto(entries));
        ADD_FAILURE() << "read a cut .dict.dz";
    } catch (const TImportError& e) {
        EXPECT_EQ(std::string(e.what()),
                  folder.File("z.dict.dz") + ": сжатые данные повреждены или обрезаны");
    }
    // The cut .dict.dz stays in place, so the message expected below also fixes the order: a
    // missing .idx is reported ahead of damaged article data.
    std::filesystem::remove(folder.File("z.idx.gz"));
    try {
        std::vector<TForeignEntry> entries;
        ReadStarDict(ifo, CollectInto(entries));
        ADD_FAILURE() << "read a dictionary without its .idx";
    } catch (const TImportError& e) {
        EXPECT_EQ(std::string(e.what()), "Нет указателя словаря StarDict рядом с " + ifo + ": " +
                                             folder.File("z") + ".idx или " + folder.File("z") +
                                             ".idx.gz");
    }
}

TEST(StarDict, AnIfoIsKnownByItsFirstLine) {
    // A byte order mark, a CRLF ending and a missing line break are all accepted. "files" shows
    // that the whole first line must match and not just its beginning, and the swapped lines show
    // that a later line does not count.
    const struct {
        std::string content;
        bool ifo;
    } cases[] = {
        {"StarDict's dict ifo file\nversion=2.4.2\n", true},
        {"StarDict's dict ifo file\r\nversion=3.0.0\r\n", true},
        {"\xEF\xBB\xBFStarDict's dict ifo file\n", true},
        {"StarDict's dict ifo file", true},
        {"StarDict's dict ifo files\n", false},
        {"version=2.4.2\nStarDict's dict ifo file\n", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LooksLikeStarDictIfo("x.ifo", c.content), c.ifo) << c.content;
}

}  // namespace
