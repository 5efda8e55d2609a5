#pragma once
// What a long search tells its caller while it runs: the progress dialog of
// the window, or a progress line of the terminal front end. The caller hands
// in what to do on each report, so the engine knows nothing of who listens.

#include <functional>

struct TSearchProgress {
    // Shows the share of the work done, 0 ... 100; may be empty.
    std::function<void(int percent)> ShowPercent;
    // Handles what is waiting (a Cancel press, a repaint); may be empty.
    std::function<void()> HandlePending;

    void Progress(int percent) const {
        if (ShowPercent) ShowPercent(percent);
    }
    void ProcessPendingWork() const {
        if (HandlePending) HandlePending();
    }
};
