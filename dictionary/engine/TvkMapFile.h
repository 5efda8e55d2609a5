#pragma once
// A file mapped into memory as a whole: the dictionary and its index are
// read straight from the mapping, never copied.

#include <cstdint>
#include <string>

// How Open treats a file that exists or does not (the Windows dispositions).
enum class TCreationDisposition {
    CreateNew,
    CreateAlways,
    OpenExisting,
    OpenAlways,
    TruncateExisting
};

class TTvkMapFile {
public:
    TTvkMapFile() = default;
    virtual ~TTvkMapFile();
    TTvkMapFile(const TTvkMapFile&) = delete;
    TTvkMapFile& operator=(const TTvkMapFile&) = delete;

    // Opens and maps `fileName` unless a file is already open. A file that
    // cannot be opened at all leaves the object closed without failing (the
    // caller finds out from Memory()); an empty file is open with Size() 0
    // and no mapping. Throws TException("Не могу открыть файл <name>. <why>")
    // when the file opens but cannot be mapped.
    void Open(const std::string& fileName, bool readOnly, TCreationDisposition disposition);

    // Unmaps and closes; flushes first when Modified() was set. Harmless on a
    // closed object.
    virtual void Close();

    // Resizes a writable file to `newSize` bytes and maps it again; does
    // nothing on a read-only file.
    void SetSize(std::uint32_t newSize);

    bool IsOpen() const { return FFileHandle >= 0; }
    const unsigned char* Memory() const { return FMemory; }
    unsigned char* WritableMemory() { return FReadOnly ? nullptr : FMemory; }
    const std::string& FileName() const { return FFileName; }
    std::uint32_t Size() const { return FSize; }
    bool ReadOnly() const { return FReadOnly; }
    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }

private:
    void Map();
    void Unmap();

    int FFileHandle = -1;
    unsigned char* FMemory = nullptr;
    std::string FFileName;
    std::uint32_t FSize = 0;
    bool FReadOnly = true;
    bool FModified = false;
};
