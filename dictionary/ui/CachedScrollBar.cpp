/*
 * Paints a scroll bar from stored images where it can. While the mouse is involved paintEvent()
 * leaves the work to QScrollBar; otherwise it describes the bar in a style option and draws the
 * image that DrawingOf() finds in FDrawings or has the style make. FDrawings is ordered by last
 * use, and the drawing unused for longest is dropped.
 */
#include "dictionary/ui/CachedScrollBar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyle>

namespace {

// The places the word list's bar takes, with room for a resize.
constexpr std::size_t kKeptDrawings = 6;

// If the style drew by a field missing here, a stale image could pass for the current one.
bool SameState(const QStyleOptionSlider& a, const QStyleOptionSlider& b) {
    return a.rect == b.rect && a.state == b.state && a.direction == b.direction &&
           a.subControls == b.subControls && a.activeSubControls == b.activeSubControls &&
           a.orientation == b.orientation && a.minimum == b.minimum && a.maximum == b.maximum &&
           a.sliderPosition == b.sliderPosition && a.sliderValue == b.sliderValue &&
           a.singleStep == b.singleStep && a.pageStep == b.pageStep &&
           a.upsideDown == b.upsideDown && a.fontMetrics.height() == b.fontMetrics.height();
}

}  // namespace

TCachedScrollBar::TCachedScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

const QImage& TCachedScrollBar::DrawingOf(const QStyleOptionSlider& state) {
    const qint64 paletteKey = palette().cacheKey();
    const qreal ratio = devicePixelRatioF();
    for (auto kept = FDrawings.begin(); kept != FDrawings.end(); ++kept)
        if (kept->PaletteKey == paletteKey && kept->Style == style() && kept->PixelRatio == ratio &&
            SameState(kept->State, state)) {
            if (kept != FDrawings.begin()) {
                // Moved out before erase() destroys it: kept drawings A, B, C become C, A, B when
                // C is found.
                TDrawing found = std::move(*kept);
                FDrawings.erase(kept);
                FDrawings.push_front(std::move(found));
            }
            return FDrawings.front().Image;
        }

    // The image is sized in device pixels: 16 by 300 at a ratio of 1.5 gives 24 by 450.
    // setDevicePixelRatio() then lets the style draw in logical sizes.
    TDrawing drawing{state, paletteKey, style(), ratio,
                     QImage(state.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied)};
    drawing.Image.setDevicePixelRatio(ratio);
    drawing.Image.fill(Qt::transparent);
    QPainter painter(&drawing.Image);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &state, &painter, this);
    // Ended before `drawing` is moved into the deque, as the painter still refers to its image.
    painter.end();
    FDrawings.push_front(std::move(drawing));
    if (FDrawings.size() > kKeptDrawings) FDrawings.pop_back();
    return FDrawings.front().Image;
}

void TCachedScrollBar::paintEvent(QPaintEvent* event) {
    // Hovered and pressed parts are known only to the bar itself.
    if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton) {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider state;
    initStyleOption(&state);
    state.subControls = QStyle::SC_All;
    state.activeSubControls = QStyle::SC_None;
    QPainter(this).drawImage(QPoint(0, 0), DrawingOf(state));
}
