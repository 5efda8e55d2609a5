/*
 * Maps the kind of a report to the icon, text and help context of the status line, and decides
 * when an error sounds. The functions keep no state, but TErrorBeepRule remembers the last change,
 * so it must be told of other reports as well as errors.
 */
#include "dictionary/ui/rules/StatusKinds.h"

TStatusMessage MakeStatus(TStatusKind kind, const std::string& text, int helpContext) {
    switch (kind) {
        case TStatusKind::Clear:
            return {kNoStatusIcon, "", 0};
        case TStatusKind::Info:
            return {kInfoIcon, " " + text, helpContext};
        case TStatusKind::Notice:
            return {kNoticeIcon, " " + text, 0};
        case TStatusKind::Error:
            return {kErrorIcon, " " + text, helpContext};
        case TStatusKind::InternalError:
            return {kErrorIcon, " Internal error: " + text, 0};
        case TStatusKind::Hint:
            return {kHintIcon, " " + text, 0};
        case TStatusKind::Progress:
            return {kProgressIcon, text.empty() ? std::string() : " " + text + "...", 0};
    }
    return {};
}

bool IsRecordedStatus(TStatusKind kind) {
    return kind != TStatusKind::Hint && kind != TStatusKind::Progress;
}

bool TErrorBeepRule::Changed(int icon, std::uint32_t nowMs) {
    // Unsigned subtraction gives the right interval across a wrap of the counter: from 0xFFFFFF00
    // to 0x300 is 1024 ms.
    const bool beep = icon == kErrorIcon && nowMs - FLastTick >= kQuietMs;
    FLastTick = nowMs;
    return beep;
}
