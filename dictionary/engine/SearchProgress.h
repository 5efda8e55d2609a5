#pragma once
// What a long search tells its caller while it runs: the progress dialog of
// the window, or a progress line of the terminal front end.

class ISearchProgress {
public:
    virtual ~ISearchProgress() = default;
    // The share of the work done, 0 ... 100.
    virtual void Progress(int percent) = 0;
    // Lets the caller handle what is waiting (a Cancel press, a repaint).
    virtual void ProcessPendingWork() = 0;
};
