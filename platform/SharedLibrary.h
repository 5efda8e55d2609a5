#pragma once
// A plug-in library loaded by path (the stand-in for LoadLibrary and
// GetProcAddress): extend.so, letterport.so.

#include <string>

class TSharedLibrary {
public:
    TSharedLibrary() = default;
    ~TSharedLibrary() { Close(); }
    TSharedLibrary(const TSharedLibrary&) = delete;
    TSharedLibrary& operator=(const TSharedLibrary&) = delete;

    // Loads `path`; false with the system's reason in `error` when it cannot.
    bool Open(const std::string& path, std::string& error);
    // The address of the export `name`, or nullptr.
    void* Symbol(const char* name) const;
    void Close();
    bool IsOpen() const { return FHandle != nullptr; }

private:
    void* FHandle = nullptr;
};
