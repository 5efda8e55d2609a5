#pragma once
// The dictionary's automation objects on the session bus: /VordaDictionary
// with the first interface and the outer messages, /VordaDictionary2 with
// the second. They hold no state of their own: every call works on the one
// main window, on its thread, between two of its events. The interfaces are
// those of the committed introspection files (dbus/*.xml), whose generated
// adaptors forward here.

#include <QDBusContext>
#include <QObject>
#include <exception>
#include <functional>

class TFormVorda;

// What both objects share: the two window ids, the Greek table and the save,
// and telling who called.
class TVordaAutomationObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(int AppHandle READ AppHandle)
    Q_PROPERTY(int WinHandle READ WinHandle)
public:
    // The window id of the application window: the main window's top-level
    // window, since the program has no hidden application window.
    int AppHandle() const;
    // The window id of the main window.
    int WinHandle() const;

    // Told the unique bus name of every caller of a method.
    std::function<void(const QString& caller)> OnCall;

public slots:
    // The Greek table opens after this call has returned; on OK its word is
    // looked up.
    void WordEdit();
    // Saves what closing the window saves, without closing it.
    void VordaSave();

protected:
    TVordaAutomationObject(TFormVorda& window, QObject* parent);
    // Runs `work` for a caller: tells OnCall who is calling, and turns a
    // failure `work` throws into the call's error reply, so that nothing
    // thrown reaches the bus's event handling.
    template <class F>
    auto Serve(F work) -> decltype(work()) {
        Called();
        try {
            return work();
        } catch (const std::exception& e) {
            Failed(e.what());
            return decltype(work())();
        }
    }

    TFormVorda& FWindow;

private:
    void Called();
    void Failed(const char* what);
};

// /VordaDictionary: org.quell.Vorda.IVordaDictionary and org.quell.Vorda.Outer.
class TVordaDictionary : public TVordaAutomationObject {
    Q_OBJECT
public:
    TVordaDictionary(TFormVorda& window, QObject* parent);

public slots:
    // Once the dictionary is loaded, its word list moves to the clipboard's
    // first word after this call has returned; the window stays where it is
    // and no article opens. Before the load nothing happens.
    void WordSearch();
    // The outer message `message` (4124, 4125), as if posted to the window.
    void OuterMessage(int message);
};

// /VordaDictionary2: org.quell.Vorda.IVordaDictionary2.
class TVordaDictionary2 : public TVordaAutomationObject {
    Q_OBJECT
public:
    TVordaDictionary2(TFormVorda& window, QObject* parent);

public slots:
    // Looks up the clipboard's first word before answering: -1, 0, 1 or 2
    // (TFormVorda::LookUpClipboardWord).
    int WordSearch(int flags);
    // Puts the whole article view on the clipboard as rich text.
    void GetArticle();
};
