/*
 * Builds the address of a help page and opens it in two steps: first through the browser callback,
 * then, when that answers false, in one shared text window. OpenHelp passes the desktop's URL
 * opener as that callback, while callers of OpenHelpUrl bring their own.
 */
#include "dictionary/ui/VordaHelp.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>

namespace {

// The one help window, made on first need; it lives until the program ends
// or the reader closes it.
QTextBrowser& HelpWindow() {
    static QPointer<QTextBrowser> window;
    // WA_DeleteOnClose destroys the window once it is closed; the QPointer then turns null, so the
    // next call builds a fresh one instead of touching a dead pointer.
    if (!window) {
        window = new QTextBrowser;
        window->setObjectName("HelpWindow");
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle("Vorda — справка");
        window->setOpenExternalLinks(true);
        window->resize(640, 560);
    }
    return *window;
}

}  // namespace

QUrl HelpUrl(const QString& programFolder, int context) {
    QUrl url = QUrl::fromLocalFile(programFolder + "/Help/Vorda.html");
    switch (context) {
        case 100:
        case 140:
        case 210:
        case 1010:
        case 1200:
        case 1500:
            // Context 210 gives Vorda.html#context-210, while 0 or 211 leaves the page without a
            // fragment.
            url.setFragment(QString("context-%1").arg(context));
            break;
        default:
            break;
    }
    return url;
}

bool OpenHelp(const QString& programFolder, int context) {
    return OpenHelpUrl(HelpUrl(programFolder, context),
                       [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

bool OpenHelpUrl(const QUrl& url, const std::function<bool(const QUrl&)>& browser) {
    // toLocalFile drops the fragment, so the bare page path is tested.
    if (!QFileInfo::exists(url.toLocalFile())) return false;
    if (browser(url)) return true;
    QTextBrowser& window = HelpWindow();
    window.setSource(url);
    if (url.hasFragment()) window.scrollToAnchor(url.fragment());
    window.show();
    window.raise();
    window.activateWindow();
    return true;
}
