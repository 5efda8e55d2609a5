/*
 * Shows the notes of one article below it and runs the commands that edit them. FArticleNumber
 * says whose notes are meant and FCurrent which of them is shown; stepping, rendering and the
 * header all work from these two. The area opens and closes by setting the splitter's sizes, with
 * FHeight keeping the height to reopen with. FCurrent points into the dictionary's own chains, so
 * it must be dropped whenever a note may have been deleted.
 */
#include "dictionary/ui/NoteArea.h"

#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "dictionary/engine/UserDictionary.h"
#include "dictionary/ui/ArticleViewText.h"
#include "dictionary/ui/NoteHeader.h"
#include "dictionary/ui/UnitUserEditor.h"
#include "dictionary/ui/VordaStatusLine.h"
#include "platform/CodePage.h"

namespace {

// Keeps the order of the chain and leaves out notes whose file is not attached; a null `first`
// gives an empty list.
std::vector<const TUserArticle*> AttachedNotes(const TUserArticle* first) {
    std::vector<const TUserArticle*> notes;
    for (const TUserArticle* note = first; note; note = note->Next())
        if (note->Owner()->Attached()) notes.push_back(note);
    return notes;
}

}  // namespace

TNoteArea::TNoteArea(TVordaContext& context, QSplitter& splitter, QTextEdit& article,
                     TFormCharTable& charTable)
    : QWidget(&splitter),
      FContext(context),
      FSplitter(splitter),
      FArticle(article),
      FCharTable(charTable) {
    setObjectName("PanelNote");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FHeader = new TNoteHeader(this);
    layout->addWidget(FHeader);
    FView = new QTextEdit(this);
    FView->setObjectName("RichEditNote");
    FView->setReadOnly(true);
    layout->addWidget(FView, 1);
    // Qt sends splitterMoved when the handle is dragged, not on setSizes, so the area's own
    // opening and closing does not pass here. A height of 0, dragged shut, is not remembered.
    connect(&FSplitter, &QSplitter::splitterMoved, this, [this] {
        if (const int height = FSplitter.sizes().value(1); height > 0) FHeight = height;
    });
    connect(FHeader, &TNoteHeader::EditClicked, this, &TNoteArea::EditNote);
    connect(FHeader, &TNoteHeader::PreviousClicked, this, [this] { Step(false); });
    connect(FHeader, &TNoteHeader::NextClicked, this, [this] { Step(true); });
}

const TUserArticle* TNoteArea::Sibling(const TUserArticle* note, bool next) const {
    if (!FContext.Loaded || FArticleNumber < 0) return nullptr;
    const auto notes = AttachedNotes(FContext.Dictionary.FirstNoteOf(FArticleNumber));
    if (notes.empty()) return nullptr;
    if (!note) return next ? notes.front() : nullptr;
    // The list is built anew on each call, so notes of detached files are stepped over: with A, B
    // and C in the chain and B detached, C follows A. A `note` that is not in the list has no
    // neighbours.
    const auto at = std::find(notes.begin(), notes.end(), note);
    if (at == notes.end()) return nullptr;
    if (next) return at + 1 != notes.end() ? *(at + 1) : nullptr;
    return at != notes.begin() ? *(at - 1) : nullptr;
}

void TNoteArea::Step(bool next) {
    if (const TUserArticle* note = Sibling(FCurrent, next)) {
        FCurrent = note;
        Render(0, 0);
    }
}

void TNoteArea::ShowFirstNote(int article) {
    FArticleNumber = article;
    FCurrent = Sibling(nullptr, true);
    const QList<int> sizes = FSplitter.sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (FCurrent) {
        ShowRendered(*FView, FCurrent->Text(), FContext.RenderOptions());
        // Only a closed area is resized, so an open one keeps its height. The total stays the
        // same: sizes of 400 and 0 with a height of 64 become 336 and 64.
        if (sizes.value(1) == 0) FSplitter.setSizes({std::max(0, total - FHeight), FHeight});
        UpdateHeader();
        return;
    }
    FArticle.setFocus();
    // A height of 0 or 1 is as good as closed and must not become the height to reopen with.
    if (sizes.value(1) >= 2) FHeight = sizes.value(1);
    if (!FView->document()->isEmpty()) FView->clear();
    if (sizes.value(1) != 0) FSplitter.setSizes({total, 0});
    UpdateHeader();
}

bool TNoteArea::ShowNoteOfFile(int article, const std::string& noteFile, int markStart,
                               int markLength) {
    if (article != FArticleNumber) ShowFirstNote(article);
    for (const TUserArticle* note = FCurrent; note; note = note->Next()) {
        // The names are compared as stored, so `noteFile` has to be in the encoding of Name(),
        // Windows-1251, and not in the UTF-8 that the header shows.
        if (note->Owner()->Name() != noteFile) continue;
        FCurrent = note;
        Render(markStart, markLength);
        return true;
    }
    return false;
}

void TNoteArea::Render(int markStart, int markLength) {
    if (!FContext.Loaded || !FCurrent) return;
    FView->setFocus();
    ShowWithHit(*FView, FCurrent->Text(), markStart, markLength, FContext.RenderOptions());
    FArticle.setFocus();
    UpdateHeader();
}

void TNoteArea::UpdateHeader() {
    if (!FCurrent) {
        FHeader->Show(QString(), false, false, false);
        return;
    }
    // Converted first, because the result is both shown and compared with the preference.
    const std::string name = Windows1251ToUtf8(FCurrent->Owner()->Name());
    FHeader->Show(QString::fromStdString(name), name == FContext.Preference.CurrentNoteFile,
                  Sibling(FCurrent, false) != nullptr, Sibling(FCurrent, true) != nullptr);
}

void TNoteArea::AddNote(int article) {
    if (!FContext.Ready() || article < 0 || FContext.Preference.CurrentNoteFile.empty()) return;
    FContext.Status.ClearStatus();
    TUserArticle* note = nullptr;
    try {
        note = FContext.Dictionary.GetOrCreateNote(article);
    } catch (const std::exception& e) {
        FContext.Status.ShowError(QString::fromStdString(e.what()));
        return;
    }
    if (note) OpenEditor(note);
}

void TNoteArea::EditNote() {
    if (!CanEdit()) return;
    FContext.Status.ClearStatus();
    // The chains hold the notes themselves; the area only looks at them.
    OpenEditor(const_cast<TUserArticle*>(FCurrent));
}

void TNoteArea::OpenEditor(TUserArticle* note) {
    // Lives outside the block because the editor is destroyed at its end, before anyone hears
    // EditorClosed().
    QString failure;
    {
        TFormUserEditor editor(window(), note, FContext.Preference, FCharTable,
                               FContext.Paths.ProgramFolder);
        editor.exec();
        failure = editor.SaveFailure();
    }
    FCurrent = nullptr;  // the editor may have deleted it
    FArticle.setFocus();
    FArticle.viewport()->update();
    emit EditorClosed();
    // Shown last, so that whatever answers EditorClosed() cannot write over the message.
    if (!failure.isEmpty()) FContext.Status.ShowInternalError(failure);
}
