/*
 * Passes calls from the session bus on to the main window. Each slot wraps its work in Serve,
 * which first reports the caller through Called and turns an exception into an error reply through
 * Failed. The adaptors are created as children of the object they serve, which therefore deletes
 * them.
 */
#include "dictionary/ui/UnitComVorda.h"

#include <QDBusError>

#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaDictionary2Adaptor.h"
#include "dictionary/ui/VordaDictionaryAdaptor.h"
#include "dictionary/ui/VordaOuterAdaptor.h"

TVordaAutomationObject::TVordaAutomationObject(TFormVorda& window, QObject* parent)
    : QObject(parent), FWindow(window) {}

int TVordaAutomationObject::AppHandle() const {
    return static_cast<int>(FWindow.window()->winId());
}

int TVordaAutomationObject::WinHandle() const {
    return static_cast<int>(FWindow.winId());
}

void TVordaAutomationObject::Called() {
    // A direct C++ call has no bus message to read a sender from, so the test must come before
    // message().
    if (calledFromDBus() && OnCall) OnCall(message().service());
}

void TVordaAutomationObject::Failed(const char* what) {
    if (calledFromDBus()) sendErrorReply(QDBusError::Failed, QString::fromUtf8(what));
}

void TVordaAutomationObject::WordEdit() {
    Serve([&] { FWindow.PostDictMessage(WM_DICT_GREEKTABLE); });
}

void TVordaAutomationObject::VordaSave() {
    Serve([&] { FWindow.SaveState(); });
}

TVordaDictionary::TVordaDictionary(TFormVorda& window, QObject* parent)
    : TVordaAutomationObject(window, parent) {
    new IVordaDictionaryAdaptor(this);
    new OuterAdaptor(this);
}

void TVordaDictionary::WordSearch() {
    Serve([&] {
        if (FWindow.Loaded()) FWindow.RequestOuterLookup(LF_CLIPBOARD);
    });
}

void TVordaDictionary::OuterMessage(int message) {
    Serve([&] { FWindow.OuterMessage(message); });
}

TVordaDictionary2::TVordaDictionary2(TFormVorda& window, QObject* parent)
    : TVordaAutomationObject(window, parent) {
    new IVordaDictionary2Adaptor(this);
}

// If the lookup throws, Serve returns 0, but a bus caller receives the error reply instead of that
// value.
int TVordaDictionary2::WordSearch(int flags) {
    return Serve([&] { return FWindow.LookUpClipboardWord(flags); });
}

void TVordaDictionary2::GetArticle() {
    Serve([&] { FWindow.CopyWholeArticle(); });
}
