/*
 * Paints a one-line message with up to two icons at its right end and reports left clicks.
 * ShowMessage stores the icon, text and help context that paintEvent later reads, then either
 * repaints at once or, while painting is held, leaves the drawing to the event loop.
 * ReleasePainting ends one hold and, with the last, paints what was shown meanwhile.
 */
#include "dictionary/ui/TvkStatusBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
constexpr int kIconSize = 16;
constexpr int kBevel = 1;
}  // namespace

TTvkStatusBar::TTvkStatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName("StatusBar");
    setAutoFillBackground(true);
    setMinimumHeight(18);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TTvkStatusBar::sizeHint() const {
    // Two pixels above and below the text, but at least 18: a font height of 20 gives 24, one of
    // 12 gives 18.
    return {200, std::max(18, fontMetrics().height() + 4)};
}

void TTvkStatusBar::ShowMessage(int icon, const QString& text, int helpContext) {
    FIcon = icon;
    FHelpContext = helpContext;
    FText = text;
    setToolTip(helpContext > 0 ? QStringLiteral("Щелкните здесь, чтобы открыть справку")
                               : QString());
    if (OnDraw) OnDraw(icon, text);
    // update() only queues a paint, so several messages during a hold merge into one. repaint()
    // draws immediately, so the message appears even if the caller then keeps the event loop busy.
    if (FHolds > 0) {
        FShownWhileHeld = true;
        update(Inside());
        return;
    }
    repaint(Inside());
}

void TTvkStatusBar::ReleasePainting() {
    // The order of the tests matters: at 0 holds nothing is decremented, so the count cannot go
    // negative. With two holds the first release only lowers it to 1, and the second paints, if a
    // message came meanwhile.
    if (FHolds == 0 || --FHolds > 0 || !FShownWhileHeld) return;
    FShownWhileHeld = false;
    repaint(Inside());
}

QRect TTvkStatusBar::Inside() const {
    return rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
}

void TTvkStatusBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A new message repaints only Inside(), which leaves the bevel untouched; the frame is redrawn
    // when the damaged area reaches the edge.
    if (!Inside().contains(event->rect())) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.frameShape = QFrame::Panel;
        frame.state |= QStyle::State_Sunken;
        frame.lineWidth = kBevel;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    }

    // Marks the left end of what is already taken, moving leftwards. At width 200 it starts at
    // 199, the message icon goes to 183 and the help icon to 167, leaving the text 167 - 1 - 4 =
    // 162 pixels from x = 3.
    int right = width() - kBevel;
    // Centres the icon within the bevel: height 24 gives 1 + (24 - 2 - 16) / 2 = 4. The max keeps
    // it from rising above the bevel in a lower bar.
    const int y = kBevel + std::max(0, (height() - 2 * kBevel - kIconSize) / 2);
    if (HasImage(FIcon)) {
        right -= kIconSize;
        FImages[static_cast<std::size_t>(FIcon)].paint(&painter, right, y, kIconSize, kIconSize);
    }
    if (FHelpContext != 0 && HasImage(ImageHelpIndex)) {
        right -= kIconSize;
        FImages[static_cast<std::size_t>(ImageHelpIndex)].paint(&painter, right, y, kIconSize,
                                                                kIconSize);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect textRect(kBevel + 2, 0, right - kBevel - 4, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(FText, Qt::ElideRight, textRect.width()));
}

void TTvkStatusBar::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed even if the mouse has left it, so
    // dragging off the bar cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

std::vector<QIcon> TTvkStatusBar::StandardImages() {
    QStyle* style = QApplication::style();
    // Positions count from 0 for information to 5 for the help button; a new order would change
    // the picture behind each index.
    return {style->standardIcon(QStyle::SP_MessageBoxInformation),
            style->standardIcon(QStyle::SP_MessageBoxWarning),
            style->standardIcon(QStyle::SP_MessageBoxCritical),
            style->standardIcon(QStyle::SP_FileDialogInfoView),
            style->standardIcon(QStyle::SP_BrowserReload),
            style->standardIcon(QStyle::SP_DialogHelpButton)};
}

void TTvkStatusBar::ShowErrorColours(bool error, const QPalette& window) {
    // Starting from the window's palette each time means that a call without error removes both
    // error colours.
    QPalette colours = window;
    if (error) {
        colours.setColor(QPalette::Window, Qt::yellow);
        colours.setColor(QPalette::WindowText, QColor(0, 0, 128));
    }
    setPalette(colours);
}
