/*
 * Generates two large import files of invented Greek entries, a DSL dictionary in UTF-16LE and a
 * TEI lexicon with its Greek in Beta Code. The number of a card or entry selects its headword by
 * arithmetic, while a seeded number sequence fills the body with meanings, examples and citations
 * until a random target length is reached. Both writers start a new sequence and draw from it in
 * entry order, so a change to one entry's draws alters the entries after it. Asking for more
 * entries than there are distinct headwords ends in an exception.
 */
#include "bench/ImportInputs.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "platform/Utf8.h"

namespace {

// A fixed sequence of numbers, so that every run writes the same files.
class TSequence {
public:
    // Steps a linear congruential generator, whose product wraps modulo 2^64 by the rules of
    // unsigned arithmetic. The low bits of such a generator repeat quickly, so the top 31 are
    // used, and a bound beyond 2^31 would not be filled. The bound must not be zero, as it
    // divides.
    std::size_t Below(std::size_t bound) {
        FState = FState * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>(FState >> 33) % bound;
    }
    template <typename T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }

private:
    std::uint64_t FState = 0x5EED;
};

// A headword made of one part of each list, chosen by the digits of `index`
// in the mixed radix of the lists' sizes: distinct indices, distinct words.
template <std::size_t A, std::size_t B, std::size_t C, std::size_t D>
std::string Word(std::size_t index, const char* const (&starts)[A], const char* const (&middles)[B],
                 const char* const (&stressed)[C], const char* const (&endings)[D]) {
    // With the lists below the limit is 12 * 16 * 16 * 12 * 8 = 294912 words; beyond it the digits
    // would start over and repeat headwords.
    if (index >= A * B * B * C * D) throw std::length_error("too many headwords to be distinct");
    // For index 13 the start is 13 % 12 = 1, ἐ, which leaves 1; the middles are then number 1, γα,
    // and number 0, λο, and the other parts are number 0, giving ἐγαλολόγος.
    std::string word = starts[index % A];
    index /= A;
    word += middles[index % B];
    index /= B;
    word += middles[index % B];
    index /= B;
    word += stressed[index % C];
    index /= C;
    word += endings[index % D];
    return word;
}

constexpr const char* kGreekStarts[] = {"ἀ", "ἐ", "ὁ",  "ἱ",  "εὐ", "ῥο",
                                        "ἠ", "ὠ", "αἰ", "οἰ", "ἀν", "ἐκ"};
constexpr const char* kGreekMiddles[] = {"λο", "γα", "πο", "λι", "θε", "κρα", "μα", "νη",
                                         "σω", "τε", "φι", "χα", "δι", "βου", "ζη", "ξε"};
constexpr const char* kGreekStressed[] = {"λόγ", "πόλ", "θεῶ",  "ρήτ", "μάχ",  "νίκ",
                                          "κῦδ", "φῶτ", "γράφ", "δῆμ", "τέχν", "κάλ"};
constexpr const char* kGreekEndings[] = {"ος", "ον", "ης", "ις", "η", "α", "ω", "ευς"};

constexpr const char* kRussian[] = {"слово",       "речь",
                                    "разум",       "счёт",
                                    "рассказ",     "учение",
                                    "основание",   "предание",
                                    "город",       "государство",
                                    "гражданство", "закон",
                                    "обычай",      "сила",
                                    "власть",      "мудрость",
                                    "искусство",   "победа",
                                    "битва",       "народ",
                                    "собрание",    "дом",
                                    "путь",        "свет",
                                    "истина",      "мера, соразмерность"};
// Paired by position with the translations in the next list, so both must keep the same length and
// order.
constexpr const char* kGreekExamples[] = {"λόγον ποιεῖσθαι", "ἐν λόγῳ εἶναι", "κατὰ λόγον",
                                          "πόλιν οἰκεῖν",    "νίκην φέρειν",  "τέχνῃ ποιεῖν",
                                          "δῆμος Ἀθηναίων",  "ὁδὸν ἰέναι"};
constexpr const char* kRussianExamples[] = {
    "держать речь",    "быть в почёте",  "по расчёту, разумно",     "жить в городе",
    "одержать победу", "делать искусно", "народ афинский, афиняне", "идти своей дорогой"};
constexpr const char* kAuthors[] = {"Hom.",  "Hes.", "Her.",  "Thuc.", "Plat.",
                                    "Arst.", "Xen.", "Soph.", "Eur.",  "Dem."};
constexpr const char* kLetters[] = {"1)", "2)", "3)", "4)", "5)", "6)", "7)", "8)", "9)"};
constexpr const char* kSubletters[] = {"а)", "б)", "в)", "г)"};

// `utf8` appended to `out` as UTF-16LE.
void AppendUtf16Le(std::string& out, std::string_view utf8) {
    const auto unit = [&out](std::uint32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::uint32_t point = DecodeUtf8(utf8, pos);
        if (point < 0x10000) {
            unit(point);
        } else {
            // Characters above U+FFFF take two units: U+1F600 leaves 0xF600, whose upper bits give
            // 0xD83D and lower ten 0xDE00.
            unit(0xD800 + ((point - 0x10000) >> 10));
            unit(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
}

// Adds numbered senses until the body reaches a target of 600 to 849 bytes, counted in UTF-8, so
// the size in the UTF-16 file differs. The last line may overshoot the target. Body lines begin
// with a tab because DSL tells them from headwords by the indent.
std::string DslBody(const std::string& headword, TSequence& random) {
    std::string body = "\t[m1][b]" + headword + "[/b], [i]-ου[/i] [p]ὁ[/p]\r\n";
    const std::size_t target = 600 + random.Below(250);
    for (std::size_t sense = 0; body.size() < target; ++sense) {
        // Drawn as a number and not with Pick, because the phrase and its translation need the
        // same position.
        const std::size_t example = random.Below(std::size(kGreekExamples));
        body += "\t[m1]" + std::string(kLetters[sense % std::size(kLetters)]) + " [trn]" +
                random.Pick(kRussian) + ", " + random.Pick(kRussian) + "[/trn]; [ex]" +
                kGreekExamples[example] + " — " + kRussianExamples[example] + "[/ex] [i]" +
                random.Pick(kAuthors) + "[/i]\r\n";
        // Checked again, so a body may end without a sub-sense. Markers start over when their list
        // ends: the tenth sense is 1) once more, and a sub-sense of the fifth is again а).
        if (body.size() < target)
            body += "\t[m2]" + std::string(kSubletters[sense % std::size(kSubletters)]) +
                    " [p]перен.[/p] [trn]" + random.Pick(kRussian) + "[/trn]\r\n";
    }
    return body;
}

// These four lists spell the Greek ones above in Beta Code, position by position, so an index
// gives the same headword in both files.
constexpr const char* kBetaStarts[] = {"a)", "e)", "o(",  "i(",  "eu)", "r(o",
                                       "h)", "w)", "ai)", "oi)", "a)n", "e)k"};
constexpr const char* kBetaMiddles[] = {"lo", "ga", "po", "li", "qe", "kra", "ma", "nh",
                                        "sw", "te", "fi", "xa", "di", "bou", "zh", "ce"};
constexpr const char* kBetaStressed[] = {"lo/g", "po/l", "qew=",  "rh/t", "ma/x",  "ni/k",
                                         "ku=d", "fw=t", "gra/f", "dh=m", "te/xn", "ka/l"};
constexpr const char* kBetaEndings[] = {"os", "on", "hs", "is", "h", "a", "w", "eus"};

constexpr const char* kEnglish[] = {"word",     "speech", "reason",  "account",  "city",
                                    "state",    "law",    "custom",  "strength", "power",
                                    "wisdom",   "art",    "victory", "battle",   "people",
                                    "assembly", "house",  "way",     "light",    "truth"};
constexpr const char* kBetaExamples[] = {"lo/gon poiei=sqai", "e)n lo/gw| ei)=nai",
                                         "kata\\ lo/gon",     "po/lin oi)kei=n",
                                         "ni/khn fe/rein",    "te/xnh| poiei=n"};
constexpr const char* kEnglishExamples[] = {"make a speech",   "be held in esteem", "reasonably",
                                            "dwell in a city", "win the victory",   "make by art"};
constexpr const char* kWorks[] = {"Il.", "Od.", "Op.", "Hist.", "Rep.", "Pol.", "An.", "OT"};
constexpr const char* kSenseNames[] = {"A", "I", "1", "2", "II", "3", "B", "III", "4"};

// Headwords and phrases go into attributes and text without escaping, so the lists must not
// contain ampersands, angle brackets or double quotes.
std::string TeiEntry(std::size_t index, TSequence& random) {
    const std::string headword =
        Word(index, kBetaStarts, kBetaMiddles, kBetaStressed, kBetaEndings);
    const std::string id = "n" + std::to_string(index);
    // Every seventh entry, from 0 on, has a digit after its key but not in the displayed headword:
    // entry 0 has the key a)lololo/gos1 and shows a)lololo/gos.
    const std::string key = headword + (index % 7 == 0 ? "1" : "");
    std::string entry =
        "<entryFree id=\"" + id + "\" key=\"" + key +
        "\" type=\"main\"><orth extent=\"full\" lang=\"greek\">" + headword +
        "</orth>, <itype lang=\"greek\">ou</itype>, <gen lang=\"greek\">o(</gen>,\n";
    const std::size_t target = entry.size() + 650 + random.Below(300);
    for (std::size_t sense = 0; entry.size() < target; ++sense) {
        const std::size_t example = random.Below(std::size(kBetaExamples));
        const std::string book = std::to_string(1 + random.Below(24));
        const std::string line = std::to_string(1 + random.Below(900));
        // Names and levels cycle separately, over nine and three: the fourth sense of entry 5 has
        // the id n5.3, the name 2 and level 1.
        entry += "<sense id=\"" + id + "." + std::to_string(sense) + "\" n=\"" +
                 kSenseNames[sense % std::size(kSenseNames)] + "\" level=\"" +
                 std::to_string(1 + sense % 3) + "\"><tr>" + random.Pick(kEnglish) + "</tr>, " +
                 random.Pick(kEnglish) + " &amp; " + random.Pick(kEnglish) +
                 ", <bibl n=\"Perseus:abo:tlg,0012,001:" + book + ":" + line + "\"><author>" +
                 random.Pick(kAuthors) + "</author> <title>" + random.Pick(kWorks) + "</title> " +
                 book + "." + line + "</bibl>; <foreign lang=\"greek\">" + kBetaExamples[example] +
                 "</foreign> <tr>" + kEnglishExamples[example] +
                 "</tr>, <hi rend=\"ital\">freq.</hi></sense>\n";
    }
    return entry + "</entryFree>\n";
}

// A stream keeps its failed state, so one call after the last write also reports a failed open or
// an earlier failed write.
void Check(const std::ofstream& out, const std::string& file) {
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace

void WriteSyntheticDsl(const std::string& file, std::size_t cards) {
    std::ofstream out(file, std::ios::binary);
    std::string chunk = "\xFF\xFE";
    AppendUtf16Le(chunk,
                  "#NAME \"Синтетический древнегреческо-русский словарь\"\r\n"
                  "#INDEX_LANGUAGE \"Greek\"\r\n#CONTENTS_LANGUAGE \"Russian\"\r\n\r\n");
    TSequence random;
    for (std::size_t i = 0; i < cards; ++i) {
        const std::string headword =
            Word(i, kGreekStarts, kGreekMiddles, kGreekStressed, kGreekEndings);
        AppendUtf16Le(chunk, headword + "\r\n" + DslBody(headword, random) + "\r\n");
        // Written out in pieces of about a megabyte, so memory stays bounded however many cards
        // are asked for; the rest follows after the loop.
        if (chunk.size() > (1 << 20)) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            chunk.clear();
        }
    }
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    Check(out, file);
}

void WriteSyntheticTei(const std::string& file, std::size_t entries) {
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<!DOCTYPE TEI.2 PUBLIC \"-//TEI P4//DTD Main Document Type//EN\" \"tei2.dtd\" [\n"
           "<!ENTITY % TEI.dictionaries \"INCLUDE\">\n"
           "<!ENTITY mdash \"&#x2014;\">\n"
           "]>\n"
           "<TEI.2>\n<teiHeader type=\"text\" status=\"new\"><fileDesc>\n"
           "<titleStmt><title>A Synthetic Greek-English Lexicon</title></titleStmt>\n"
           "<publicationStmt><publisher>Vorda</publisher></publicationStmt>\n"
           "<sourceDesc><p>Written by the import benchmark.</p></sourceDesc>\n"
           "</fileDesc></teiHeader>\n<text>\n<body>\n";
    TSequence random;
    constexpr std::size_t kPerDivision = 5000;
    for (std::size_t i = 0; i < entries; ++i) {
        // Closes the open division before the next one starts: 5001 entries make two, numbered 0
        // and 1, the second with a single entry.
        if (i % kPerDivision == 0) {
            if (i > 0) out << "</div0>\n";
            out << "<div0 type=\"alphabetic letter\" n=\"" << i / kPerDivision << "\">\n";
        }
        out << TeiEntry(i, random);
    }
    // With no entries no division was opened, so there is none to close.
    if (entries > 0) out << "</div0>\n";
    out << "</body>\n</text>\n</TEI.2>\n";
    Check(out, file);
}
