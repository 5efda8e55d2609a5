// The note area under the article: the first attached note of the shown
// article, its header with the notes file and the way to its neighbours,
// the remembered height, and the note commands.

#include <QSplitter>
#include <QTextEdit>

#include "dictionary/ui/ArticleViewText.h"
#include "dictionary/ui/NoteHeader.h"
#include "dictionary/ui/UnitUserEditor.h"
#include "dictionary/ui/UnitVorda.h"
#include "platform/CodePage.h"

namespace {

// Shows one note of the current article under its text and opens the editor for it. An article's
// notes form a chain across the notes files, and moving between neighbours counts just those whose
// file is attached. FCurrentNote points into that chain without owning the note; OnShowNote sets
// it to the first attached note, FindNoteByFile moves it on, and the header is drawn from it.
// Since the editor may delete the note, OpenNoteEditor drops the pointer and posts a message to
// have the note shown afresh.
std::vector<const TUserArticle*> AttachedNotes(const TUserArticle* first) {
    std::vector<const TUserArticle*> notes;
    for (const TUserArticle* note = first; note; note = note->Next())
        if (note->Owner()->Attached()) notes.push_back(note);
    return notes;
}

}  // namespace

// A null note stands for the place before the first one: next gives the first attached note,
// previous gives nothing. With attached notes A and C and a detached B between them, the one after
// A is C. A note outside this list has no neighbours.
const TUserArticle* TFormVorda::NoteSibling(const TUserArticle* note, bool next) const {
    if (!FLoaded || FCurrentArticle < 0) return nullptr;
    const auto notes = AttachedNotes(FDictionary.FirstNoteOf(FCurrentArticle));
    if (notes.empty()) return nullptr;
    if (!note) return next ? notes.front() : nullptr;
    const auto at = std::find(notes.begin(), notes.end(), note);
    if (at == notes.end()) return nullptr;
    if (next) return at + 1 != notes.end() ? *(at + 1) : nullptr;
    return at != notes.begin() ? *(at - 1) : nullptr;
}

void TFormVorda::OnShowNote() {
    FCurrentNote = NoteSibling(nullptr, true);
    const QList<int> sizes = FSplitterNote->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (FCurrentNote) {
        ShowRendered(*FNote, FCurrentNote->Text(), RenderOptions());
        // An area that is already open keeps its height. A folded one gets the remembered height:
        // of 600 in total with 150 remembered, the article keeps 450. The max keeps the article's
        // share from going below 0 in a low window.
        if (sizes.value(1) == 0)
            FSplitterNote->setSizes({std::max(0, total - FNoteHeight), FNoteHeight});
        UpdateNoteHeader();
        return;
    }
    FArticle->setFocus();
    // The height is remembered before folding, so the next note opens at the same size. Heights of
    // 0 and 1 count as folded and must not replace it.
    if (sizes.value(1) >= 2) FNoteHeight = sizes.value(1);
    if (!FNote->document()->isEmpty()) FNote->clear();
    if (sizes.value(1) != 0) FSplitterNote->setSizes({total, 0});
    UpdateNoteHeader();
}

// The search runs forward from FCurrentNote, so that should be the article's first note when this
// is called. If no file name matches, FCurrentNote and the view stay as they were.
bool TFormVorda::FindNoteByFile(const std::string& noteFile, int markStart, int markLength) {
    for (const TUserArticle* note = FCurrentNote; note; note = note->Next()) {
        if (note->Owner()->Name() != noteFile) continue;
        FCurrentNote = note;
        ShowNote(markStart, markLength);
        return true;
    }
    return false;
}

// Fills the note view but does not unfold it; OnShowNote does that. The focus is in the note
// during the drawing and ends in the article.
void TFormVorda::ShowNote(int markStart, int markLength) {
    if (!FLoaded || !FCurrentNote) return;
    FNote->setFocus();
    ShowRendered(*FNote, WithHitMarkers(FCurrentNote->Text(), markStart, markLength),
                 RenderOptions());
    FArticle->setFocus();
    UpdateNoteHeader();
}

void TFormVorda::UpdateNoteHeader() {
    if (!FCurrentNote) {
        FNoteHeaderControl->Show(QString(), false, false, false);
        return;
    }
    const std::string& name = FCurrentNote->Owner()->Name();
    // File names are kept in Windows-1251 and the preference in UTF-8. Without the conversion a
    // Cyrillic name would not compare equal to the current notes file.
    FNoteHeaderControl->Show(QString::fromStdString(Windows1251ToUtf8(name)),
                             Windows1251ToUtf8(name) == FPreference.CurrentNoteFile,
                             NoteSibling(FCurrentNote, false) != nullptr,
                             NoteSibling(FCurrentNote, true) != nullptr);
}

void TFormVorda::AddNote() {
    if (FBusy || !FLoaded || FCurrentArticle < 0 || FPreference.CurrentNoteFile.empty()) return;
    ClearStatus();
    if (TUserArticle* note = FDictionary.GetOrCreateNote(FCurrentArticle)) OpenNoteEditor(note);
}

void TFormVorda::EditNote() {
    if (FBusy || !FLoaded || !FCurrentNote) return;
    ClearStatus();
    // The chains hold the notes themselves; the window only looks at them.
    OpenNoteEditor(const_cast<TUserArticle*>(FCurrentNote));
}

void TFormVorda::OpenNoteEditor(TUserArticle* note) {
    QString failure;
    {
        TFormUserEditor editor(this, note, FPreference, *FCharTable, FPaths.ProgramFolder);
        editor.exec();
        // Copied out while the editor still exists; it is reported after the block, once the
        // window has let go of the note.
        failure = editor.SaveFailure();
    }
    FCurrentNote = nullptr;  // the editor may have deleted it
    FArticle->setFocus();
    FArticle->viewport()->update();
    PostDictMessage(WM_DICT_SHOWNOTE);
    if (!failure.isEmpty()) ShowInternalError(failure);
}
