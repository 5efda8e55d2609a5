/*
 * Wraps one dlopen handle: both ways of opening drop the previous handle first, and Symbol looks
 * names up in whatever is held.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>
#include <sys/stat.h>

bool TSharedLibrary::Open(const std::string& path, std::string& error) {
    Close();
    // RTLD_NOW resolves the library's undefined symbols here, so an unresolvable one fails the
    // open rather than a later call.
    FHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (FHandle == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? why : "";
        return false;
    }
    return true;
}

TLibraryOpen TSharedLibrary::OpenPlugin(const std::string& path, std::string& error) {
    // Closing comes before the stat, so Missing also leaves no library held.
    Close();
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return TLibraryOpen::Missing;
    return Open(path, error) ? TLibraryOpen::Opened : TLibraryOpen::Failed;
}

void* TSharedLibrary::Symbol(const char* name) const {
    return FHandle != nullptr ? dlsym(FHandle, name) : nullptr;
}

void TSharedLibrary::Close() {
    if (FHandle != nullptr) dlclose(FHandle);
    FHandle = nullptr;
}
