// The calendar's heaviest views on the shipped data of the year 2026: the
// year view, the main feasts and a search over every day of the year. "Cold"
// runs start from freshly loaded data files each time (the first use after
// start); the others reuse the month files already read, as the window does.

#include <benchmark/benchmark.h>

#include "calendar/core/LoadBases.h"
#include "calendar/core/SetReport.h"
#include "platform/ProgramFolder.h"

namespace {

// The state on 1 January 2026 (new style) with the data of the program's
// folder, and a report builder on it.
struct TCalendarBench {
    CalendarState State;
    TCalendarBases Bases;
    TReportBuilder Reports{State, Bases};

    TCalendarBench() {
        Bases.loadDataFiles(ProgramFolder() + "/Calendar");
        State.setRange(1901, 2100);
        State.goToDate(CalendarStyle::New, 1, 1, 2026);
    }
};

void RunView(benchmark::State& state, TReportView view, bool cold) {
    TCalendarBench warm;
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (cold) {
            TCalendarBench fresh;
            bytes += fresh.Reports.BuildCurrentReport(view).size();
        } else {
            warm.Reports.SetSettings(warm.Reports.Settings());  // drops the cached document
            bytes += warm.Reports.BuildCurrentReport(view).size();
        }
    }
    state.counters["doc_bytes"] =
        static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

void BM_CalendarYearView(benchmark::State& state) {
    RunView(state, TReportView::Year, state.range(0) != 0);
}
BENCHMARK(BM_CalendarYearView)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CalendarFeastsView(benchmark::State& state) {
    RunView(state, TReportView::Feasts, state.range(0) != 0);
}
BENCHMARK(BM_CalendarFeastsView)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CalendarSearch(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    TCalendarBench warm;
    const std::string term = "мч.";  // a hit on most days
    for (auto _ : state) {
        if (cold) {
            TCalendarBench fresh;
            benchmark::DoNotOptimize(fresh.Reports.RunSelection(term, false));
        } else {
            benchmark::DoNotOptimize(warm.Reports.RunSelection(term, false));
        }
    }
}
BENCHMARK(BM_CalendarSearch)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
