/*
 * Keeps settings in a registry export text file and edits it line by line. Parse splits the text
 * into sections of items that hold their lines as written, and Format joins them again, so lines
 * that no change touches keep their text. Reads look values up in the parsed document. A change is
 * applied to that document at once and also kept in a list; Save takes a lock, parses the file
 * afresh, replays the list on it and replaces the file, so the list must stay in step with the
 * unsaved edits.
 */
#include "platform/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/WholeFile.h"

namespace {

constexpr const char* kRoot = "HKEY_CURRENT_USER\\";

// Changes ASCII letters only, so the bytes of UTF-8 letters pass through and the length stays the
// same; Parse relies on that when it cuts the root off a path by its length.
std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return s;
}

// Parse splits the file at line breaks before it looks at quotes, so a raw break inside a string
// would cut the value in two; it is written as two characters instead.
std::string Escape(const std::string& s) {
    std::string out;
    for (const char c : s) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            if (c == '\\' || c == '"') out.push_back('\\');
            out.push_back(c);
        }
    }
    return out;
}

// Reads a quoted string starting at text[pos] == '"'; advances past it.
std::optional<std::string> Unquote(const std::string& text, std::size_t& pos) {
    // On success pos stands just after the closing quote, so the caller can check what follows:
    // Parse wants '=' there, ReadString the end of the data.
    if (pos >= text.size() || text[pos] != '"') return std::nullopt;
    std::string out;
    for (++pos; pos < text.size(); ++pos) {
        // The character after a backslash is taken here, so an escaped quote does not end the
        // string.
        if (text[pos] == '\\' && pos + 1 < text.size()) {
            const char escaped = text[++pos];
            out.push_back(escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped);
        } else if (text[pos] == '"') {
            ++pos;
            return out;
        } else {
            out.push_back(text[pos]);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string TSettingsStore::DefaultFileName() {
    // A variable that is set but empty counts as unset.
    if (const char* file = std::getenv("QUELL_REGISTRY"); file != nullptr && *file != '\0')
        return file;
    std::string base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr) {
        base = std::string(home) + "/.config";
    } else {
        base = ".";
    }
    return base + "/Quell/registry.reg";
}

TSettingsStore::TSettingsStore(std::string fileName)
    : FFileName(fileName.empty() ? DefaultFileName() : std::move(fileName)) {
    Reload();
}

void TSettingsStore::Reload() {
    FDocument = Parse(ReadWholeFile(FFileName).value_or(""));
    // Unsaved changes live in the document and in this list, so both are dropped together; a list
    // left behind would bring them back at the next Save.
    FChanges.clear();
}

// Each line of the text lands in one item of one section, understood or not. Only values under the
// current user's keys get a name and data; the rest are carried along as plain lines.
TSettingsStore::TDocument TSettingsStore::Parse(const std::string& text) {
    TDocument document;
    document.Sections.emplace_back();  // the lines before the first key
    if (text.empty()) {
        // An empty file starts with the header and a blank line, and Regedit keeps its default of
        // true, so Save treats a new file as a good one.
        document.Sections.back().Items = {{{"REGEDIT4"}, false, {}}, {{""}, false, {}}};
        document.FinalLineEnd = true;
        return document;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            // The first line decides the line end that Format uses for the whole document.
            if (lines.empty()) document.LineEnd = "\r\n";
        }
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The line end of the last line is kept apart, so that lines added at
    // the end stand before it.
    document.FinalLineEnd = text.back() == '\n';
    std::string first = lines.front();
    // The byte order mark is taken off this copy alone; the line itself keeps it and is written
    // back with it.
    if (first.rfind("\xEF\xBB\xBF", 0) == 0) first.erase(0, 3);
    document.Regedit = first == "REGEDIT4" || first == "Windows Registry Editor Version 5.00";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A line starting with '[' opens a new section even when it is malformed or belongs to
        // another hive. Ours then stays false, so the values below it are not credited to the key
        // before.
        if (!line.empty() && line.front() == '[') {
            TSection section;
            section.Items.push_back({{line}, false, {}});
            const std::string lowerRoot = Lower(kRoot);
            if (line.size() >= 2 && line.back() == ']') {
                std::string path = line.substr(1, line.size() - 2);
                // A deletion line such as [-HKEY_CURRENT_USER\Software\Old] has '-' before the
                // root, fails this test and is kept as plain text.
                if (Lower(path).rfind(lowerRoot, 0) == 0) {
                    section.Ours = true;
                    section.Path = path.substr(lowerRoot.size());
                }
            }
            document.Sections.push_back(std::move(section));
            continue;
        }
        TItem item;
        item.Lines.push_back(line);
        // A value whose data go on over lines ending in '\' (hex values).
        while (!item.Lines.back().empty() && item.Lines.back().back() == '\\' &&
               i + 1 < lines.size())
            item.Lines.push_back(lines[++i]);
        if (document.Sections.back().Ours && !line.empty() && line[0] == '"') {
            std::size_t pos = 0;
            const auto name = Unquote(line, pos);
            if (name && pos < line.size() && line[pos] == '=') {
                item.IsValue = true;
                // Data holds the text of the first line only; continuation lines are in Lines,
                // which is what Format writes.
                item.Value = {*name, line.substr(pos + 1)};
            }
        }
        document.Sections.back().Items.push_back(std::move(item));
    }
    return document;
}

std::string TSettingsStore::Format(const TDocument& document) {
    std::string out;
    bool firstLine = true;
    for (const TSection& section : document.Sections) {
        for (const TItem& item : section.Items) {
            for (const std::string& line : item.Lines) {
                // The line end goes before each line but the first, so the end of the last line
                // depends on FinalLineEnd alone and a file without one comes back without one.
                if (!firstLine) out += document.LineEnd;
                out += line;
                firstLine = false;
            }
        }
    }
    if (document.FinalLineEnd) out += document.LineEnd;
    return out;
}

// The pointer leads into FDocument and holds only until the next change, Reload or Save.
const TSettingsStore::TValue* TSettingsStore::FindValue(const std::string& key,
                                                        const std::string& name) const {
    // A value given twice counts as it was given last, as on import.
    const TValue* found = nullptr;
    for (const TSection& section : FDocument.Sections) {
        // A key may have several sections in the file, so the search goes on through all of them.
        if (!section.Ours || Lower(section.Path) != Lower(key)) continue;
        for (const TItem& item : section.Items) {
            if (item.IsValue && Lower(item.Value.Name) == Lower(name)) found = &item.Value;
        }
    }
    return found;
}

// Works on whichever document it is given: the one in memory when a change is made, and the
// freshly read one during Save. The outcome must depend only on the document and the change, since
// Save replays the same changes on a file that may differ by then.
void TSettingsStore::Apply(TDocument& document, const TChange& change) {
    const std::string path = Lower(change.Key);
    TSection* last = nullptr;
    for (TSection& section : document.Sections) {
        // With several sections for one key, a new value goes into the last of them.
        if (section.Ours && Lower(section.Path) == path) last = &section;
    }
    if (last == nullptr) {
        // Deleting from a key that is not there must not create it.
        if (change.Kind == TChangeKind::Delete) return;
        // A new key at the end, after a blank line, as regedit writes them.
        TSection& tail = document.Sections.back();
        const bool endsBlank = !tail.Items.empty() && tail.Items.back().Lines.back().empty();
        // The blank line also shields the new key: if the file's last line ends in '\', the next
        // Parse takes the blank line as its continuation and not the key line.
        if (!endsBlank) tail.Items.push_back({{""}, false, {}});
        TSection section;
        section.Ours = true;
        section.Path = change.Key;
        section.Items.push_back({{"[" + std::string(kRoot) + change.Key + "]"}, false, {}});
        section.Items.push_back({{""}, false, {}});
        document.FinalLineEnd = true;
        document.Sections.push_back(std::move(section));
        // Taken after push_back, which may move the sections and leave tail pointing at nothing.
        last = &document.Sections.back();
    }
    if (change.Kind == TChangeKind::CreateKey) return;
    const std::string name = Lower(change.Name);
    // Every occurrence of the value changes (the later one is the one read).
    bool found = false;
    for (TSection& section : document.Sections) {
        if (!section.Ours || Lower(section.Path) != path) continue;
        auto& items = section.Items;
        for (auto it = items.begin(); it != items.end();) {
            if (!it->IsValue || Lower(it->Value.Name) != name) {
                ++it;
                continue;
            }
            found = true;
            if (change.Kind == TChangeKind::Delete) {
                // erase answers the item after the removed one, so the iterator is not stepped
                // again.
                it = items.erase(it);
                continue;
            }
            it->Value.Data = change.Data;
            // The name keeps the spelling the file has. All lines of the item are replaced by one,
            // so the continuation lines of an old hex value go with it.
            it->Lines = {"\"" + Escape(it->Value.Name) + "\"=" + change.Data};
            ++it;
        }
    }
    if (found || change.Kind == TChangeKind::Delete) return;
    // A new value after the key's last value or key line, before blank and
    // other trailing lines. A last line of the file that ends in '\' would
    // take the next line in as its continuation: the value goes before it.
    auto& items = last->Items;
    std::size_t at = items.size();
    const auto trailing = [](const TItem& item) {
        const std::string& line = item.Lines.back();
        return (!item.IsValue && item.Lines.size() == 1 && line.empty()) ||
               (!line.empty() && line.back() == '\\');
    };
    while (at > 1 && trailing(items[at - 1])) --at;
    TItem item;
    item.IsValue = true;
    item.Value = {change.Name, change.Data};
    item.Lines = {"\"" + Escape(change.Name) + "\"=" + change.Data};
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
}

void TSettingsStore::Change(TChange change) {
    // Applied before the move below, which empties the change.
    Apply(FDocument, change);
    FChanges.push_back(std::move(change));
}

bool TSettingsStore::KeyExists(const std::string& key) const {
    return std::any_of(FDocument.Sections.begin(), FDocument.Sections.end(),
                       [&](const TSection& s) { return s.Ours && Lower(s.Path) == Lower(key); });
}

std::optional<std::string> TSettingsStore::ReadString(const std::string& key,
                                                      const std::string& name) const {
    const TValue* value = FindValue(key, name);
    if (value == nullptr) return std::nullopt;
    std::size_t pos = 0;
    auto text = Unquote(value->Data, pos);
    // The closing quote must end the data; a string with anything after it, or a dword, gives no
    // text.
    if (text && pos == value->Data.size()) return text;
    return std::nullopt;
}

std::optional<std::uint32_t> TSettingsStore::ReadNumber(const std::string& key,
                                                        const std::string& name) const {
    const TValue* found = FindValue(key, name);
    if (found == nullptr) return std::nullopt;
    const TValue& value = *found;
    const std::string prefix = "dword:";
    // Exactly eight digits must follow the prefix, which may be in any case: dword:12 is refused,
    // not read as a short number.
    if (Lower(value.Data).rfind(prefix, 0) != 0 || value.Data.size() != prefix.size() + 8)
        return std::nullopt;
    std::uint32_t number = 0;
    for (std::size_t i = prefix.size(); i < value.Data.size(); ++i) {
        const char c = value.Data[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // Four bits a digit, so eight digits fill the 32 bits without losing any: 0000000A gives
        // 10.
        number = number << 4 | static_cast<std::uint32_t>(digit);
    }
    return number;
}

void TSettingsStore::CreateKey(const std::string& key) {
    Change({TChangeKind::CreateKey, key, {}, {}});
}

void TSettingsStore::WriteString(const std::string& key, const std::string& name,
                                 const std::string& value) {
    Change({TChangeKind::Write, key, name, "\"" + Escape(value) + "\""});
}

void TSettingsStore::WriteNumber(const std::string& key, const std::string& name,
                                 std::uint32_t value) {
    char buffer[16];
    // 20 becomes dword:00000014. Prefix, digits and the closing zero take 15 of the 16 bytes,
    // whatever the value.
    std::snprintf(buffer, sizeof buffer, "dword:%08x", value);
    Change({TChangeKind::Write, key, name, buffer});
}

void TSettingsStore::DeleteValue(const std::string& key, const std::string& name) {
    Change({TChangeKind::Delete, key, name, {}});
}

bool TSettingsStore::Save() {
    FNotice.clear();
    namespace fs = std::filesystem;
    std::error_code error;
    // Through a symbolic link to the file it names, written in its folder
    // (its lock file too).
    const fs::path target = LinkTarget(FFileName);
    const std::string targetName = target.string();
    const fs::path folder = target.parent_path();
    // A failure is not checked here; it shows when the lock file cannot be opened in the missing
    // folder.
    if (!folder.empty()) fs::create_directories(folder, error);
    struct stat st {};
    // Replacing a file by a rename needs write permission on its folder, not on the file, so a
    // read-only file has to be noticed here. A file not there yet fails stat and goes on.
    if (::stat(targetName.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0) {
        FNotice = "Файл настроек только для чтения, настройки не сохранены: " + targetName;
        return false;
    }
    // The lock is on a file of its own because the settings file is replaced by a save: a lock on
    // it would stay with the old file while another program locked the new one.
    const int lock = ::open((targetName + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) {
        FNotice =
            "Не удалось сохранить настройки в файл " + targetName + ": " + std::strerror(errno);
        return false;
    }
    bool saved = false;
    // Waits for another program's save to end. The lock is held from reading the file to the
    // commit, so nobody can save in between and be overwritten.
    if (flock(lock, LOCK_EX) == 0) {
        // What other programs saved meanwhile, with our changes on top.
        const std::optional<std::string> text = ReadWholeFile(targetName);
        TDocument document = Parse(text.value_or(""));
        std::string keptAside;
        if (!document.Regedit) {
            // Not ours to read, never ours to lose: kept beside, untouched.
            keptAside = targetName + ".bad";
            // Takes the first free name, .bad, then .bad.1, .bad.2 and so on, so a file kept aside
            // earlier is not replaced.
            for (int n = 1; fs::exists(keptAside, error); ++n)
                keptAside = targetName + ".bad." + std::to_string(n);
            fs::rename(targetName, keptAside, error);
            if (error) {
                FNotice = "Файл настроек " + targetName +
                          " не в формате REGEDIT4, и его не удалось отложить: настройки не "
                          "сохранены";
                flock(lock, LOCK_UN);
                ::close(lock);
                return false;
            }
            document = Parse("");
        }
        // Replayed in the order they were made, so a later write or delete of the same value wins.
        for (const TChange& change : FChanges) Apply(document, change);
        try {
            TAtomicFileWriter file(targetName);
            file.Write(Format(document));
            file.Commit();
            // Reached only after the commit. If writing throws, the document and the list stay as
            // they were and a later Save can try the same changes again. The new document also
            // brings in what others saved.
            FDocument = std::move(document);
            FChanges.clear();
            saved = true;
            if (!keptAside.empty()) {
                FNotice = "Файл настроек " + targetName +
                          " был не в формате REGEDIT4; он сохранен как " + keptAside;
            }
        } catch (const TException& e) {
            FNotice = "Не удалось сохранить настройки в файл " + targetName + ": " + e.what();
        }
        flock(lock, LOCK_UN);
    }
    ::close(lock);
    return saved;
}
