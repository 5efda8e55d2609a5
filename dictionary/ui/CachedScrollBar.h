#pragma once
// A scroll bar that keeps its last few drawings. The word list's bar moves
// between a handful of places (the top of the dictionary, the middle of a
// block, its end), and the style's gradients are filled on worker threads
// that must first wake up: drawing it afresh cost more than the rest of a
// keystroke. A drawing is reused only for the very same state, size, palette
// and style; while the mouse is over the bar or presses it, the bar is drawn
// as usual.

#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <deque>

class TCachedScrollBar : public QScrollBar {
public:
    explicit TCachedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // One drawing and the state it shows.
    struct TDrawing {
        QStyleOptionSlider State;
        qint64 PaletteKey = 0;
        const QStyle* Style = nullptr;
        qreal PixelRatio = 1;
        QImage Image;
    };

    // The drawing of `state`, made when it is not kept.
    const QImage& DrawingOf(const QStyleOptionSlider& state);

    std::deque<TDrawing> FDrawings;  // the latest first
};
