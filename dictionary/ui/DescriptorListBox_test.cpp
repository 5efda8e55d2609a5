// The lists' rows replaced in place: whatever the list held, it then shows
// the new descriptors in order; a list of the same length keeps its rows,
// its current row and its scroll range, so that the word list redraws only
// the words that changed.

#include "dictionary/ui/DescriptorListBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QtTest/QTest>

namespace {

// Descriptors of articles first, first + 1, ... with the headwords `words`.
std::vector<std::unique_ptr<TWordDescriptor>> Descriptors(int first,
                                                          const std::vector<std::string>& words) {
    std::vector<std::unique_ptr<TWordDescriptor>> descriptors;
    for (const std::string& word : words)
        descriptors.push_back(std::make_unique<TWordDescriptor>(first++, word));
    return descriptors;
}

TEST(DescriptorListBox, ReplacedRowsShowTheNewDescriptorsInOrder) {
    const struct {
        std::vector<std::string> before, after;
    } cases[] = {
        {{}, {"a", "b", "c"}},                    // an empty list fills
        {{"a", "b", "c"}, {"b", "c", "d"}},       // the same length
        {{"a", "b", "c", "d", "e"}, {"x", "y"}},  // a shorter block
        {{"a", "b"}, {"k", "l", "m", "n", "o"}},  // a longer block
        {{"a", "b", "c"}, {}},                    // nothing left
    };
    for (const auto& c : cases) {
        TDescriptorListBox list(0, "ListBoxWords");
        list.ReplaceDescriptors(Descriptors(100, c.before));
        list.ReplaceDescriptors(Descriptors(200, c.after));
        ASSERT_EQ(list.count(), static_cast<int>(c.after.size()));
        for (int row = 0; row < list.count(); ++row) {
            const TWordDescriptor* descriptor = list.Descriptor(row);
            ASSERT_NE(descriptor, nullptr);
            EXPECT_EQ(descriptor->Index, 200 + row);
            EXPECT_EQ(list.item(row)->text().toStdString(), " " + descriptor->DisplayText());
        }
        EXPECT_EQ(list.Descriptor(list.count()), nullptr);
    }
}

TEST(DescriptorListBox, ABlockOfTheSameLengthKeepsItsRowsAndScrollRange) {
    TDescriptorListBox list(0, "ListBoxWords");
    list.resize(120, 100);
    std::vector<std::string> words, next;
    for (char c = 'a'; c < 'a' + 20; ++c) {
        words.emplace_back(1, c);
        next.emplace_back(2, c);
    }
    list.ReplaceDescriptors(Descriptors(0, words));
    list.show();
    list.setCurrentRow(7);
    const QListWidgetItem* first = list.item(0);
    const int range = list.verticalScrollBar()->maximum();
    ASSERT_GT(range, 0);
    list.ReplaceDescriptors(Descriptors(40, next));
    EXPECT_EQ(list.item(0), first);
    EXPECT_EQ(list.currentRow(), 7);
    EXPECT_EQ(list.verticalScrollBar()->maximum(), range);
    EXPECT_EQ(list.item(7)->text().toStdString(), " " + list.Descriptor(7)->DisplayText());
}

// Qt's own item delegate with the list's row height: what a row looked like
// before the list kept its shaped texts.
class TStockRowDelegate : public QStyledItemDelegate {
public:
    TStockRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), FHeight(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), FHeight};
    }

private:
    int FHeight;
};

// The list as drawn, without the frame.
QImage Drawn(TDescriptorListBox& list) {
    return list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(DescriptorListBox, RowsLookAsQtsOwnDelegateDrawsThem) {
    const struct {
        int pointSize;
        bool bold, focused;
        int current;
    } cases[] = {
        {10, false, false, 2},
        {14, true, false, 0},
        {24, false, true, 3},
        {9, true, true, 5},
    };
    // Greek glyph codes with accents, Latin and Cyrillic bytes, a long word.
    const std::vector<std::string> words = {
        "lo/goj", "a)/nqrwpoj", "\xe2\xee\xe4\xe0",
        "kai\\",  "qeo/j",      "a)ntidiatiqe/menoj-a)ntidiatiqe/menoj",
        "w(=|"};
    // One list through every case, its font changed between them.
    TDescriptorListBox list(0, "ListBoxWords");
    list.resize(160, 200);
    list.ReplaceDescriptors(Descriptors(0, words));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointSize);
        list.ApplyFont(c.pointSize, c.bold);
        list.setCurrentRow(c.current);
        if (c.focused) {
            list.activateWindow();
            list.setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&list] { return list.hasFocus(); }));
        } else {
            list.clearFocus();
        }
        // Drawn twice, so that the second time comes from the shaped texts.
        Drawn(list);
        const QImage fast = Drawn(list);
        QAbstractItemDelegate* fastDelegate = list.itemDelegate();
        TStockRowDelegate stockDelegate(list.ItemHeight(), nullptr);
        list.setItemDelegate(&stockDelegate);
        const QImage stock = Drawn(list);
        list.setItemDelegate(fastDelegate);
        ASSERT_EQ(fast.size(), stock.size());
        EXPECT_TRUE(fast == stock);
    }
}

}  // namespace
