/*
 * Draws plain list rows itself with cached text layouts and leaves the others to
 * QStyledItemDelegate. For a plain row paint() fills a copy of the option from the index, then
 * draws the panel, the text and the focus frame in that order, so that each lies over the one
 * before. The text comes from Shaped(), which holds layouts for one font at a time. That cache is
 * mutable because painting is const.
 */
#include "dictionary/ui/WordRowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// Enough for every row of a few screens of words; past it the cache starts
// afresh rather than growing with a long session.
constexpr int kMaxShaped = 4096;

}  // namespace

// `rowHeight` must hold a callable: sizeHint() calls it without a check, and an empty
// std::function throws.
TWordRowDelegate::TWordRowDelegate(std::function<int()> rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), FRowHeight(std::move(rowHeight)) {}

QSize TWordRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(FRowHeight());
    return size;
}

const QStaticText& TWordRowDelegate::Shaped(const QString& text, const QFont& font) const {
    // The text alone is the key, so the cache can serve only one font, and a change of font
    // empties it. The size is tested before the lookup: with 4096 entries held, even a text
    // already among them is shaped again.
    if (font != FCachedFont || FShaped.size() >= kMaxShaped) {
        FShaped.clear();
        FCachedFont = font;
    }
    auto found = FShaped.find(text);
    if (found == FShaped.end()) {
        QStaticText shaped(text);
        shaped.setTextFormat(Qt::PlainText);
        // Laid out in advance for the font paint() sets on the painter; drawing with a different
        // font would make QStaticText lay the text out again.
        shaped.prepare(QTransform(), font);
        found = FShaped.insert(text, shaped);
    }
    // The reference points into the hash, so it holds only until the next call, which may insert
    // or clear.
    return *found;
}

void TWordRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const bool plain = !(row.features & (QStyleOptionViewItem::HasDecoration |
                                         QStyleOptionViewItem::HasCheckIndicator |
                                         QStyleOptionViewItem::WrapText)) &&
                       row.textElideMode == Qt::ElideNone && !(row.state & QStyle::State_Editing);
    if (!plain) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    painter->save();
    // The text is drawn unelided, so without the clip a long one would run over its neighbours.
    painter->setClipRect(row.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, widget);

    // Where the stock delegate puts the text: a row without an icon or a
    // check box is all text, less the focus frame's margin; aligned as the
    // row asks, in the row's colour group.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = row.rect.adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = !(row.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (row.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    painter->setPen(row.palette.color(
        group, (row.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(row.font);
    const QStaticText& shaped = Shaped(row.text, row.font);
    // A text 16 pixels high, centred vertically in a row of 20, starts 2 pixels below the row's
    // top. The direction mirrors left and right alignment for right-to-left rows.
    const QRect placed = QStyle::alignedRect(
        row.direction, QStyle::visualAlignment(row.direction, row.displayAlignment),
        shaped.size().toSize(), textRect);
    painter->drawStaticText(placed.topLeft(), shaped);

    if (row.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect frame;
        // Copies only the common part, such as state, rectangle and palette; the frame keeps its
        // own option type, by which styles recognise it.
        frame.QStyleOption::operator=(row);
        frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &row, widget);
        // Some styles draw the focus frame only when the keyboard-focus flag is set.
        frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        frame.backgroundColor = row.palette.color(
            (row.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled,
            (row.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
    }
    painter->restore();
}
