/*
 * Writes and reads RTF through Qt's clipboard, so a QGuiApplication must exist first.
 */
#include "platform/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void PutRichTextOnClipboard(const std::string& rtf, const std::string& plainText) {
    auto* data = new QMimeData();
    // The explicit size keeps the bytes whole even if the RTF holds a NUL.
    const QByteArray bytes(rtf.data(), static_cast<qsizetype>(rtf.size()));
    data->setData(QStringLiteral("text/rtf"), bytes);
    data->setData(QStringLiteral("application/rtf"), bytes);
    data->setText(QString::fromStdString(plainText));
    QGuiApplication::clipboard()->setMimeData(data);  // the clipboard owns it
}

std::string RichTextOnClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) return {};
    // The order is the preference: application/rtf is read only when text/rtf is not offered.
    for (const char* type : {"text/rtf", "application/rtf"}) {
        if (data->hasFormat(QLatin1String(type)))
            return data->data(QLatin1String(type)).toStdString();
    }
    return {};
}
