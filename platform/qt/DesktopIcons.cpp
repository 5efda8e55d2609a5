/*
 * Supplies icons either painted from a sign or looked up in the desktop's theme with a fallback.
 */
#include "platform/qt/DesktopIcons.h"

#include <QApplication>
#include <QPainter>

QIcon SignIcon(const QString& sign, const QColor& colour) {
    QPixmap pixmap(32, 32);
    // A new pixmap's contents are undefined until filled; transparency lets the button's
    // background show around the sign.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("DejaVu Serif");
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, sign);
    return QIcon(pixmap);
}

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
    // The style's icon is fetched even when the theme has its own.
    return ThemeIcon(name, QApplication::style()->standardIcon(fallback));
}

QIcon ThemeIcon(const char* name, const QIcon& fallback) {
    return QIcon::fromTheme(name, fallback);
}
