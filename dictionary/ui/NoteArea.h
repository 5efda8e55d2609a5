#pragma once
// The note area under the article: the first attached note of the open
// article, or the note of a given notes file, with hit markers when a
// search found it there; its header with the notes file and the way to the
// article's other notes; the height it had when last open; and the note
// commands, which open the note editor. It lives in the splitter below the
// article view and opens or closes itself there.

#include <QWidget>
#include <string>

#include "dictionary/ui/VordaContext.h"

class QSplitter;
class QTextEdit;
class TFormCharTable;
class TNoteHeader;
class TUserArticle;

class TNoteArea : public QWidget {
    Q_OBJECT
public:
    // Adds itself below `article` in `splitter`; the editor it opens uses
    // `charTable`.
    TNoteArea(TVordaContext& context, QSplitter& splitter, QTextEdit& article,
              TFormCharTable& charTable);

    QTextEdit& View() const { return *FView; }
    // The note shown, or null.
    const TUserArticle* Current() const { return FCurrent; }
    // The height the area opens with: the last height the reader gave it.
    int Height() const { return FHeight; }

    // Shows the first attached note of `article` (-1: none), opening the
    // area for it, or closes the area when there is none.
    void ShowFirstNote(int article);
    // Shows the note of `article` that belongs to the notes file `noteFile`,
    // with hit markers around `markLength` bytes at `markStart` (none when
    // the length is 0); false when that file holds no note of it.
    bool ShowNoteOfFile(int article, const std::string& noteFile, int markStart, int markLength);
    // Forgets the note shown (the article changed, or the note may be gone).
    void Forget() { FCurrent = nullptr; }

    // The commands: a note of the current notes file for `article` (made
    // when there is none), and the note shown, both in the note editor.
    void AddNote(int article);
    void EditNote();
    bool CanEdit() const { return FContext.Ready() && FCurrent != nullptr; }

signals:
    // The editor closed; the area follows the notes as they are now.
    void EditorClosed();

private:
    // The attached note after (or before) `note` of the shown article, or
    // the first when `note` is null and `next`.
    const TUserArticle* Sibling(const TUserArticle* note, bool next) const;
    void Step(bool next);
    void Render(int markStart, int markLength);
    void UpdateHeader();
    void OpenEditor(TUserArticle* note);

    TVordaContext& FContext;
    QSplitter& FSplitter;
    QTextEdit& FArticle;
    TFormCharTable& FCharTable;
    TNoteHeader* FHeader;
    QTextEdit* FView;
    int FArticleNumber = -1;
    const TUserArticle* FCurrent = nullptr;
    int FHeight = 64;
};
