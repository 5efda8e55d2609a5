// The search line of the dictionary window: its two modes, reading it into a
// search key, taking a word from the clipboard, and the lookup after every
// keystroke.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <exception>

#include "dictionary/text/UnitVorda000Import.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/UnitVorda.h"
#include "platform/CodePage.h"
#include "richtext/RtfReader.h"
#include "richtext/qt/RichTextBridge.h"

namespace {

// Marks the window busy for the life of the object.
class TBusyScope {
public:
    // The flag is held by reference and simply set to false at the end, not put back to its
    // earlier value. Scopes therefore must not be nested: the inner one would end the busy state
    // of the outer one. Callers test FBusy first.
    explicit TBusyScope(bool& busy) : FBusy(busy) { FBusy = true; }
    ~TBusyScope() { FBusy = false; }

private:
    bool& FBusy;
};

// The RTF a mime source offers, or "".
std::string RtfOf(const QMimeData& source) {
    // The first type on offer wins. If its data is empty the result is "", and PasteSearchWord
    // goes on to the plain text.
    for (const char* type : {"text/rtf", "application/rtf", "text/richtext"})
        if (source.hasFormat(type)) return source.data(type).toStdString();
    return {};
}

}  // namespace

// The font set here is more than looks: ReadSearchLine chooses its reader by the line's default
// face and charset, so the mode also decides how the typed characters are understood. The keyboard
// layout changes just when asked.
void TFormVorda::SetSearchMode(bool clear, TSearchMode mode, bool switchLayout) {
    if (clear) FSearchLine->clear();
    const TSearchModeFont font = SearchModeFont(mode);
    FSearchLine->SetDefaultFont(font.Face, font.Charset);
    if (switchLayout)
        FSearchLine->SetLayout(mode == TSearchMode::Greek ? TKeyLayout::Us : TKeyLayout::Russian);
}

void TFormVorda::SearchLineEntered() {
    FPages->setCurrentIndex(0);
    // With the old word selected, the first key typed replaces it.
    if (FSearchLine->Length() > 0) FSearchLine->selectAll();
    QPalette palette = FSearchLine->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    FSearchLine->setPalette(palette);
    ShowInfo("Ввод слова или фразы для поиска");
}

void TFormVorda::SearchLineLeft() {
    // An empty palette drops the blue set on entering and brings back the inherited colours.
    FSearchLine->setPalette(QPalette());
}

// Selects the one character the reader stopped at. In a line of five characters, position 2
// selects from 2 to 3, while position 5 leaves an empty selection at the end.
void TFormVorda::ShowSearchLineFailure(const QString& message, int position) {
    ShowError(message);
    QTextCursor cursor = FSearchLine->textCursor();
    cursor.setPosition(std::clamp(position, 0, FSearchLine->Length()));
    cursor.setPosition(std::clamp(position + 1, 0, FSearchLine->Length()), QTextCursor::KeepAnchor);
    FSearchLine->setTextCursor(cursor);
}

// Returns the key, or an empty one when the window is busy, nothing is loaded or the text cannot
// be read; the failure has been reported by then, so callers just stop. The busy scope ends before
// the return, which lets OnLookup open its own.
ArticleText TFormVorda::ReadSearchLine(int flags, bool keepSpaces) {
    if (FBusy || !FLoaded) return {};
    ArticleText key;
    {
        TBusyScope busy(FBusy);
        if (flags & LF_ACTIVATE) {
            if (isMinimized()) showNormal();
            raise();
            activateWindow();
        }
        // This works inside the busy scope because PasteSearchWord tests FLoaded and not FBusy.
        // The word has to be in the line before the copy below is made.
        if (flags & LF_CLIPBOARD) PasteSearchWord(false);
        FSearchLine->setFocus();
        // The reading works on a copy, so that the line keeps its caret.
        FScratch->setDocument(FSearchLine->document()->clone(FScratch));
        const std::string plain = FSearchLine->toPlainText().toStdString();
        try {
            // The reader depends on font, charset and text together. The rich text reader works on
            // the scratch copy with its formats; the other two need just the characters.
            switch (ChooseSearchLineReader(FSearchLine->DefaultFace().toStdString(),
                                           FSearchLine->DefaultCharset(), plain)) {
                case TSearchLineReader::RichText: {
                    TTextEditView view(*FScratch);
                    key = ReadRichText(view, keepSpaces);
                    break;
                }
                case TSearchLineReader::Unicode:
                    key = UnicodeSearchKey(plain, keepSpaces);
                    break;
                case TSearchLineReader::ForeignFont: {
                    // The foreign font's characters are its bytes.
                    const QByteArray bytes = FSearchLine->toPlainText().toLatin1();
                    key = FConverter.ConvertForeignText(FSearchLine->DefaultFace().toStdString(),
                                                        bytes.toStdString(), keepSpaces);
                    break;
                }
            }
        } catch (const TRtfToVordaException& e) {
            // The exception carries the place of the trouble, which is then selected in the line.
            // TSearchFontException below is shown as a message alone.
            ShowSearchLineFailure(QString::fromStdString(e.what()), e.Position);
            key.clear();
        } catch (const TUnicodeKeyException& e) {
            ShowSearchLineFailure(QString::fromStdString(e.what()), e.Position);
            key.clear();
        } catch (const TSearchFontException& e) {
            ShowError(QString::fromStdString(e.what()));
            key.clear();
        } catch (const std::exception& e) {
            ShowInternalError(QString::fromStdString(e.what()));
            key.clear();
        }
    }
    return key;
}

// Without a source the clipboard is read. The line is emptied first, so a source with neither RTF
// nor text leaves it empty and the result is still true; false means nothing is loaded or an
// exception was reported.
bool TFormVorda::PasteSearchWord(bool keepSpaces, const QMimeData* source) {
    if (!FLoaded) return false;
    try {
        if (!source) source = QApplication::clipboard()->mimeData();
        FSearchLine->setFocus();
        FSearchLine->clear();
        FScratch->clear();
        const std::string rtf = source ? RtfOf(*source) : std::string();
        if (!rtf.empty()) {
            // The whole RTF goes into the scratch document first, so that just the word measured
            // there reaches the search line.
            FillTextDocument(*FScratch->document(), ReadRtf(rtf));
            TTextEditView view(*FScratch);
            const int taken = TakenSearchWordLength(view, keepSpaces);
            TRichChar first;
            // The first character's face and charset become the line's default, because
            // ReadSearchLine judges the line by them. When nothing was taken, the line stays
            // empty.
            if (taken > 0 && view.CharAt(0, first)) {
                QTextCursor from(FScratch->document());
                // A new cursor stands at 0, so keeping the anchor selects from 0 to taken. The
                // fragment brings the word's formats along, which plain insertion would lose.
                from.setPosition(taken, QTextCursor::KeepAnchor);
                FSearchLine->SetDefaultFont(QString::fromStdString(first.Format.Face),
                                            first.Format.Charset);
                FSearchLine->SetLayout(std::nullopt);
                FSearchLine->textCursor().insertFragment(from.selection());
            }
        } else if (source && source->hasText()) {
            // Plain text from any program: Greek and Russian as they are,
            // Latin letters as the Vorda000 transcription.
            const std::string text = source->text().toStdString();
            // The length is applied to UTF-32 text, so it counts whole code points and cannot cut
            // a surrogate pair in half. A length of 5 keeps "logos" of "logos kai".
            const int taken = TakenPlainWordLength(text, keepSpaces);
            const QString word = QString::fromStdU32String(
                QString::fromStdString(text).toStdU32String().substr(0, taken));
            // The script is judged from the whole text, not from the word taken. The mode is set
            // without clearing, as the line is already empty, and before the insertion, so that
            // the word gets the new font.
            switch (PlainTextScript(text)) {
                case TPlainTextScript::Latin:
                    SetSearchMode(false, TSearchMode::Greek, true);
                    break;
                case TPlainTextScript::Cyrillic:
                    SetSearchMode(false, TSearchMode::Russian, true);
                    break;
                case TPlainTextScript::Greek:
                    FSearchLine->SetDefaultFont("Times New Roman", 161);
                    break;
            }
            FSearchLine->textCursor().insertText(word, FSearchLine->currentCharFormat());
        }
        // The caret goes to the start, so the beginning of a long word is in view.
        QTextCursor start = FSearchLine->textCursor();
        start.setPosition(0);
        FSearchLine->setTextCursor(start);
        return true;
    } catch (const std::exception& e) {
        ShowInternalError(QString::fromStdString(e.what()));
        return false;
    }
}

// Looks up the Greek word in the line and goes to its article; with LF_OPEN the article is opened,
// otherwise the word list is just centred on it. Keys in another script end the lookup without a
// message.
void TFormVorda::OnLookup(int flags) {
    if (FBusy || !FLoaded) return;
    if (flags & LF_WORDSPAGE) {
        FPages->setCurrentIndex(0);
        ShowInfo("Ввод слова или фразы для поиска");
    }
    // Remembered before ReadSearchLine moves the focus to the search line. It is given back after
    // a successful jump, so the user stays where they were.
    QWidget* focused = QApplication::focusWidget();
    const ArticleText key = ReadSearchLine(flags, false);
    if (key.empty() || static_cast<unsigned char>(key[0]) != mkGreek) return;
    TBusyScope busy(FBusy);
    ShowStatus(TStatusKind::Progress, QString());
    const int article = FDictionary.FindHeadword(key);
    if (article >= 0) {
        // The flag is lowered for the jump, so that methods which refuse to work while busy can
        // run in it. It is raised again for the rest, and the scope clears it at the end.
        FBusy = false;
        GotoArticle(article, 0, 0, std::string(), false, (flags & LF_OPEN) != 0, false);
        FBusy = true;
        if (focused) focused->setFocus();
    }
    ClearStatus();
}

void TFormVorda::OnGotoWords() {
    FPages->setCurrentIndex(0);
    FLists[0]->setFocus();
    ShowInfo("Список словарных статей");
}
