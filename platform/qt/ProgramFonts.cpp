/*
 * Registers a folder's .ttf files with Qt in name order; a file Qt rejects answers -1 and is left
 * out of the count, without an error.
 */
#include "platform/qt/ProgramFonts.h"

#include <QDir>
#include <QFontDatabase>

#include "platform/ProgramFolder.h"

int LoadProgramFonts(const std::string& folder) {
    const QDir dir(QString::fromStdString(folder.empty() ? ProgramFolder() : folder));
    int added = 0;
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) >= 0) ++added;
    }
    return added;
}
