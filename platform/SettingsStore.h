#pragma once
// The settings store: our stand-in for the current user's registry. One
// text file per user in the REGEDIT4 format, as regedit exports it:
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Quell\Vorda\Preference]
//   "TextFontSize"=dword:00000014
//   "CurrentNoteFile"="my notes"
//
// Strings are UTF-8 with '\' and '"' escaped by a backslash; numbers are
// 32-bit, eight hexadecimal digits. A line break in a string is written as
// \n (\r for a carriage return), so that reading gives the value back
// exactly. Key and value names compare without regard to ASCII case, as the
// registry's do.
// Format: doc/settings_format.md
//
// A save changes only the lines of the values it writes or deletes: every
// other line (comments, default values, deletion lines, hex values with
// their continuation lines, keys of other hives, lines it does not
// understand) stays as it was, with the file's own line ends. A key line
// without its closing ']' starts a section of its own that no value is read
// from or written into. A file that is not a REGEDIT4 export at all (a
// UTF-16 export, garbage; a first line "Windows Registry Editor Version
// 5.00" counts as REGEDIT4) is never written over: the save keeps it as
// "<name>.bad" and says so in Notice(). Reading does not look at it.
//
// The file is $QUELL_REGISTRY when that is set, else
// $XDG_CONFIG_HOME/Quell/registry.reg (~/.config when XDG_CONFIG_HOME is
// unset). A save takes a lock (the file's name + ".lock"), reads the file
// again, applies this object's changes to what it finds and replaces the
// file atomically: two programs saving at the same moment lose none of each
// other's values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TSettingsStore {
public:
    // A store on `fileName`, or on the user's file when it is empty. Reads it.
    explicit TSettingsStore(std::string fileName = std::string());

    // The user's settings file (see above).
    static std::string DefaultFileName();
    const std::string& FileName() const { return FFileName; }

    // Reads the file again, dropping changes not yet saved. A missing or
    // unreadable file reads as empty.
    void Reload();

    // Keys are paths below HKEY_CURRENT_USER, e.g. "Software\Quell\Vorda".
    bool KeyExists(const std::string& key) const;
    // The value when it exists with that type.
    std::optional<std::string> ReadString(const std::string& key, const std::string& name) const;
    std::optional<std::uint32_t> ReadNumber(const std::string& key, const std::string& name) const;

    // Changes take effect in this object at once and in the file at Save.
    void CreateKey(const std::string& key);
    void WriteString(const std::string& key, const std::string& name, const std::string& value);
    void WriteNumber(const std::string& key, const std::string& name, std::uint32_t value);
    void DeleteValue(const std::string& key, const std::string& name);

    // Writes the changes made since the last Reload or Save. Answers false
    // when the file could not be written (nothing is lost on disk then);
    // Notice() says why.
    bool Save();

    // What the last Save has to tell the user (a refused or failed save, a
    // damaged file kept aside), naming the file; empty when all went well.
    const std::string& Notice() const { return FNotice; }

private:
    struct TValue {
        std::string Name;  // as written
        std::string Data;  // the text after '=' as the file holds it
    };
    enum class TChangeKind { CreateKey, Write, Delete };
    struct TChange {
        TChangeKind Kind;
        std::string Key;
        std::string Name;
        std::string Data;
    };

    // One line of the file, or a value with its continuation lines.
    struct TItem {
        std::vector<std::string> Lines;  // as written, without line ends
        bool IsValue = false;
        TValue Value;
    };
    // The lines before the first key, or one key line and the lines after it.
    struct TSection {
        bool Ours = false;         // a well-formed [HKEY_CURRENT_USER\...] key
        std::string Path;          // below HKEY_CURRENT_USER, as written
        std::vector<TItem> Items;  // the key line itself first
    };
    struct TDocument {
        bool Regedit = true;  // a REGEDIT4 export (or empty)
        std::string LineEnd = "\n";
        bool FinalLineEnd = false;  // the last line ends with LineEnd
        std::vector<TSection> Sections;
    };

    static TDocument Parse(const std::string& text);
    static std::string Format(const TDocument& document);
    static void Apply(TDocument& document, const TChange& change);
    // The value `name` of `key`, or nullptr.
    const TValue* FindValue(const std::string& key, const std::string& name) const;
    void Change(TChange change);

    std::string FFileName;
    TDocument FDocument;
    std::vector<TChange> FChanges;
    std::string FNotice;
};
