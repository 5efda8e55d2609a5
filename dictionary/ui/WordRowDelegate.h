#pragma once
// The rows of the window's lists, drawn as Qt's own item delegate draws
// them, but with each text shaped once: a keystroke refills the word list
// and redraws every visible row, and shaping the same headwords again and
// again was most of its cost. The shaped texts are kept per font and
// dropped whenever there are many or the font changes.

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <functional>

class TWordRowDelegate : public QStyledItemDelegate {
public:
    // Rows of `rowHeight()` pixels, asked afresh at each layout.
    explicit TWordRowDelegate(std::function<int()> rowHeight, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The row's background, text and focus frame, in the style's colours;
    // a row with an icon, a check box, wrapped or elided text is left to
    // the stock delegate.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // `text` shaped in `font`, from the cache when it is there.
    const QStaticText& Shaped(const QString& text, const QFont& font) const;

    std::function<int()> FRowHeight;
    mutable QFont FCachedFont;
    mutable QHash<QString, QStaticText> FShaped;
};
