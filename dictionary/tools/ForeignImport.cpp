/*
 * Reads files of other dictionary programs and makes one compiled dictionary of them. For each
 * input the format is given or detected, the named file is exchanged for the one its reader starts
 * from, and the reader pushes entries into a sink that turns them into article sources. The
 * articles of all inputs gather in one list and are compiled together after the last file. Writing
 * to disk is a separate later step that takes the finished result, so a failed import leaves the
 * output folder alone.
 */
#include "dictionary/tools/ForeignImport.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/import/DictdReader.h"
#include "dictionary/import/DslReader.h"
#include "dictionary/import/StarDictReader.h"
#include "dictionary/import/TeiReader.h"
#include "dictionary/import/XdxfReader.h"
#include "dictionary/tools/ArticleCompiler.h"
#include "dictionary/tools/ForeignArticle.h"
#include "platform/Exception.h"

namespace {

struct TFormatName {
    TDictionaryFormat Format;
    const char* Name;
};
// Serves both directions, name to format and format to name. A new format needs a row here as well
// as a case in ReadForeign and a place in the detection.
constexpr TFormatName kFormatNames[] = {
    {TDictionaryFormat::Vorda, "vorda"},       {TDictionaryFormat::Dsl, "dsl"},
    {TDictionaryFormat::StarDict, "stardict"}, {TDictionaryFormat::Dictd, "dictd"},
    {TDictionaryFormat::Tei, "tei"},           {TDictionaryFormat::Xdxf, "xdxf"},
};

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool Exists(const std::string& file) {
    // The overload with an error code answers false where the other would throw, for example for a
    // folder that may not be read.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// The first bytes of `file`, enough to know its format; nothing for what is
// not a regular file (a pipe would never answer).
std::string HeadOf(const std::string& file) {
    if (!Exists(file)) return {};
    std::ifstream in(file, std::ios::binary);
    std::string head(16384, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early, and one that can't be opened gives 0
    // bytes; cutting to the count keeps the zero padding out of the format checks.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// `file` with its ending `from` replaced by `to`, when it has it.
std::optional<std::string> Sibling(const std::string& file, std::string_view from,
                                   std::string_view to) {
    // The whole ending has to match: "greek.dict.dz" with ".dict.dz" and ".ifo" gives "greek.ifo",
    // but with ".dict" it gives nothing, as the name ends in ".dz".
    if (!EndsWith(file, from)) return std::nullopt;
    return file.substr(0, file.size() - from.size()) + std::string(to);
}

// Entries go to `sink` while the file is being read; what is returned carries the title,
// description and abbreviations. Our own source format has no reader here and ends in the
// exception, whether it was detected or asked for.
TForeignDictionary ReadForeign(const std::string& file, TDictionaryFormat format,
                               const TEntrySink& sink) {
    switch (format) {
        case TDictionaryFormat::Dictd:
            return ReadDictd(file, sink);
        case TDictionaryFormat::Dsl:
            return ReadDsl(file, sink);
        case TDictionaryFormat::StarDict:
            return ReadStarDict(file, sink);
        case TDictionaryFormat::Tei:
            return ReadTei(file, sink);
        case TDictionaryFormat::Xdxf:
            return ReadXdxf(file, sink);
        case TDictionaryFormat::Vorda:
            break;
    }
    throw TImportError(file + ": это исходник Vorda, а не словарь другой программы");
}

}  // namespace

std::optional<TDictionaryFormat> DictionaryFormatByName(std::string_view name) {
    for (const TFormatName& known : kFormatNames) {
        if (name == known.Name) return known.Format;
    }
    return std::nullopt;
}

const char* DictionaryFormatName(TDictionaryFormat format) {
    for (const TFormatName& known : kFormatNames) {
        if (known.Format == format) return known.Name;
    }
    return "vorda";
}

TDictionaryFormat DetectDictionaryFormat(const std::string& file) {
    // Neighbours are asked before content, because StarDict and dictd both keep their texts in a
    // .dict file. With both greek.ifo and greek.index present, greek.dict counts as StarDict.
    for (const char* ending : {".idx", ".idx.gz", ".dict", ".dict.dz", ".syn"}) {
        const auto ifo = Sibling(file, ending, ".ifo");
        if (ifo && Exists(*ifo)) return TDictionaryFormat::StarDict;
    }
    for (const char* ending : {".dict", ".dict.dz"}) {
        const auto index = Sibling(file, ending, ".index");
        if (index && Exists(*index)) return TDictionaryFormat::Dictd;
    }
    // One read serves all the checks, and the first that accepts decides, so their order matters.
    const std::string head = HeadOf(file);
    if (LooksLikeStarDictIfo(file, head)) return TDictionaryFormat::StarDict;
    if (LooksLikeDictdIndex(file, head)) return TDictionaryFormat::Dictd;
    if (LooksLikeDsl(file, head)) return TDictionaryFormat::Dsl;
    if (LooksLikeXdxf(file, head)) return TDictionaryFormat::Xdxf;
    if (LooksLikeTei(file, head)) return TDictionaryFormat::Tei;
    // A damaged file still names its format.
    if (EndsWith(file, ".dsl") || EndsWith(file, ".dsl.dz")) return TDictionaryFormat::Dsl;
    if (EndsWith(file, ".ifo")) return TDictionaryFormat::StarDict;
    if (EndsWith(file, ".xdxf")) return TDictionaryFormat::Xdxf;
    return TDictionaryFormat::Vorda;
}

std::string MainFileOf(const std::string& file, TDictionaryFormat format) {
    // Answers the first main file that exists. Without one, `file` comes back unchanged, so that
    // the reader's message is about the name the user gave; a main file given directly comes back
    // the same way.
    const auto firstSibling = [&](std::initializer_list<const char*> endings,
                                  const char* to) -> std::string {
        for (const char* ending : endings) {
            if (const auto main = Sibling(file, ending, to); main && Exists(*main)) return *main;
        }
        return file;
    };
    switch (format) {
        case TDictionaryFormat::StarDict:
            return firstSibling({".idx", ".idx.gz", ".dict", ".dict.dz", ".syn"}, ".ifo");
        case TDictionaryFormat::Dictd:
            return firstSibling({".dict", ".dict.dz"}, ".index");
        default:
            return file;
    }
}

TImportedDictionary ImportForeignDictionaries(const std::vector<std::string>& files,
                                              std::optional<TDictionaryFormat> format,
                                              const TImportProgress& progress) {
    TImportedDictionary result;
    std::vector<TArticleSource> articles;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TDictionaryFormat fileFormat = format ? *format : DetectDictionaryFormat(files[i]);
        const std::string main = MainFileOf(files[i], fileFormat);
        // Called by the reader for each entry. It collects into `articles` and `result` by
        // reference, so both must outlive the reading.
        const TEntrySink sink = [&](TForeignEntry&& entry) {
            for (TConvertedArticle& article : ConvertForeignEntry(entry, result.Report)) {
                TArticleSource source;
                source.File = std::move(article.Where);
                source.Text = std::move(article.Text);
                source.Segments.push_back({0, TSourcePosition{1, 1}});
                articles.push_back(std::move(source));
            }
            ++result.Entries;
            // Each file counts as an equal share whatever its size: halfway through the second of
            // two files the part is (1 + 0.5) / 2 = 0.75.
            if (progress)
                progress(result.Entries, (static_cast<double>(i) + entry.Progress) / files.size());
        };
        const TForeignDictionary read = ReadForeign(main, fileFormat, sink);
        // The title and description stay those of the first file, even when they are empty; the
        // abbreviations below are appended from each file in turn, repeats included.
        if (i == 0) {
            result.About.Title = read.Title;
            result.About.Info = read.Info;
        }
        for (const TForeignAbbreviation& row : read.Abbreviations)
            result.About.Abbreviations.push_back({row.Abbreviation, row.Explanation});
    }
    if (articles.empty()) {
        std::string names;
        for (const std::string& file : files) names += (names.empty() ? "" : ", ") + file;
        throw TImportError("В словаре нет ни одной статьи: " + names);
    }
    try {
        result.Compiled = CompileArticleSources(articles, nullptr);
    } catch (const TSourceError& e) {
        // The conversion writes only what the compiler takes: this is ours.
        throw TImportError(std::string("Статья не переводится в формат словаря: ") + e.what());
    }
    return result;
}

void WriteImportedDictionary(const std::string& folder, TImportedDictionary dictionary) {
    std::error_code error;
    // A folder that is already there is no error, so a dictionary can be written over an older
    // one.
    std::filesystem::create_directories(folder, error);
    if (error) throw TException("Не могу создать папку " + folder + ": " + error.message());
    // Only the articles are moved out. The words and the description are other members, so the
    // order in which the arguments are evaluated does not matter.
    WriteDictionaryFolder(folder, BuildDictionaryImage(std::move(dictionary.Compiled.Articles)),
                          dictionary.Compiled.Words,
                          {{kDictionaryAboutName, FormatDictionaryAbout(dictionary.About)}});
}
