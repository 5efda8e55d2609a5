#pragma once
// What the dictionary window's status line shows for each kind of report,
// and when an error sounds. Every report to the user is one of these kinds.

#include <cstdint>
#include <string>

enum class TStatusKind { Clear, Info, Notice, Error, InternalError, Hint, Progress };

// The icons of the status line, by index.
inline constexpr int kNoStatusIcon = -1;
inline constexpr int kInfoIcon = 0;
inline constexpr int kNoticeIcon = 1;
inline constexpr int kErrorIcon = 2;
inline constexpr int kHintIcon = 3;
inline constexpr int kProgressIcon = 4;
inline constexpr int kHelpMarkerIcon = 5;

// The help contexts the window's reports refer to.
inline constexpr int kHelpReady = 100;
inline constexpr int kHelpContents = 140;
inline constexpr int kHelpSearchFailed = 210;
inline constexpr int kHelpPreferences = 1010;
inline constexpr int kHelpBookmarkAdded = 1200;
inline constexpr int kHelpNoteEditor = 1500;

// One status line: icon, text as shown, help context.
struct TStatusMessage {
    int Icon = kNoStatusIcon;
    std::string Text;
    int HelpContext = 0;
    bool operator==(const TStatusMessage&) const = default;
};

// The line a report of `kind` shows for `text` (UTF-8). The help context is
// kept for info and error only; the others carry none.
TStatusMessage MakeStatus(TStatusKind kind, const std::string& text, int helpContext = 0);

// Whether a report of `kind` becomes the last status, shown again when a
// hint goes away (hints and progress texts do not).
bool IsRecordedStatus(TStatusKind kind);

// An error sounds only when the status line has not changed for a second:
// a burst of errors beeps once.
class TErrorBeepRule {
public:
    static constexpr std::uint32_t kQuietMs = 1000;

    // The status line changed at `nowMs` to a line with `icon`; answers
    // whether to beep. Every change restarts the quiet time.
    bool Changed(int icon, std::uint32_t nowMs);

private:
    std::uint32_t FLastTick = 0;
};
