#pragma once
// A plug-in library loaded by path (the stand-in for LoadLibrary and
// GetProcAddress): extend.so, letterport.so.

#include <string>

// How opening a plug-in went.
enum class TLibraryOpen {
    Opened,
    Missing,  // no file at the path
    Failed,   // the file is there but the system would not load it
};

class TSharedLibrary {
public:
    TSharedLibrary() = default;
    ~TSharedLibrary() { Close(); }
    TSharedLibrary(const TSharedLibrary&) = delete;
    TSharedLibrary& operator=(const TSharedLibrary&) = delete;

    // Loads `path`; false with the system's reason in `error` when it cannot.
    bool Open(const std::string& path, std::string& error);
    // Loads the plug-in at `path`, telling a missing file from one that does
    // not load (the system's reason in `error`). The programs turn the two
    // into their own messages.
    TLibraryOpen OpenPlugin(const std::string& path, std::string& error);
    // The address of the export `name`, or nullptr.
    void* Symbol(const char* name) const;
    // The export `name` as a function of type `F`, or nullptr.
    template <typename F>
    F Function(const char* name) const {
        return reinterpret_cast<F>(Symbol(name));
    }
    void Close();
    bool IsOpen() const { return FHandle != nullptr; }

private:
    void* FHandle = nullptr;
};
