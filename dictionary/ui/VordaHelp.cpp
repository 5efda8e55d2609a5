#include "dictionary/ui/VordaHelp.h"

#include <QDesktopServices>

QUrl HelpUrl(const QString& programFolder, int context) {
    QUrl url = QUrl::fromLocalFile(programFolder + "/Help/Vorda.html");
    switch (context) {
        case 100:
        case 140:
        case 210:
        case 1010:
        case 1200:
        case 1500:
            url.setFragment(QString("context-%1").arg(context));
            break;
        default:
            break;
    }
    return url;
}

bool OpenHelp(const QString& programFolder, int context) {
    return QDesktopServices::openUrl(HelpUrl(programFolder, context));
}
