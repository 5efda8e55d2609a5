#pragma once
// The grid of a glyph table: 25 × 9 cells of 20 × 31 pixels, each glyph
// drawn in its font at 20 points; a click (on release) names the cell's code.

#include <QWidget>

#include "dictionary/ui/rules/GlyphTables.h"

class TGlyphGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellWidth = 20;
    static constexpr int kCellHeight = 31;

    TGlyphGrid(TGlyphTable table, QWidget* parent = nullptr);

    // The centre of cell (column, row), for pointing at it.
    QPoint CellCentre(int column, int row) const;

    QSize sizeHint() const override;

signals:
    // The code of the clicked cell (0 for an empty one).
    void Clicked(unsigned char code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TGlyphTable FTable;
    QFont FFont;
};
