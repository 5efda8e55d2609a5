#include "calendar/core/LoadBases.h"

#include <algorithm>

namespace {

constexpr const char* kParagraph = "\\par\r\n";
constexpr const char* kBlankPrefix = "\\f1    \\f0  ";

// The month files, January first (February by the length of the year).
constexpr std::array<const char*, 12> kMonthFiles = {
    "January.DAT",   "February28.DAT", "March.DAT",    "April.DAT",
    "May.DAT",       "June.DAT",       "July.DAT",     "August.DAT",
    "September.DAT", "October.DAT",    "November.DAT", "December.DAT"};

}  // namespace

std::string ConvertTextLine(const std::string& value) {
    static const std::pair<const char*, const char*> kMarkers[] = {
        {"{1}", "\\f1 (+)\\f0  "}, {"{2}", "\\f1  +)\\f0  "},    {"{3}", "\\f1  + \\f0  "},
        {"{5}", "\\f1  c \\f0  "}, {"{6}", "\\f1  \xF8 \\f0  "},  // ш in Windows-1251
    };
    for (const auto& [marker, prefix] : kMarkers) {
        if (value.rfind(marker, 0) == 0) {
            std::string rest = value.substr(3);
            rest.erase(0, rest.find_first_not_of(' '));
            return prefix + rest + kParagraph;
        }
    }
    return std::string("\\f1  \xB7 \\f0  ") + value + kParagraph;  // a middle dot
}

std::string NoteLine(const std::string& value) {
    return kBlankPrefix + value + kParagraph;
}

std::string monthFileFor(int oldMonth, int oldYearLength) {
    if (oldMonth == 2) return oldYearLength == 366 ? "February29.DAT" : "February28.DAT";
    return kMonthFiles[static_cast<std::size_t>(std::clamp(oldMonth, 1, 12) - 1)];
}

void TCalendarBases::loadDataFiles(const std::string& folder) {
    FFolder = folder;
    FMonthFiles.clear();
    FFilesFound = 0;
    loadRecords("Relocatable.DAT", EasterTexts, false);
    loadRecords("Relocatable1.DAT", WeekdayRuleTexts, false);
    loadRecords("Weekdays.DAT", EasterDayNames, true);
    loadRecords("Weekdays1.DAT", WeekdayRuleNames, true);
    loadRecords("SpecWeekDays.DAT", SpecialDayNames, true);
    loadRecords("Special.DAT", SpecialTexts, false);
    for (const char* name : kMonthFiles) {
        if (std::optional<TIniFile> file = TIniFile::Load(FFolder + "/" + name)) {
            FMonthFiles.emplace(name, std::move(*file));
            ++FFilesFound;
        }
    }
    if (std::optional<TIniFile> file = TIniFile::Load(FFolder + "/February29.DAT")) {
        FMonthFiles.emplace("February29.DAT", std::move(*file));
        ++FFilesFound;
    }
}

void TCalendarBases::loadRecords(const std::string& fileName, std::vector<TMovableRecord>& table,
                                 bool names) {
    table.clear();
    const std::optional<TIniFile> file = TIniFile::Load(FFolder + "/" + fileName);
    if (!file) return;
    ++FFilesFound;
    const int count = file->RecordCount();
    for (int k = 1; k <= count; ++k) {
        TMovableRecord record;
        for (const auto& [key, value] : file->Section(std::to_string(k))->Entries()) {
            if (key == "red")
                record.Red = record.Red || !value.empty();
            else if (key == "days")
                record.Days = LeadingNumber(value);
            else if (key == "day")
                record.Day = LeadingNumber(value);
            else if (key == "month")
                record.Month = LeadingNumber(value);
            else if (key == "weekday")
                record.Weekday = LeadingNumber(value);
            else if (names && key == "0")
                record.Name = value;
            else if (names)
                continue;
            else if (key == "0")
                record.Slots.Group0 += ConvertTextLine(value);
            else if (key == "11")
                record.Slots.Before1 += ConvertTextLine(value);
            else if (key == "19")
                record.Slots.After1 += ConvertTextLine(value);
            else if (key == "21")
                record.Slots.Before2 += ConvertTextLine(value);
            else if (key == "29")
                record.Slots.After2 += ConvertTextLine(value);
            else if (key == "31")
                record.Slots.Before3 += ConvertTextLine(value);
            else if (key == "39")
                record.Slots.After3 += ConvertTextLine(value);
            else if (key == "4")
                record.Slots.Notes += NoteLine(value);
        }
        table.push_back(std::move(record));
    }
}

const TIniSection* TCalendarBases::ReadSection(const std::string& file,
                                               const std::string& section) const {
    const auto it = FMonthFiles.find(file);
    return it != FMonthFiles.end() ? it->second.Section(section) : nullptr;
}
