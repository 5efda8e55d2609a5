// Paths that once grew with the square of their input, timed at one size and
// at four times it: linear growth keeps the ratio near 4 (≤ 5 is the goal).
//   growth-bench

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

#include "calendar/core/DayTexts.h"
#include "dictionary/engine/TestDictionary.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/tools/ToolCommands.h"
#include "richtext/RtfReader.h"
#include "testsupport/TestSupport.h"

namespace {

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times `work(n)` and `work(4n)`, each the best of three, and prints both with their ratio.
void Report(const char* what, int n, const std::function<double(int)>& work) {
    // The best of three runs: the least disturbed by the rest of the machine.
    const auto best = [&](int size) { return std::min({work(size), work(size), work(size)}); };
    const double small = best(n);
    const double large = best(4 * n);
    std::printf("%-58s %9d: %8.4f s  x4: %8.4f s  ratio %5.2f\n", what, n, small, large,
                large / small);
}

// A dictionary source with one article whose meaning is a Hebrew word of
// `letters` letters.
std::string HebrewSource(int letters) {
    std::string word;
    for (int i = 0; i < letters; ++i) word += "\xD7\x90";  // א
    return "λόγος{m}" + word + "\n\n";
}

}  // namespace

int main() {
    TTempFolder folder;
    Report("freeing a notes file, every note on one article", 200000, [&](int n) {
        WriteTestDictionary(folder, {"kocor", "mai"});
        TMainDictionary dictionary;
        dictionary.Open(folder.File("vorda.dic"));
        dictionary.LoadIndex();
        auto notes = std::make_unique<TUserDictionary>(&dictionary, "many", true, folder.Path());
        for (int i = 0; i < n; ++i) notes->CreateNote(0)->SetText("\x07note");
        return Seconds([&] { notes.reset(); });
    });
    Report("vorda-build of a long Hebrew word (letters)", 200000, [&](int n) {
        std::istringstream in(HebrewSource(n));
        std::ostringstream out, err;
        return Seconds([&] { RunVordaBuild({"-", "-o", folder.File("hebrew")}, in, out, err); });
    });
    // The larger size leaves the processor's cache (see the day texts below).
    const auto dump = [&](int n) {
        std::istringstream in(HebrewSource(n));
        std::ostringstream out, err;
        RunVordaBuild({"-", "-o", folder.File("hebrew")}, in, out, err);
        std::ostringstream source;
        return Seconds([&] { RunVordaDump({folder.File("hebrew"), "-o", "-"}, source, err); });
    };
    Report("vorda-dump of a long Hebrew word (letters)", 50000, dump);
    Report("vorda-dump of a long Hebrew word (letters)", 200000, dump);
    Report("reading RTF whose font name has a long run of blanks", 500000, [&](int n) {
        const std::string rtf = "{\\rtf1{\\fonttbl{\\f0 " +
                                std::string(static_cast<std::size_t>(n), ' ') + "Times;}}\\f0 a}";
        return Seconds([&] { ReadRtf(rtf); });
    });
    // Each record takes some 330 bytes: at 2,000 records the day's records
    // stay in the processor's cache at both sizes, at 20,000 they leave it,
    // which costs a step on top of the linear growth.
    const auto dayTexts = [&](int n) {
        TCalendarBases bases;
        TMovableRecord record;
        record.Slots = {"g\\par\r\n", "b\\par\r\n", "a\\par\r\n", "", "", "", "", ""};
        bases.EasterTexts.assign(static_cast<std::size_t>(n), record);
        CalendarState state;
        state.setRange(1, 3000);
        state.goToDate(CalendarStyle::New, 12, 4, 2026);  // Easter
        TDayTexts days(bases);
        bool red = false;
        std::string text;
        // The first call dates the records and brings the memory in; then
        // the quickest of five.
        text = days.ComposeDayTexts(state, red);
        double seconds = 1e9;
        for (int i = 0; i < 5; ++i)
            seconds = std::min(seconds, Seconds([&] { text = days.ComposeDayTexts(state, red); }));
        if (text.size() < 6 * static_cast<std::size_t>(n)) std::printf("records not applied\n");
        return seconds;
    };
    Report("day texts of a day with many movable records (records)", 2000, dayTexts);
    Report("day texts of a day with many movable records (records)", 20000, dayTexts);
    return 0;
}
