#pragma once
// The private messages the dictionary window posts to itself, so that every
// long operation runs after the event that asked for it has returned. Each
// is a posted event of its own type carrying one number (wParam).

#include <QEvent>

enum TDictMessage : int {
    WM_DICT_LOAD = 0x0FB9,
    WM_DICT_LOOKUP = 0x0FBA,
    WM_DICT_TEXTSEARCH = 0x0FBB,
    WM_DICT_GOTOWORDS = 0x0FBC,
    WM_DICT_ARTICLEWORD = 0x0FBD,
    WM_DICT_OPENITEM = 0x0FBE,
    WM_DICT_FILLWORDS = 0x0FBF,
    WM_DICT_SHOWNOTE = 0x0FC0,
    WM_DICT_GREEKTABLE = 0x0FC1,
    WM_DICT_EXTSEARCH = 0x0FC2,
};

// The lookup flags (wParam of WM_DICT_LOOKUP), and the continuation flag of
// WM_DICT_TEXTSEARCH.
enum TLookupFlag : int {
    LF_ACTIVATE = 1,
    LF_CLIPBOARD = 2,
    LF_OPEN = 4,
    LF_WORDSPAGE = 8,
    LF_CONTINUE = 16,
    // The lookup other programs asked for: it runs with the flags of their
    // latest request (TFormVorda::RequestOuterLookup).
    LF_OUTER = 32,
};

class TDictEvent : public QEvent {
public:
    TDictEvent(TDictMessage message, int wParam)
        : QEvent(static_cast<QEvent::Type>(message)), WParam(wParam) {}
    const int WParam;
};

// Whether `type` is one of the window's private messages.
inline bool IsDictMessage(QEvent::Type type) {
    return type >= static_cast<QEvent::Type>(WM_DICT_LOAD) &&
           type <= static_cast<QEvent::Type>(WM_DICT_EXTSEARCH);
}
