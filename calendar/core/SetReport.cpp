#include "calendar/core/SetReport.h"

#include <algorithm>

#include "calendar/core/CalendarSettings.h"
#include "calendar/core/FragmentSearch.h"
#include "platform/CodePage.h"
#include "richtext/RtfWriter.h"

namespace {

constexpr const char* kIndent = "\\f1    \\f0  ";
constexpr const char* kPar = "\\par\r\n";

std::string Rule() {
    return std::string(99, '.') + kPar;
}

// A text of the program (UTF-8) in the documents' Windows-1251.
std::string Cp(const std::string& utf8) {
    return Utf8ToWindows1251(utf8);
}

std::string GenitiveMonth(CalendarStyle style, int month) {
    return Cp(kMonthNamesGenitive[static_cast<std::size_t>(civilMonth(style, month) - 1)]);
}
std::string NominativeMonth(CalendarStyle style, int month) {
    return Cp(kMonthNames[static_cast<std::size_t>(civilMonth(style, month) - 1)]);
}
std::string Era(CalendarStyle style) {
    return Cp(kEraNames[StyleIndex(style)]);
}

// The fixed great feasts: old-style day, month and title.
struct TFixedFeast {
    int Day;
    int Month;
    const char* Title;
};
constexpr TFixedFeast kTwelveFixed[] = {
    {6, 1, "КРЕЩЕНИЕ ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА."},
    {2, 2, "СРЕТЕНИЕ ГОСПОДА НАШЕГО ИИСУСА ХРИСТА."},
    {25, 3, "БЛАГОВЕЩЕНИЕ ПРЕСВЯТОЙ БОГОРОДИЦЫ."},
    {6, 8, "ПРЕОБРАЖЕНИЕ ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА."},
    {15, 8, "УСПЕНИЕ ПРЕСВЯТОЙ ВЛАДЫЧИЦЫ НАШЕЙ БОГОРОДИЦЫ И ПРИСНОДЕВЫ МАРИИ."},
    {8, 9, "РОЖДЕСТВО ПРЕСВЯТОЙ ВЛАДЫЧИЦЫ НАШЕЙ БОГОРОДИЦЫ И ПРИСНОДЕВЫ МАРИИ."},
    {14, 9, "ВОЗДВИЖЕНИЕ ЧЕСТНОГО И ЖИВОТВОРЯЩЕГО КРЕСТА ГОСПОДНЯ."},
    {21, 11, "ВВЕДЕНИЕ ВО ХРАМ ПРЕСВЯТОЙ ВЛАДЫЧИЦЫ НАШЕЙ БОГОРОДИЦЫ И ПРИСНОДЕВЫ МАРИИ."},
    {25, 12, "РОЖДЕСТВО ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА."},
};
constexpr TFixedFeast kGreatFixed[] = {
    {1, 1, "ОБРЕЗАНИЕ ГОСПОДНЕ."},
    {24, 6, "РОЖДЕСТВО ЧЕСТНОГО СЛАВНОГО ПРОРОКА, ПРЕДТЕЧИ И КРЕСТИТЕЛЯ ГОСПОДНЯ ИОАННА."},
    {29, 6, "СЛАВНЫХ И ВСЕХВАЛЬНЫХ ПЕРВОВЕРХОВНЫХ АПОСТОЛОВ ПЕТРА И ПАВЛА."},
    {29, 8, "УСЕКНОВЕНИЕ ГЛАВЫ ПРОРОКА, ПРЕДТЕЧИ И КРЕСТИТЕЛЯ ГОСПОДНЯ ИОАННА."},
    {1, 10, "ПОКРОВ ПРЕСВЯТОЙ ВЛАДЫЧИЦЫ НАШЕЙ БОГОРОДИЦЫ И ПРИСНОДЕВЫ МАРИИ."},
};

// The marker ("{1}" ... "{6}") of the highest service rank among the texts
// of a day, as ConvertTextLine wrote their signs; "" when none has one.
std::string HighestRankMarker(const std::string& dayTexts) {
    for (const char* marker : {"{1}", "{2}", "{3}", "{5}", "{6}"}) {
        // The sign a marker gives, without the text after it.
        std::string sign = ConvertTextLine(marker);
        sign.erase(sign.size() - std::string("\\par\r\n").size());
        if (dayTexts.find(sign) != std::string::npos) return marker;
    }
    return {};
}

}  // namespace

TReportSettings ReportSettingsOf(const TCalendarSettings& settings) {
    TReportSettings report;
    report.FontName = settings.FontName;
    report.FontSize = settings.FontSize;
    report.Indiction = settings.ShowIndiction;
    report.AllStyles = settings.ShowAllStyles;
    return report;
}

void TReportBuilder::SetSettings(const TReportSettings& settings) {
    FSettings = settings;
    for (TCacheEntry& entry : FCache) entry.Style.reset();
}

std::string TReportBuilder::Header() const {
    TRtfHead head;
    head.Language = 1049;
    head.Fonts = {{"fswiss", 2, 204, FSettings.FontName, ""},
                  {"fmodern", 1, 204, "Courier New", ""}};
    head.Colours = {std::nullopt, 0x800000, 0x0000FF};  // navy text, red days and hits
    std::string header = RtfHead(head) + "\\viewkind4\\uc1\\pard\\f0\\fs" +
                         std::to_string(FSettings.FontSize * 2) + "\r\n";
    if (FSettings.Bold) header += "\\b ";
    if (FSettings.Italic) header += "\\i ";
    return header;
}

std::string TReportBuilder::IndictionLine(const CalendarState& day) const {
    if (!FSettings.Indiction) return {};
    const TIndiction indiction = day.indiction();
    return kPar + std::string(kIndent) + std::to_string(indiction.YearInCycle) + Cp("-й год ") +
           std::to_string(indiction.Cycle) + Cp("-го индиктиона") + kPar;
}

std::string TReportBuilder::DateLine(const CalendarState& day, bool showYear, bool showEra) const {
    const CalendarStyle s = day.style;
    const StyleDate& r = day.current();
    std::string line =
        kPar + std::string(kIndent) + std::to_string(r.day) + " " + GenitiveMonth(s, r.month);
    if (showYear || FSettings.AllStyles) line += " " + std::to_string(r.year) + Cp(" года");
    if (showEra || FSettings.AllStyles) line += Era(s);
    line += kPar;
    if (FSettings.AllStyles) {
        const CalendarStyle others[3][2] = {{CalendarStyle::Old, CalendarStyle::New},
                                            {CalendarStyle::New, CalendarStyle::World},
                                            {CalendarStyle::Old, CalendarStyle::World}};
        for (const CalendarStyle o : others[StyleIndex(s)]) {
            const StyleDate& d = day.date(o);
            line += kIndent + std::to_string(d.day) + " " + GenitiveMonth(o, d.month) + " " +
                    std::to_string(d.year) + Cp(" года") + Era(o) + kPar;
        }
    }
    return line + kPar;
}

std::string TReportBuilder::WeekdayLine(const CalendarState& day) {
    std::vector<std::string> replacingNames, appendedNames;
    FDays.WeekdayLineNames(day, FRed, replacingNames, appendedNames);
    std::string replacing, appended;
    for (const std::string& name : replacingNames) {
        if (!replacing.empty()) replacing += " ";
        replacing += name;
    }
    for (const std::string& name : appendedNames) {
        if (!appended.empty() && appended.back() == '.') appended.pop_back();
        appended += name;
    }
    std::string line;
    if (!replacing.empty()) line = kIndent + replacing;
    if (replacing.empty() || !appendedNames.empty()) {
        line += kIndent + Cp(kChurchWeekdayNames[static_cast<std::size_t>(day.weekday - 1)]) + " " +
                Cp(day.dayWeekName());
    }
    if (!appendedNames.empty()) {
        if (!line.empty() && line.back() == '.') line.pop_back();
        line += appended;
    }
    if (const int tone = day.toneOfDay()) line += Cp(" Глас ") + std::to_string(tone) + Cp("-й.");
    return line + kPar;
}

std::string TReportBuilder::DayBlock(const CalendarState& day, bool withIndiction, bool showYear,
                                     bool showEra) {
    FRed = false;
    std::string block = (withIndiction ? IndictionLine(day) : std::string()) +
                        DateLine(day, showYear, showEra) + WeekdayLine(day);
    block += FDays.ComposeDayTexts(day, FRed);
    return (FRed ? "\\cf2 " : "\\cf1 ") + block;
}

void TReportBuilder::WalkTo(CalendarState& walker, std::int32_t n, int startYear) {
    walker.dateForDayNumber(n);
    if (walker.current().year == startYear) return;
    if (n < walker.current().yearStart || n > walker.current().yearEnd) {
        walker.computeYearData();
    }
    walker.recomputeWeekOfYear();
}

std::string TReportBuilder::Title(int day, int month, int year) const {
    return std::to_string(day) + " " + GenitiveMonth(FState.style, month) + " " +
           std::to_string(year) + Cp(" года");
}

std::string TReportBuilder::DayView() {
    return Header() + DayBlock(FState, true, true, true) + "\\par\r\n}";
}

std::string TReportBuilder::WeekView() {
    const StyleDate& start = FState.current();
    const bool showYear =
        FSettings.AllStyles || start.weekStart < start.yearStart || start.weekEnd > start.yearEnd;
    std::string title, blocks;
    CalendarState day = FState;
    for (std::int32_t n = start.weekStart; n <= start.weekEnd; ++n) {
        WalkTo(day, n, start.year);
        const StyleDate& r = day.current();
        if (n == start.weekStart) {
            title = kPar + std::string(kIndent) + Cp("Седмица") + kPar + kIndent + Cp("с ") +
                    Title(r.day, r.month, r.year) + kPar;
        }
        const bool firstOfWorldYear =
            day.date(CalendarStyle::World).month == 1 && day.date(CalendarStyle::World).day == 1;
        blocks += DayBlock(day, n == start.weekStart || firstOfWorldYear, showYear, false) +
                  "\\cf1 \r\n" + kPar + Rule();
    }
    const StyleDate& last = day.current();
    title += kIndent + Cp("по ") + Title(last.day, last.month, last.year) + Era(FState.style) +
             kPar + Rule();
    return Header() + "\\cf1 " + title + blocks + "\\par\r\n}";
}

std::string TReportBuilder::MonthView() {
    const StyleDate& start = FState.current();
    std::string doc = Header() + "\\cf1 " + kPar + kIndent +
                      NominativeMonth(FState.style, start.month) + " " +
                      std::to_string(start.year) + Cp(" года") + Era(FState.style) + kPar + Rule();
    CalendarState day = FState;
    for (std::int32_t n = start.monthStart; n <= start.monthEnd; ++n) {
        day.dateForDayNumber(n);
        day.recomputeWeekOfYear();
        const bool firstOfWorldYear =
            day.date(CalendarStyle::World).month == 1 && day.date(CalendarStyle::World).day == 1;
        doc += DayBlock(day, n == start.monthStart || firstOfWorldYear, false, false) + "\\cf1 " +
               kPar + Rule();
    }
    return doc + "\\par\r\n}";
}

std::string TReportBuilder::YearView() {
    const StyleDate& start = FState.current();
    std::string doc = Header() + "\\cf1 " + kPar + kIndent + std::to_string(start.year) +
                      Cp(" год") + Era(FState.style) + kPar + Rule();
    int previousMonth = 0;
    CalendarState day = FState;
    for (std::int32_t n = start.yearStart; n <= start.yearEnd; ++n) {
        day.dateForDayNumber(n);
        day.recomputeWeekOfYear();
        const StyleDate& r = day.current();
        if (r.month != previousMonth) {
            doc += "\\cf1 " + std::string(kPar) + kIndent + NominativeMonth(FState.style, r.month) +
                   kPar + Rule();
            previousMonth = r.month;
        }
        const bool firstOfWorldYear =
            day.date(CalendarStyle::World).month == 1 && day.date(CalendarStyle::World).day == 1;
        doc += DayBlock(day, n == start.yearStart || firstOfWorldYear, false, false) + "\\cf1 " +
               kPar + Rule();
    }
    return doc + "\\par\r\n}";
}

std::string TReportBuilder::PlaceDate(CalendarState& walker, int day, int month,
                                      std::int32_t& key) {
    const StyleDate& r = walker.current();
    const std::int32_t yearStart = r.yearStart;
    const std::int32_t yearEnd = r.yearEnd;
    int year = walker.date(CalendarStyle::Old).year;
    std::int32_t n = dayNumberOf(CalendarStyle::Old, day, month, year);
    if (n < yearStart)
        n = dayNumberOf(CalendarStyle::Old, day, month, year + 1);
    else if (n > yearEnd)
        n = dayNumberOf(CalendarStyle::Old, day, month, year - 1);
    if (n < yearStart || n > yearEnd) {
        key = 0;
        return {};
    }
    walker.dateForDayNumber(n);
    walker.computeYearData();
    key = n;
    return DateLine(walker, false, false) + WeekdayLine(walker) + kPar;
}

std::string TReportBuilder::FeastsView() {
    const StyleDate& start = FState.current();
    std::string doc = Header() + "\\cf1 " + kPar + kIndent + std::to_string(start.year) +
                      Cp(" год") + Era(FState.style) + kPar + Rule();
    CalendarState day = FState;
    day.dateForDayNumber(FState.easter);
    doc += "\\cf2 " + DateLine(day, false, false) + kIndent +
           Cp("СВЕТЛОЕ ХРИСТОВО ВОСКРЕСЕНИЕ. ПАСХА.") + "\\cf1 " + kPar + kPar + Rule() + kPar;
    doc += kIndent + std::string("\\cf2 ") + Cp("Двунадесятые переходящие праздники") + "\\cf1 " +
           kPar + Rule();
    const std::pair<int, const char*> movable[] = {{-7, "ВХОД ГОСПОДЕНЬ В ИЕРУСАЛИМ."},
                                                   {39, "ВОЗНЕСЕНИЕ ГОСПОДНЕ."},
                                                   {49, "ДЕНЬ СВЯТОЙ ТРОИЦЫ. ПЯТИДЕСЯТНИЦА."}};
    for (const auto& [offset, title] : movable) {
        day.dateForDayNumber(FState.easter + offset);
        day.recomputeWeekOfYear();
        doc += DateLine(day, false, false) + WeekdayLine(day) + kPar + kIndent + Cp(title) + kPar +
               kPar + Rule();
    }
    doc += kPar;
    const auto table = [&](const auto& feasts) {
        std::vector<std::pair<std::int32_t, std::string>> entries;
        for (const TFixedFeast& feast : feasts) {
            CalendarState feastDay = FState;
            std::int32_t key = 0;
            const std::string datePart = PlaceDate(feastDay, feast.Day, feast.Month, key);
            if (key == 0) continue;
            // The feast carries the rank sign its day's texts give it.
            bool red = false;
            const std::string marker = HighestRankMarker(FDays.ComposeDayTexts(feastDay, red));
            entries.emplace_back(key, datePart + ConvertTextLine(marker + Cp(feast.Title)));
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : entries) doc += entry.second + kPar + Rule();
    };
    doc += kIndent + std::string("\\cf2 ") + Cp("Двунадесятые непереходящие праздники") + "\\cf1 " +
           kPar + Rule();
    table(kTwelveFixed);
    doc +=
        kPar + std::string(kIndent) + "\\cf2 " + Cp("Великие праздники") + "\\cf1 " + kPar + Rule();
    table(kGreatFixed);
    return doc + "\\par\r\n}";
}

const std::string& TReportBuilder::BuildCurrentReport(TReportView view) {
    const StyleDate& r = FState.current();
    std::int32_t key = 0;
    switch (view) {
        case TReportView::Day:
            key = FState.dayNumber;
            break;
        case TReportView::Week:
            key = r.weekStart;
            break;
        case TReportView::Month:
            key = r.monthStart;
            break;
        default:
            key = r.yearStart;
            break;
    }
    TCacheEntry& entry = FCache[static_cast<std::size_t>(view)];
    if (entry.Style == FState.style && entry.Key == key) return entry.Document;
    switch (view) {
        case TReportView::Day:
            entry.Document = DayView();
            break;
        case TReportView::Week:
            entry.Document = WeekView();
            break;
        case TReportView::Month:
            entry.Document = MonthView();
            break;
        case TReportView::Year:
            entry.Document = YearView();
            break;
        case TReportView::Feasts:
            entry.Document = FeastsView();
            break;
    }
    entry.Style = FState.style;
    entry.Key = key;
    return entry.Document;
}

std::string TReportBuilder::RunSelection(const std::string& term, bool wholeWord) {
    const std::string typed = Utf8ToWindows1251(term);
    const std::string s = LowerCase1251(typed);
    if (s.find_first_not_of(' ') == std::string::npos) return {};
    const StyleDate& start = FState.current();
    struct TEntry {
        std::int32_t Key;
        std::string DatePart;
        std::string TextPart;
    };
    std::vector<TEntry> entries;
    CalendarState movableDay = FState;
    const auto addMovable = [&](std::int32_t date, const TTextSlots& slots) {
        if (date == 0 || date < start.yearStart || date > start.yearEnd) return;
        for (const std::string* slot :
             {&slots.Group0, &slots.Before1, &slots.After1, &slots.Before2, &slots.After2,
              &slots.Before3, &slots.After3, &slots.Notes}) {
            if (!FragmentHasHit(*slot, s, wholeWord)) continue;
            const std::string highlighted = HighlightFragmentHits(*slot, s, wholeWord);
            if (!entries.empty() && entries.back().Key == date) {
                entries.back().TextPart += highlighted;
                continue;
            }
            movableDay.dateForDayNumber(date);
            movableDay.recomputeWeekOfYear();
            entries.push_back({date,
                               DateLine(movableDay, true, false) + WeekdayLine(movableDay) + kPar,
                               highlighted});
        }
    };
    // A day is found by its name too, as its weekday line gives it: a
    // parental Saturday, a Sunday of the Triodion, a day of Bright Week.
    for (std::int32_t date = start.yearStart; date <= start.yearEnd; ++date) {
        movableDay.dateForDayNumber(date);
        movableDay.recomputeWeekOfYear();
        const std::string weekdayLine = WeekdayLine(movableDay);
        if (!FragmentHasHit(weekdayLine, s, wholeWord)) continue;
        entries.push_back({date,
                           DateLine(movableDay, true, false) +
                               HighlightFragmentHits(weekdayLine, s, wholeWord) + kPar,
                           {}});
    }
    const TCalendarBases& bases = FDays.Bases();
    const TMovableDates dates = FDays.Dates(FState);
    for (std::size_t i = 0; i < bases.EasterTexts.size(); ++i)
        addMovable(dates.EasterTexts[i].Date, bases.EasterTexts[i].Slots);
    for (const auto& [records, dated] :
         {std::pair{&bases.WeekdayRuleTexts, &dates.WeekdayRuleTexts},
          std::pair{&bases.SpecialTexts, &dates.SpecialTexts}}) {
        for (std::size_t i = 0; i < records->size(); ++i) {
            addMovable((*dated)[i].Date, (*records)[i].Slots);
            addMovable((*dated)[i].PreviousDate, (*records)[i].Slots);
        }
    }
    const int oldYearLength = FState.date(CalendarStyle::Old).yearLength;
    for (int month = 1; month <= 12; ++month) {
        const std::string file = monthFileFor(month, oldYearLength);
        for (int day = 1; day <= 31; ++day) {
            const TIniSection* section = bases.ReadSection(file, std::to_string(day));
            if (section == nullptr || section->Empty()) continue;
            for (const auto& [key, value] : section->Entries()) {
                if (key.size() != 1 || key[0] < '0' || key[0] > '4') continue;
                const std::string line = ConvertTextLine(value);
                if (!FragmentHasHit(line, s, wholeWord)) continue;
                CalendarState fixedDay = FState;
                std::int32_t n = 0;
                std::string datePart = PlaceDate(fixedDay, day, month, n);
                if (n == 0) continue;
                entries.push_back(
                    {n, std::move(datePart), HighlightFragmentHits(line, s, wholeWord)});
            }
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TEntry& a, const TEntry& b) { return a.Key < b.Key; });
    std::vector<TEntry> merged;
    for (TEntry& entry : entries) {
        if (!merged.empty() && merged.back().Key == entry.Key)
            merged.back().TextPart += entry.TextPart;
        else
            merged.push_back(std::move(entry));
    }
    std::string doc = Header() + "\\cf1 " + kPar + kIndent + std::to_string(start.year) +
                      Cp(" год") + Era(FState.style) + kPar + kPar + kIndent +
                      Cp("Строка поиска: ") + "\"\\cf2 " + EscapeRtf(typed, false) + "\\cf1 \"" +
                      kPar + kPar;
    for (const TEntry& entry : merged) doc += Rule() + entry.DatePart + entry.TextPart + kPar;
    if (merged.empty()) doc += Rule() + kPar + kIndent + Cp("Ничего не найдено") + kPar + kPar;
    return doc + Rule() + "\\par\r\n}";
}
