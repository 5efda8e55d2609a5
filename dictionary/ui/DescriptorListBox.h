#pragma once
// One of the window's four lists (words, history, bookmarks, search
// results): each row holds a word descriptor that the list owns, and is
// drawn as a blank and the headword in Vorda000. Enter, a double click and
// (in the word list) Space ask to open the selected row. The selected row
// shows in the highlight colour only while the list has the focus, so that
// a reader at the keyboard sees where the keys go.

#include <QListWidget>
#include <memory>
#include <vector>

#include "dictionary/engine/WordDescriptor.h"

// The window's four lists by tag: each one's place among the tabs and the
// number its open request carries.
enum TListTag : int { kListWords = 0, kListGoto = 1, kListBookmarks = 2, kListSearch = 3 };

class TDescriptorListBox : public QListWidget {
    Q_OBJECT
public:
    TDescriptorListBox(int tag, const char* name, QWidget* parent = nullptr);
    ~TDescriptorListBox() override;

    int Tag() const { return FTag; }

    // Empties the list, freeing its descriptors.
    void ClearDescriptors();
    // Adds `descriptor` at `row` (-1: at the end); answers its row.
    int InsertDescriptor(std::unique_ptr<TWordDescriptor> descriptor, int row = -1);
    // Replaces every row with `descriptors`, in order. The rows the list has
    // are rewritten in place, so that a list of the same length keeps its
    // scroll range and only rows whose text changed are drawn again; the
    // current row stays where it was while there is one.
    void ReplaceDescriptors(std::vector<std::unique_ptr<TWordDescriptor>> descriptors);
    // Removes the row and its descriptor.
    void RemoveDescriptor(int row);
    // The descriptor of `row`, or nullptr.
    TWordDescriptor* Descriptor(int row) const;
    TWordDescriptor* SelectedDescriptor() const { return Descriptor(currentRow()); }

    // The font of the lists: Vorda000 at `pointSize`, bold or not; rows are
    // size + size / 2 pixels high, but never lower than a line.
    void ApplyFont(int pointSize, bool bold);
    int ItemHeight() const { return FItemHeight; }

    // The first-letter search on the entries' list keys, from the entry
    // after the selected one; the bookmark list first turns the Greek
    // transcription's keys into the letters of the keys' order.
    void keyboardSearch(const QString& search) override;

signals:
    void OpenRequested(int tag);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The desktop's palette, the selection greyed unless `focused`.
    void ShowFocus(bool focused);

    int FTag;
    int FItemHeight = 21;
    std::vector<std::unique_ptr<TWordDescriptor>> FDescriptors;
};
