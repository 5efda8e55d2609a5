/*
 * Helpers for tests, two of them guards that act in the constructor and undo it in the destructor:
 * a temporary folder and a changed environment variable. The others convert text and capture a
 * program's output.
 */
#include "testsupport/TestSupport.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/CodePage.h"
#include "platform/WholeFile.h"

TTempFolder::TTempFolder() {
    // temp_directory_path() honours $TMPDIR.
    std::string pattern = (std::filesystem::temp_directory_path() / "quell-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    FPath = pattern;
}

TTempFolder::~TTempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

std::string TTempFolder::Write(const std::string& name, const std::string& bytes) const {
    const std::string path = File(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open is caught here too, as writing to such a stream leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + path);
    return path;
}

std::string TTempFolder::Read(const std::string& name) const {
    // A missing file and an empty one give the same answer.
    return ReadWholeFile(File(name)).value_or("");
}

TScopedEnv::TScopedEnv(std::string name, const std::optional<std::string>& value)
    : FName(std::move(name)) {
    // The old value is copied at once, because setenv or unsetenv may invalidate the pointer.
    if (const char* old = std::getenv(FName.c_str())) FOld = old;
    if (value)
        setenv(FName.c_str(), value->c_str(), 1);
    else
        unsetenv(FName.c_str());
}

TScopedEnv::~TScopedEnv() {
    if (FOld)
        setenv(FName.c_str(), FOld->c_str(), 1);
    else
        unsetenv(FName.c_str());
}

std::string Cp(std::string_view utf8) {
    return Utf8ToWindows1251(utf8);
}

TCliResult RunCapturing(const std::function<int(std::ostream& out, std::ostream& err)>& run) {
    std::ostringstream out, err;
    const int status = run(out, err);
    return {status, out.str(), err.str()};
}
