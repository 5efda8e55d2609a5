/*
 * Draws a table of glyphs as a ruled grid and reports the code under a left click. Painting and
 * hit-testing use the same pitch, a cell plus one pixel of line, and both ask GlyphAt for the
 * code, so what is drawn matches what is emitted. The widget has a fixed size and takes no focus,
 * so a click leaves the keyboard focus where it was.
 */
#include "dictionary/ui/GlyphGrid.h"

#include <QMouseEvent>
#include <QPainter>

TGlyphGrid::TGlyphGrid(TGlyphTable table, QWidget* parent)
    : QWidget(parent), FTable(table), FFont(table == TGlyphTable::Greek ? "Vorda000" : "Vorda001") {
    setObjectName("DrawGrid");
    FFont.setPointSize(20);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

QSize TGlyphGrid::sizeHint() const {
    // The extra pixel is the closing line: 25 columns of 21 pixels give a width of 526.
    return {kGlyphColumns * (kCellWidth + 1) + 1, kGlyphRows * (kCellHeight + 1) + 1};
}

QPoint TGlyphGrid::CellCentre(int column, int row) const {
    // The added 1 skips the cell's leading line, so cell (0, 0) has its centre at (11, 16).
    return {column * (kCellWidth + 1) + 1 + kCellWidth / 2,
            row * (kCellHeight + 1) + 1 + kCellHeight / 2};
}

void TGlyphGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    for (int column = 0; column <= kGlyphColumns; ++column)
        painter.drawLine(column * (kCellWidth + 1), 0, column * (kCellWidth + 1), height());
    for (int row = 0; row <= kGlyphRows; ++row)
        painter.drawLine(0, row * (kCellHeight + 1), width(), row * (kCellHeight + 1));
    painter.setFont(FFont);
    painter.setPen(palette().color(QPalette::Text));
    for (int row = 0; row < kGlyphRows; ++row)
        for (int column = 0; column < kGlyphColumns; ++column)
            if (const unsigned char code = GlyphAt(FTable, column, row)) {
                const QRect cell(column * (kCellWidth + 1) + 1, row * (kCellHeight + 1) + 1,
                                 kCellWidth, kCellHeight);
                painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, QString(QChar(code)));
            }
}

void TGlyphGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    const int column = at.x() / (kCellWidth + 1);
    const int row = at.y() / (kCellHeight + 1);
    // A click on the closing line falls past the last cell: x = 525 divided by 21 gives column 25,
    // which does not exist.
    if (column >= kGlyphColumns || row >= kGlyphRows) return;
    emit Clicked(GlyphAt(FTable, column, row));
}
