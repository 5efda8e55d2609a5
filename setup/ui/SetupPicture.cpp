/*
 * Paints the picture in layers, each over the one before: the gradient sheet with its two frames,
 * the large letter, then the ornament and the caption. The font is chosen once, before the first
 * text, and the caption reuses it at a smaller size.
 */
#include "setup/ui/SetupPicture.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap SetupPicture(const QString& fontFile) {
    QPixmap picture(150, 210);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The margin of 2 leaves room for the 2-pixel pen, which reaches 1 pixel outside this
    // rectangle.
    const QRectF page(2, 2, 146, 206);
    QLinearGradient ground(page.topLeft(), page.bottomRight());
    ground.setColorAt(0, QColor(0xFB, 0xF3, 0xDC));
    ground.setColorAt(1, QColor(0xEE, 0xDD, 0xB4));
    painter.setBrush(ground);
    painter.setPen(QPen(QColor(0x8B, 0x1A, 0x1A), 2));
    painter.drawRoundedRect(page, 6, 6);
    painter.setPen(QPen(QColor(0x8B, 0x1A, 0x1A), 1));
    // The gradient brush is still set, but its points are fixed in picture coordinates, so this
    // second fill has the same colours as the first.
    painter.drawRoundedRect(page.adjusted(6, 6, -6, -6), 4, 4);

    QFont initial("serif");
    const int id = QFontDatabase::addApplicationFont(fontFile);
    // A file that cannot be loaded gives the id -1 and an empty list, and the serif font stays.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) initial = QFont(families.first());
    initial.setPixelSize(110);
    painter.setFont(initial);
    painter.setPen(QColor(0xB0, 0x10, 0x10));
    painter.drawText(QRectF(0, 14, 150, 130), Qt::AlignCenter, QString::fromUtf8("Б"));

    // A thin ornament under the initial, and the font's name.
    painter.setPen(QPen(QColor(0x8B, 0x1A, 0x1A), 1.5));
    painter.drawLine(QPointF(35, 150), QPointF(115, 150));
    painter.drawEllipse(QPointF(75, 150), 3, 3);
    QFont caption = initial;
    caption.setPixelSize(22);
    painter.setFont(caption);
    painter.setPen(QColor(0x30, 0x20, 0x10));
    painter.drawText(QRectF(0, 160, 150, 36), Qt::AlignCenter, "Tarvel");
    return picture;
}
