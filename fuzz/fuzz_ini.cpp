// The INI reader on any text: sections, values and numbers read back.

#include "fuzz/FuzzTarget.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TIniFile file = TIniFile::Parse(InputText(data, size));
    const int records = file.RecordCount();
    for (int n = 1; n <= records + 1; ++n) {
        if (const TIniSection* section = file.Section(std::to_string(n))) {
            for (const auto& [key, value] : section->Entries()) (void)section->Number(key);
        }
    }
    return 0;
}
