// Around the article view: its keys and mouse, the word at the caret
// explained or followed, copying to the clipboard, the word processor, and
// the help files and the pages read into the view.

#include <QContextMenuEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>

#include "dictionary/engine/UserDictionary.h"
#include "dictionary/engine/WordDescriptor.h"
#include "dictionary/text/UnitConst.h"
#include "dictionary/text/UnitVorda000Copy.h"
#include "dictionary/text/UnitVorda000Text.h"
#include "dictionary/ui/BookmarksPanel.h"
#include "dictionary/ui/LookupPanel.h"
#include "dictionary/ui/NoteArea.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaStatusLine.h"
#include "dictionary/ui/rules/ArticleWord.h"
#include "platform/CodePage.h"
#include "platform/WholeFile.h"
#include "platform/qt/Clipboard.h"
#include "richtext/RtfReader.h"
#include "richtext/qt/RichTextBridge.h"

namespace {

// A second left press counts as quick when it comes less than 800 ms after the previous one and
// less than 4 pixels away on both axes: 799 ms and 3 pixels pass, 800 ms or 4 pixels do not.
constexpr std::uint32_t kQuickPressMs = 800;
constexpr int kQuickPressPixels = 4;

std::uint32_t NowTick() {
    // Keeping the low 32 bits is enough because ticks are compared by unsigned subtraction, which
    // stays right when the counter wraps: with the last press at 4294967000 and the present one at
    // 200, the difference comes out as 496.
    return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

// The explanation of `word` in `table`, "" when it has none.
QString Explanation(const std::vector<TArticleSign>& table, const std::string& word) {
    // A negative row means the word has no entry. The index must be tested before the cast to
    // size_t, which would turn it into a huge one.
    const int row = FindExplainedSign(table, word);
    if (row < 0) return {};
    const TArticleSign& sign = table[static_cast<std::size_t>(row)];
    // The line is built from the table's own spelling of the sign, not from the word passed in, as
    // in "перен.: в переносном значении". The table holds Windows-1251, so both halves are
    // converted.
    return QString::fromStdString(Windows1251ToUtf8(sign.Abbreviation) + ": " +
                                  Windows1251ToUtf8(sign.Comment));
}

// The explanation the dictionary itself gives of `word` (Windows-1251), ""
// when it gives none.
QString OwnExplanation(const TDictionaryAbout& about, const std::string& word) {
    // Explain is asked in UTF-8, while the words of the article arrive in Windows-1251, so the
    // conversion comes first. A null answer becomes an empty string, which tells OnArticleWord to
    // try the built-in tables.
    const std::string utf8 = Windows1251ToUtf8(word);
    const std::string* explanation = about.Explain(utf8);
    return explanation ? QString::fromStdString(utf8 + ": " + *explanation) : QString();
}

}  // namespace

// Serves the article and the note view alike. Both the text edit and its viewport are matched,
// because Qt sends keys to the former and mouse events to the latter. Returning true consumes an
// event; a break hands it to the base class and so normally on to the editor.
bool TFormVorda::eventFilter(QObject* watched, QEvent* event) {
    QTextEdit* note = &FNotes->View();
    const bool article = watched == FArticle || watched == FArticle->viewport();
    const bool inNote = watched == note || watched == note->viewport();
    if (!article && !inNote) return QMainWindow::eventFilter(watched, event);
    QTextEdit* view = article ? FArticle : note;
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Ctrl+C, Ctrl+A and the others belong to the window's actions.
            auto* key = static_cast<QKeyEvent*>(event);
            // The editor would accept this event and keep the key for itself. Consuming it here
            // leaves the key to be matched against the window's shortcuts.
            if (key->modifiers() & Qt::ControlModifier) return true;
            break;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & Qt::ControlModifier) break;
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Enter acts on its release; the press is consumed below without effect. From the note
            // view the message comes to nothing, since OnArticleWord requires the article to have
            // the focus.
            if (enter && event->type() == QEvent::KeyRelease) PostDictMessage(WM_DICT_ARTICLEWORD);
            // Without Ctrl, Enter and the letters A to Z are consumed on press and release alike,
            // so the views do not see them.
            if (enter || (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)) return true;
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            const std::uint32_t now = NowTick();
            const QPoint at = mouse->globalPosition().toPoint();
            // Measured against the previous press, so this must run before the three fields below
            // are overwritten. Global coordinates keep the distance meaningful whichever view was
            // pressed. The result also tells the double-click branch whether the word has already
            // been asked for.
            FArticleWordPosted = now - FLastPressTime < kQuickPressMs &&
                                 std::abs(at.x() - FLastPressX) < kQuickPressPixels &&
                                 std::abs(at.y() - FLastPressY) < kQuickPressPixels;
            if (FArticleWordPosted) PostDictMessage(WM_DICT_ARTICLEWORD);
            FLastPressTime = now;
            FLastPressX = at.x();
            FLastPressY = at.y();
            // The press still goes on to the editor, which moves the caret that OnArticleWord will
            // read.
            break;
        }
        case QEvent::MouseButtonDblClick: {
            // The desktop's double-click is the quick second press; the
            // editor's own word selection would stop inside a Greek word
            // (its accents are no letters to it), so the whole word is
            // selected by the article's rules instead.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            // The event is consumed here, so the editor will not move the caret itself; it has to
            // be placed under the mouse before the word is looked up.
            view->setTextCursor(view->cursorForPosition(mouse->position().toPoint()));
            // After a press, a release and a double-click the flag is false, and the message is
            // posted here. If two quick presses came first, they have already posted it, and a
            // second message would repeat the lookup.
            if (!FArticleWordPosted) PostDictMessage(WM_DICT_ARTICLEWORD);
            FArticleWordPosted = false;
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::RightButton) break;
            (article ? FPopupMenuArticle : FPopupMenuNote)
                ->popup(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::ContextMenu: {
            // The mouse's menu opens on the button's release; the menu key's
            // (and Shift+F10's) at the caret.
            auto* menu = static_cast<QContextMenuEvent*>(event);
            if (menu->reason() == QContextMenuEvent::Keyboard)
                (article ? FPopupMenuArticle : FPopupMenuNote)
                    ->popup(view->viewport()->mapToGlobal(view->cursorRect().center()));
            // Consumed for the mouse as well, otherwise the editor's standard menu would appear
            // beside the one opened on the button's release.
            return true;
        }
        case QEvent::Wheel: {
            // One line per notch.
            auto* wheel = static_cast<QWheelEvent*>(event);
            // Qt reports 120 units for a notch and positive values for turning away from the user:
            // 240 gives 2 and moves the bar up two line heights, -120 gives -1 and moves it down
            // one. The scroll bar itself keeps the value within its range.
            const int notches = wheel->angleDelta().y() / 120;
            QScrollBar* bar = view->verticalScrollBar();
            bar->setValue(bar->value() - notches * view->fontMetrics().lineSpacing());
            return true;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Finds the word around the caret, selects it and acts by its kind: Russian and Latin words are
// explained in the status line, Greek ones are passed to the lookup. Nothing happens without a
// loaded dictionary, a current article and the focus in the article view. The guard holds the busy
// state until the method is left, also by an exception.
void TFormVorda::OnArticleWord() {
    if (!FContext.Ready() || !FArticle->hasFocus() || FCurrentArticle < 0) return;
    TBusyGuard busy(FBusy);
    FStatus->ClearProgress();
    bool explained = false;
    try {
        TTextEditView view(*FArticle);
        const TCaretWord word = WordAtCaret(view, FArticle->textCursor().position());
        // Select takes a length, not an end. With the caret inside "(Hom.)" the word selected is
        // "Hom.", without the brackets.
        view.Select(word.Start, word.End - word.Start);
        if (!word.Word.empty()) {
            switch (word.Kind) {
                case TWordKind::Russian: {
                    // The dictionary's own explanation wins; the built-in table is asked only when
                    // that is empty.
                    QString text = OwnExplanation(FAbout, word.Word);
                    if (text.isEmpty()) text = Explanation(RussianSigns(), word.Word);
                    if (!text.isEmpty()) {
                        ShowNotice(text);
                        explained = true;
                    } else {
                        // An unexplained Russian word loses the selection made above, while an
                        // unexplained Latin one keeps it.
                        QTextCursor cursor = FArticle->textCursor();
                        cursor.clearSelection();
                        FArticle->setTextCursor(cursor);
                    }
                    break;
                }
                case TWordKind::Greek:
                    // The word is in a one-byte encoding; fromLatin1 turns each byte into the
                    // character of the same number, so the codes reach the lookup unchanged.
                    FLookup->LookUpGreek(QString::fromLatin1(word.Word), -1);
                    explained = true;  // the lookup speaks for itself
                    break;
                case TWordKind::Latin: {
                    QString text = OwnExplanation(FAbout, word.Word);
                    if (text.isEmpty()) text = Explanation(LatinSigns(), word.Word);
                    // Three sources are tried in turn, the authors last, so a sign found in an
                    // earlier one hides an author of the same spelling.
                    if (text.isEmpty()) text = Explanation(AuthorSigns(), word.Word);
                    if (!text.isEmpty()) {
                        ShowNotice(text);
                        explained = true;
                    }
                    break;
                }
            }
        }
        // Removes the explanation of an earlier word, which would otherwise seem to belong to this
        // one.
        if (!explained) ClearStatus();
    } catch (const std::exception& e) {
        ShowInternalError(QString::fromStdString(e.what()));
    }
}

// Copies the selected part in the form meant for other editors. The success message is set after
// CopyView returns, so a failed copy shows the error instead.
void TFormVorda::CopyArticle() {
    if (!FContext.Ready()) return;
    TBusyGuard busy(FBusy);
    BeginBusy("Выполняется копирование");
    try {
        CopyView(*FArticle, false, false);
        ShowInfo("Копирование выделенной части статьи в буфер обмена выполнено");
    } catch (const std::exception& e) {
        ShowInternalError(QString::fromStdString(e.what()));
    }
}

// The bookmark refers to the current article even while a help file fills the view, because
// loading one leaves FCurrentArticle as it was.
void TFormVorda::AddBookmark() {
    if (!FContext.Ready() || FCurrentArticle < 0) return;
    auto bookmark = std::make_unique<TWordDescriptor>(FCurrentArticle,
                                                      FDictionary.HeadwordText(FCurrentArticle));
    const TUserArticle* note = FNotes->Current();
    // The note view counts when it has the focus and a note is shown; otherwise the selection
    // comes from the article.
    const bool inNote = FNotes->View().hasFocus() && note;
    const QTextCursor selection = (inNote ? &FNotes->View() : FArticle)->textCursor();
    // Stored as start and length: a selection from 10 to 14 gives 10 and 4, a bare caret at 10
    // gives 10 and 0.
    bookmark->SetSelection(selection.selectionStart(),
                           selection.selectionEnd() - selection.selectionStart());
    if (inNote) bookmark->SetNote(note->Owner()->Name(), true);
    FBookmarks->Add(std::move(bookmark));
}

// With `whole` false just the selection is taken. With `forPeer` true the RTF goes out as the view
// yields it; otherwise its Greek is first turned into Unicode under kUnicodeGreekFace, so that a
// program without the dictionary's font can show it. The plain text is made from the unconverted
// RTF in both cases.
void TFormVorda::CopyView(QTextEdit& view, bool whole, bool forPeer) {
    TTextEditView text(view);
    const std::string rtf = CopyRichText(text, whole, FContext.RenderOptions());
    // Beside the RTF, the text itself, Greek as Unicode Greek, for programs
    // that take plain text.
    PutRichTextOnClipboard(forPeer ? rtf : UnicodeRichText(rtf, kUnicodeGreekFace),
                           RichTextToUnicode(ReadRtf(rtf)));
}

void TFormVorda::GoToWord() {
    if (FBusy.IsSet()) return;
    // A word processor object that is absent and one that cannot be activated give the same
    // message.
    if (FWordProcessor && FWordProcessor->Activate())
        ShowInfo("Активизировано окно Word");
    else
        ShowError("Не могу найти окно Word");
}

void TFormVorda::OpenHelpDocument() {
    const QString path = FPaths.ProgramFolder + "/vorda.rtf";
    // The file is tested first, so the desktop is not asked to open a path that does not exist.
    if (!QFileInfo(path).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ShowError("Отсутствует файл: " + path);
}

// Shows a page of the program folder in the article view, so "extend" reads extend.rtf there. The
// article's text is replaced, but the article stays current for commands such as AddBookmark.
void TFormVorda::ShowHelpFile(const QString& stem) {
    const QString path = FPaths.ProgramFolder + "/" + stem + ".rtf";
    if (!LoadRichTextFile(path)) ShowError("Отсутствует файл: " + path);
}

// Returns false in two cases that leave the view differently: a file that cannot be read leaves
// the old contents in place, one that cannot be parsed leaves the view empty.
bool TFormVorda::LoadRichTextFile(const QString& path) {
    const auto rtf = ReadWholeFile(path.toStdString());
    if (!rtf) return false;
    try {
        FillTextDocument(*FArticle->document(), ReadRtf(*rtf));
        return true;
    } catch (const std::exception&) {
        FArticle->clear();  // an unreadable page leaves the view empty
        return false;
    }
}
