/*
 * Keeps two parallel sequences: row i of the QListWidget shows the text of FDescriptors[i]. The
 * methods that clear, insert, replace or remove rows change both, so rows must not be added, taken
 * or sorted through the base class alone. Opening an entry is only requested, by OpenRequested
 * with the list's tag. ShowFocus() recolours the selection and is driven by the focus and palette
 * events.
 */
#include "dictionary/ui/DescriptorListBox.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "dictionary/ui/CachedScrollBar.h"
#include "dictionary/ui/WordRowDelegate.h"
#include "dictionary/ui/rules/ArticleWord.h"

TDescriptorListBox::TDescriptorListBox(int tag, const char* name, QWidget* parent)
    : QListWidget(parent), FTag(tag) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The lambda reads FItemHeight at each call, so a height set later by ApplyFont() reaches the
    // delegate.
    setItemDelegate(new TWordRowDelegate([this] { return FItemHeight; }, this));
    setVerticalScrollBar(new TCachedScrollBar(Qt::Vertical, this));
    setTextElideMode(Qt::ElideNone);
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit OpenRequested(FTag); });
    ShowFocus(false);
}

TDescriptorListBox::~TDescriptorListBox() = default;

void TDescriptorListBox::ShowFocus(bool focused) {
    // Starts from the application's palette, not the list's own, so that repeated calls do not
    // pale the tint further.
    QPalette colours = QGuiApplication::palette();
    if (!focused) {
        // A pale tint of the highlight: the row stays plain to see, in a
        // light or a dark theme, but is not the focused one.
        const QColor base = colours.color(QPalette::Base);
        const QColor highlight = colours.color(QPalette::Highlight);
        // Three parts base to two parts highlight: base 255 and highlight 55 give (765 + 110) / 5
        // = 175.
        const auto mix = [](int b, int h) { return (b * 3 + h * 2) / 5; };
        colours.setColor(QPalette::Highlight, QColor(mix(base.red(), highlight.red()),
                                                     mix(base.green(), highlight.green()),
                                                     mix(base.blue(), highlight.blue())));
        colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
    }
    setPalette(colours);
}

void TDescriptorListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    ShowFocus(true);
}

void TDescriptorListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    ShowFocus(false);
}

void TDescriptorListBox::changeEvent(QEvent* event) {
    // ShowFocus() sets the palette, which brings a PaletteChange here; only
    // ApplicationPaletteChange is answered, so the two do not call each other without end.
    QListWidget::changeEvent(event);
    // A new desktop theme: its colours, with the focus shown again.
    if (event->type() == QEvent::ApplicationPaletteChange) ShowFocus(hasFocus());
}

void TDescriptorListBox::ClearDescriptors() {
    clear();
    FDescriptors.clear();
}

int TDescriptorListBox::InsertDescriptor(std::unique_ptr<TWordDescriptor> descriptor, int row) {
    // Any row out of range means the end, which keeps begin() + row below valid.
    if (row < 0 || row > count()) row = count();
    auto* item = new QListWidgetItem(QString::fromLatin1(" " + descriptor->DisplayText()));
    insertItem(row, item);
    FDescriptors.insert(FDescriptors.begin() + row, std::move(descriptor));
    return row;
}

void TDescriptorListBox::ReplaceDescriptors(
    std::vector<std::unique_ptr<TWordDescriptor>> descriptors) {
    // Surplus rows go from the end: 10 rows for 7 descriptors lose rows 9, 8 and 7. takeItem()
    // hands the item over to the caller, hence the delete.
    const int rows = static_cast<int>(descriptors.size());
    while (count() > rows) delete takeItem(count() - 1);
    for (int row = 0; row < rows; ++row) {
        const QString text = QString::fromLatin1(" " + descriptors[row]->DisplayText());
        if (QListWidgetItem* existing = item(row))
            existing->setText(text);  // unchanged text is no change
        else
            addItem(text);
    }
    // Comes last, as the loop still reads its texts from `descriptors`; the old descriptors are
    // freed only here.
    FDescriptors = std::move(descriptors);
}

void TDescriptorListBox::RemoveDescriptor(int row) {
    if (row < 0 || row >= count()) return;
    delete takeItem(row);
    FDescriptors.erase(FDescriptors.begin() + row);
}

TWordDescriptor* TDescriptorListBox::Descriptor(int row) const {
    if (row < 0 || row >= static_cast<int>(FDescriptors.size())) return nullptr;
    return FDescriptors[static_cast<std::size_t>(row)].get();
}

void TDescriptorListBox::ApplyFont(int pointSize, bool bold) {
    QFont font("Vorda000");
    font.setPointSize(pointSize);
    font.setBold(bold);
    setFont(font);
    // Size 14 gives 14 + 7 = 21 pixels, unless a line of the font is higher.
    FItemHeight = std::max(pointSize + pointSize / 2, QFontMetrics(font).height());
    // The rows take their new height.
    setUniformItemSizes(false);
    setUniformItemSizes(true);
    doItemsLayout();
}

void TDescriptorListBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool space = event->key() == Qt::Key_Space && FTag == 0;
    if ((enter || space) && event->modifiers() == Qt::NoModifier) {
        emit OpenRequested(FTag);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TDescriptorListBox::keyboardSearch(const QString& search) {
    if (search.isEmpty() || count() == 0) return;
    std::string key = search.toLower().toStdString();
    if (FTag == 2)
        for (char& c : key) c = BookmarkSearchKey(c);
    // One letter starts after the current row, so that repeating it steps through the matches; a
    // longer key starts at the current row, which stays selected if it still matches.
    const int start = currentRow() + (key.size() == 1 ? 1 : 0);
    for (int i = 0; i < count(); ++i) {
        // Wraps round the end: five rows and a start of 4 are tried as 4, 0, 1, 2, 3. With no
        // match the current row stays.
        const int row = (start + i) % count();
        if (Descriptor(row)->ListKey().rfind(key, 0) == 0) {
            setCurrentRow(row);
            return;
        }
    }
}
