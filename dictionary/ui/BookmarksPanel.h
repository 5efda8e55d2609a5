#pragma once
// The bookmarks panel: the bookmark list, kept in the order of its entries'
// keys, its file in the user data folder (named by the preference
// CommonBookmarksFileName), whether it changed since it was read or
// written, and the bookmark commands.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/ui/VordaContext.h"

class QWidget;
class TDescriptorListBox;
class TWordDescriptor;

class TBookmarksPanel {
public:
    // The list is created as a child of `parent`; message boxes and file
    // dialogs open over it.
    TBookmarksPanel(TVordaContext& context, QWidget& parent);

    TDescriptorListBox& List() const { return *FList; }
    // The bookmarks file: the user data folder and the preference's name
    // with ".bmr"; empty when the preference is empty.
    QString Path() const;

    // Reads the bookmarks file into the list; an unreadable file is
    // reported in a message box and leaves the list empty.
    void Load();
    // Writes the list to the bookmarks file; a failure is reported in a
    // message box. The list counts as saved either way.
    void Save();
    // Saves when the list changed and the preferences keep it automatically.
    void SaveIfAutomatic();

    // The commands. `bookmark` is the open article, with the selection and
    // the note it is taken from; an article already held keeps its place
    // and takes the new selection.
    void Add(std::unique_ptr<TWordDescriptor> bookmark);
    // Whether a bookmark is selected in the list while the list is shown.
    bool CanRemove() const;
    void RemoveSelected();
    // Puts the bookmark removed last back in its place (Ctrl+Z in the
    // list); the removals of the list shown can be taken back one by one.
    bool CanUndoRemove() const { return !FRemoved.empty(); }
    void UndoRemove();
    void RemoveAll();
    // Asks for a bookmarks file (saving a changed list first when the
    // reader wants), copies one chosen elsewhere into the user data folder
    // and reads it.
    void OpenFile();
    // Asks for a new name and saves the list under it.
    void SaveAs();

private:
    // The list's place for an entry with `key`, after its equals.
    int RowFor(const std::string& key) const;

    TVordaContext& FContext;
    QWidget& FParent;
    TDescriptorListBox* FList;
    bool FModified = false;
    std::vector<std::unique_ptr<TWordDescriptor>> FRemoved;  // the latest last
};
