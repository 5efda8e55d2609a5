/*
 * Keeps the names and sizes of a dictionary's files in a manifest and checks single files against
 * it. When the manifest is formatted, sizes supplied by the caller take precedence over those on
 * disk, so it can be made before the new files are in place. A check compares lengths, not
 * contents, and accepts a file when there is no manifest or the manifest does not list it.
 */
#include "dictionary/engine/ReleaseManifest.h"

#include <filesystem>
#include <sstream>

#include "dictionary/engine/ErrorBox.h"
#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/WholeFile.h"

namespace {

// Only these names are ever written to a manifest; sizes handed in for others, such as the word
// table, are ignored.
constexpr const char* kReleaseFiles[] = {"vorda", "vorda.dic", "vorda.idx", "vorda.idz"};

}  // namespace

std::optional<std::map<std::string, std::uint64_t>> ReadReleaseManifest(const std::string& folder) {
    const auto text = ReadWholeFile(folder + "/" + kReleaseManifestName);
    if (!text) return std::nullopt;
    std::map<std::string, std::uint64_t> sizes;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        try {
            std::size_t used = 0;
            const std::string digits = line.substr(tab + 1);
            const std::uint64_t size = std::stoull(digits, &used);
            // The number must fill the rest of the line: for "120x" conversion stops after 3 of 4
            // characters and the line is skipped. If a name occurs twice, the later size wins.
            if (used == digits.size()) sizes[line.substr(0, tab)] = size;
        } catch (const std::exception&) {
            // not a size: skipped
        }
    }
    return sizes;
}

std::string FormatReleaseManifest(const std::string& folder,
                                  const std::map<std::string, std::uint64_t>& coming) {
    std::string text = "# Vorda: the sizes of the installed files, for the start-up check\n";
    for (const char* name : kReleaseFiles) {
        if (const auto size = coming.find(name); size != coming.end()) {
            text += std::string(name) + "\t" + std::to_string(size->second) + "\n";
            continue;
        }
        // With an error code the file system calls do not throw; a file that is absent or cannot
        // be measured is left out of the text.
        std::error_code error;
        const std::string path = folder + "/" + name;
        if (!std::filesystem::is_regular_file(path, error)) continue;
        const auto size = std::filesystem::file_size(path, error);
        if (!error) text += std::string(name) + "\t" + std::to_string(size) + "\n";
    }
    return text;
}

// Takes the sizes from the folder as it stands, so the files must be complete before this is
// called.
void WriteReleaseManifest(const std::string& folder) {
    TAtomicFileWriter file(folder + "/" + kReleaseManifestName);
    file.Write(FormatReleaseManifest(folder));
    file.Commit();
}

void CheckInstalledFile(const std::string& path, IErrorBox* box) {
    const std::filesystem::path file(path);
    std::error_code error;
    const bool present = std::filesystem::is_regular_file(file, error);
    const auto size = present ? std::filesystem::file_size(file, error) : 0;
    // A file that exists but whose size cannot be read is treated as missing too.
    if (!present || error) {
        if (box)
            box->ErrorBox("Отсутствует обязательный файл: " + path +
                          "\r\n\r\nЦелесообразно полностью переустановить словарь.");
        throw TException("Отсутствует файл: " + path);
    }
    const auto manifest = ReadReleaseManifest(file.parent_path().string());
    if (!manifest) return;
    const auto expected = manifest->find(file.filename().string());
    if (expected == manifest->end() || expected->second == size) return;
    // The box is optional and only informs the user; the exception is thrown with or without it,
    // so the caller cannot miss the mismatch.
    if (box)
        box->ErrorBox("Обнаружено изменение файла: " + path +
                      "\r\n\r\nЭто может случиться, например, по следующим причинам: повреждение "
                      "файла на диске, смешение файлов из различных версий словаря, заражение "
                      "вирусом.\r\n\r\nЦелесообразно полностью переустановить словарь.");
    throw TException("Обнаружено изменение файла: " + path);
}
