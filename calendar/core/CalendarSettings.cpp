/*
 * Turns the stored texts into a TCalendarSettings and back. Reading goes through tolerant parsers:
 * a text they cannot use counts as missing, and the field keeps its default. Reading and writing
 * share one key, and the range typed by the user goes through the same number parser as the stored
 * one.
 */
#include "calendar/core/CalendarSettings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/SettingsStore.h"

const char* const kCalendarSettingsKey =
    "Software\\VB and VBA Program Settings\\Nestrel Calendar\\Settings";

namespace {

// The numeric value at the start of `text` (as the forms run-time reads it).
std::optional<double> Number(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const char* begin = text->c_str();
    char* end = nullptr;
    // strtod skips leading blanks and stops at the first character that does not fit: "2500abc"
    // gives 2500, and "x" leaves end at begin. A number too large becomes infinity, which the next
    // check drops.
    const double value = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> Whole(const std::optional<std::string>& text) {
    const auto value = Number(text);
    // Converting a double outside the range of int is undefined, so the bounds are checked before
    // the cast. Truncation is towards zero: 1500.9 gives 1500.
    if (!value || *value < -1e9 || *value > 1e9) return std::nullopt;
    return static_cast<int>(std::trunc(*value));
}

bool Flag(const std::optional<std::string>& text, bool fallback) {
    if (!text) return fallback;
    std::string lower;
    for (char c : *text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    // Any other text is tried as a number, nonzero being true; "yes" is not one and gives the
    // fallback.
    const auto n = Number(text);
    return n ? *n != 0 : fallback;
}

std::string Text(double value) {
    // The stream writes at most six significant digits; 7000.5 stays as it is.
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

TCalendarSettings ReadCalendarSettings(const TSettingsStore& store, int currentYear) {
    TCalendarSettings s;
    const auto read = [&](const char* name) {
        return store.ReadString(kCalendarSettingsKey, name);
    };
    if (const auto number = Whole(read("Calendar"))) {
        if (const auto style = StyleOfNumber(*number)) s.Style = *style;
    }
    if (const auto first = Whole(read("FirstWeekday")); first == 1) s.FirstWeekday = 1;
    if (const auto state = Whole(read("WindowState")); state == 2) s.WindowState = 2;
    if (const auto v = Number(read("Height")); v && *v > 0) s.Height = *v;
    if (const auto v = Number(read("Width")); v && *v > 0) s.Width = *v;
    s.Left = Number(read("Left"));
    s.Top = Number(read("Top"));
    if (const auto face = read("FontName"); face && !face->empty()) s.FontName = *face;
    if (const auto size = Whole(read("FontSize")); size && *size >= 1 && *size <= 1638)
        s.FontSize = *size;
    s.ShowIndiction = Flag(read("ShowIndiction"), false);
    s.ShowAllStyles = Flag(read("ShowAllStyles"), false);
    s.LastDir = read("LastDir").value_or(std::string());
    // Each bound is first tested against the current year by itself and dropped alone. Then the
    // pair is tested: -5 passes here but fails below, which resets both years. The pair can also
    // be upside down: in the year 2200 a stored minimum of 2150 with no stored maximum would give
    // 2150 to 2100.
    if (const auto min = Whole(read("MinYear")); min && *min < currentYear) s.MinYear = *min;
    if (const auto max = Whole(read("MaxYear")); max && *max > currentYear) s.MaxYear = *max;
    if (s.MinYear < 1 || s.MaxYear > 3000 || s.MinYear > s.MaxYear) {
        s.MinYear = 1901;
        s.MaxYear = 2100;
    }
    return s;
}

void WriteCalendarSettings(TSettingsStore& store, const TCalendarSettings& s, bool normalWindow) {
    const auto write = [&](const char* name, const std::string& value) {
        store.WriteString(kCalendarSettingsKey, name, value);
    };
    const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    write("Calendar", std::to_string(StyleNumber(s.Style)));
    write("FirstWeekday", std::to_string(s.FirstWeekday));
    write("WindowState", std::to_string(s.WindowState));
    if (normalWindow) {
        write("Height", Text(s.Height));
        write("Width", Text(s.Width));
        // An unset position is not written, so one already in the store stays.
        if (s.Left) write("Left", Text(*s.Left));
        if (s.Top) write("Top", Text(*s.Top));
    }
    write("FontName", s.FontName);
    write("FontSize", std::to_string(s.FontSize));
    write("FontBold", flag(s.FontBold));
    write("FontItalic", flag(s.FontItalic));
    write("ShowIndiction", flag(s.ShowIndiction));
    write("ShowAllStyles", flag(s.ShowAllStyles));
    write("LastDir", s.LastDir);
    write("MinYear", std::to_string(s.MinYear));
    write("MaxYear", std::to_string(s.MaxYear));
}

std::optional<std::pair<int, int>> CheckedRange(const std::string& minText,
                                                const std::string& maxText, int currentYear) {
    const auto min = Whole(minText);
    const auto max = Whole(maxText);
    // Both comparisons with the current year are strict, so min < max follows without a test of
    // its own.
    if (!min || !max || *min < 1 || *min >= currentYear || *max <= currentYear || *max > 3000)
        return std::nullopt;
    return std::make_pair(*min, *max);
}
