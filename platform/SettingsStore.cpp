#include "platform/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/WholeFile.h"

namespace {

constexpr const char* kRoot = "HKEY_CURRENT_USER\\";

std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return s;
}

std::string Escape(const std::string& s) {
    std::string out;
    for (const char c : s) {
        if (c == '\\' || c == '"') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

// Reads a quoted string starting at text[pos] == '"'; advances past it.
std::optional<std::string> Unquote(const std::string& text, std::size_t& pos) {
    if (pos >= text.size() || text[pos] != '"') return std::nullopt;
    std::string out;
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] == '\\' && pos + 1 < text.size()) {
            out.push_back(text[++pos]);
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
    FKeys = Parse(ReadWholeFile(FFileName).value_or(""));
    FChanges.clear();
}

std::map<std::string, TSettingsStore::TKey> TSettingsStore::Parse(const std::string& text) {
    std::map<std::string, TKey> keys;
    TKey* current = nullptr;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            std::string path = line.substr(1, line.size() - 2);
            if (Lower(path).rfind(Lower(kRoot), 0) != 0) {
                current = nullptr;  // another hive: not ours
                continue;
            }
            path.erase(0, std::string(kRoot).size());
            TKey& key = keys[Lower(path)];
            key.Name = path;
            current = &key;
            continue;
        }
        if (current == nullptr || line.empty() || line[0] != '"') continue;
        std::size_t pos = 0;
        const auto name = Unquote(line, pos);
        if (!name || pos >= line.size() || line[pos] != '=') continue;
        current->Values.push_back({*name, line.substr(pos + 1)});
    }
    return keys;
}

std::string TSettingsStore::Format(const std::map<std::string, TKey>& keys) {
    std::string out = "REGEDIT4\n\n";
    for (const auto& [lower, key] : keys) {
        out += "[" + std::string(kRoot) + key.Name + "]\n";
        for (const TValue& value : key.Values)
            out += "\"" + Escape(value.Name) + "\"=" + value.Data + "\n";
        out += "\n";
    }
    return out;
}

void TSettingsStore::Apply(std::map<std::string, TKey>& keys, const TChange& change) {
    TKey& key = keys[Lower(change.Key)];
    if (key.Name.empty()) key.Name = change.Key;
    if (change.Kind == TChangeKind::CreateKey) return;
    const std::string lowerName = Lower(change.Name);
    for (auto it = key.Values.begin(); it != key.Values.end(); ++it) {
        if (Lower(it->Name) != lowerName) continue;
        if (change.Kind == TChangeKind::Delete) {
            key.Values.erase(it);
        } else {
            it->Data = change.Data;
        }
        return;
    }
    if (change.Kind == TChangeKind::Write) key.Values.push_back({change.Name, change.Data});
}

void TSettingsStore::Change(TChange change) {
    Apply(FKeys, change);
    FChanges.push_back(std::move(change));
}

bool TSettingsStore::KeyExists(const std::string& key) const {
    return FKeys.count(Lower(key)) != 0;
}

std::optional<std::string> TSettingsStore::ReadString(const std::string& key,
                                                      const std::string& name) const {
    const auto it = FKeys.find(Lower(key));
    if (it == FKeys.end()) return std::nullopt;
    for (const TValue& value : it->second.Values) {
        if (Lower(value.Name) != Lower(name)) continue;
        std::size_t pos = 0;
        auto text = Unquote(value.Data, pos);
        if (text && pos == value.Data.size()) return text;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> TSettingsStore::ReadNumber(const std::string& key,
                                                        const std::string& name) const {
    const auto it = FKeys.find(Lower(key));
    if (it == FKeys.end()) return std::nullopt;
    for (const TValue& value : it->second.Values) {
        if (Lower(value.Name) != Lower(name)) continue;
        const std::string prefix = "dword:";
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
            number = number << 4 | static_cast<std::uint32_t>(digit);
        }
        return number;
    }
    return std::nullopt;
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
    std::snprintf(buffer, sizeof buffer, "dword:%08x", value);
    Change({TChangeKind::Write, key, name, buffer});
}

void TSettingsStore::DeleteValue(const std::string& key, const std::string& name) {
    Change({TChangeKind::Delete, key, name, {}});
}

bool TSettingsStore::Save() {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::path(FFileName).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    const int lock = ::open((FFileName + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) return false;
    bool saved = false;
    if (flock(lock, LOCK_EX) == 0) {
        // What other programs saved meanwhile, with our changes on top.
        std::map<std::string, TKey> keys = Parse(ReadWholeFile(FFileName).value_or(""));
        for (const TChange& change : FChanges) Apply(keys, change);
        try {
            TAtomicFileWriter file(FFileName);
            file.Write(Format(keys));
            file.Commit();
            FKeys = std::move(keys);
            FChanges.clear();
            saved = true;
        } catch (const TException&) {
        }
        flock(lock, LOCK_UN);
    }
    ::close(lock);
    return saved;
}
