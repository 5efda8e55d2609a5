// The calendar's data loader on any file: the input stands as each record
// file and as a month file of a data folder, and the loaded records and
// sections are read.

#include "calendar/core/LoadBases.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string folder;
    for (const char* name : {"Relocatable.DAT", "Relocatable1.DAT", "Weekdays.DAT", "Weekdays1.DAT",
                             "Special.DAT", "SpecWeekDays.DAT", "January.DAT"}) {
        const std::string path = InputFile(data, size, name);
        folder = path.substr(0, path.rfind('/'));
    }
    try {
        TCalendarBases bases;
        bases.loadDataFiles(folder);
        for (int day = 1; day <= 31; ++day)
            (void)bases.ReadSection("January.DAT", std::to_string(day));
    } catch (const TException&) {
    }
    return 0;
}
