#pragma once
// What every test folder needs: temporary folders under the system's
// temporary folder ($TMPDIR), environment variables put back as they were,
// program texts in Windows-1251, and the terminal programs run in-process.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// A fresh folder under $TMPDIR (or /tmp), removed with everything in it when
// the object goes.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::string& Path() const { return FPath; }
    // Path of `name` inside the folder.
    std::string File(const std::string& name) const { return FPath + "/" + name; }

    // Writes `bytes` as the file `name` (folders must exist) and answers its
    // path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The bytes of the file `name` ("" when it is missing).
    std::string Read(const std::string& name) const;

private:
    std::string FPath;
};

// Sets (or, with nothing, removes) an environment variable for the life of
// the object, then puts back what was there.
class TScopedEnv {
public:
    TScopedEnv(std::string name, const std::optional<std::string>& value);
    ~TScopedEnv();
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    std::string FName;
    std::optional<std::string> FOld;
};

// A text of the program (UTF-8) as the Windows-1251 bytes the data hold.
std::string Cp(std::string_view utf8);

// What a terminal program answered: its exit status and both streams.
struct TCliResult {
    int Status = 0;
    std::string Out;
    std::string Err;
};
// Runs a terminal front end's entry on two string streams.
TCliResult RunCapturing(const std::function<int(std::ostream& out, std::ostream& err)>& run);
