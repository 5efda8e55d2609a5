/*
 * Drives the lookup from the search line to the two lists beside it. Text comes in by typing, from
 * the clipboard, from an offered mime source or as ready glyphs; ReadSearchLine then picks a
 * reader by the line's font and text and returns the search key. Lookups and refills of the word
 * list are requested through FContext.Post. FWordBlock and FWordListCentre tie the rows of the
 * word list to article numbers, and a negative centre turns off the handling of row changes.
 */
#include "dictionary/ui/LookupPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <exception>

#include "dictionary/text/UnitVorda000Import.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/VordaStatusLine.h"
#include "dictionary/ui/rules/ClipboardWord.h"
#include "richtext/qt/RichTextBridge.h"

namespace {

// The RTF a mime source offers, or an empty array.
QByteArray RtfOf(const QMimeData& source) {
    // The first type on offer wins, in this order.
    for (const char* type : {"text/rtf", "application/rtf", "text/richtext"})
        if (source.hasFormat(type)) return source.data(type);
    return {};
}

}  // namespace

TLookupPanel::TLookupPanel(TVordaContext& context, QWidget& parent)
    : FContext(context),
      FConverter(context.Paths.ProgramFolder.toStdString()),
      FLine(new TSearchLineEdit(&parent)),
      FScratch(new QTextEdit(&parent)),
      FWords(new TDescriptorListBox(kListWords, "ListBoxWords", &parent)),
      FHistoryList(new TDescriptorListBox(kListGoto, "ListBoxGoto", &parent)) {
    FScratch->setObjectName("RichEditClipboard");
    FScratch->setEnabled(false);
    FScratch->hide();
    connect(FLine, &TSearchLineEdit::LookupRequested, this,
            [this](int flags) { FContext.Post(WM_DICT_LOOKUP, flags); });
    connect(FLine, &TSearchLineEdit::GotoWordsRequested, this,
            [this] { FContext.Post(WM_DICT_GOTOWORDS, 0); });
    connect(FLine, &TSearchLineEdit::TypingRefused, this,
            [this](const QString& why) { FContext.Status.ShowError(why); });
    connect(FLine, &TSearchLineEdit::Entered, this, &TLookupPanel::TakeFocusIn);
    // An empty palette drops the text colour TakeFocusIn set, so the line goes back to the
    // inherited one.
    connect(FLine, &TSearchLineEdit::Left, this, [this] { FLine->setPalette(QPalette()); });
    connect(FLine, &TSearchLineEdit::MimeOffered, this, [this](const QMimeData* source) {
        if (PasteSearchWord(true, source))
            FContext.Status.ShowInfo("Текст из буфера обмена вставлен в строку поиска");
    });
    connect(FWords, &QListWidget::currentRowChanged, this, &TLookupPanel::WordListRowChanged);
}

void TLookupPanel::SetSearchMode(bool clear, TSearchMode mode, bool switchLayout) {
    if (clear) FLine->clear();
    const TSearchModeFont font = SearchModeFont(mode);
    // Greek mode goes with the US layout and any other mode with the Russian one. Without
    // switchLayout the layout in use stays, and only the face and character set change.
    const std::optional<TKeyLayout> layout =
        switchLayout ? (mode == TSearchMode::Greek ? TKeyLayout::Us : TKeyLayout::Russian)
                     : FLine->Layout();
    FLine->SetTypingMode(font.Face, font.Charset, layout);
}

void TLookupPanel::TakeFocusIn() {
    emit WordsPageWanted();
    // With the old text selected, the next typed character replaces it.
    if (FLine->Length() > 0) FLine->selectAll();
    QPalette palette = FLine->palette();
    // Blue on a light line, a light blue on a dark one.
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    palette.setColor(QPalette::Text, dark ? QColor(0x8C, 0xB4, 0xFF) : QColor(Qt::blue));
    FLine->setPalette(palette);
    FContext.Status.ShowInfo("Ввод слова или фразы для поиска");
}

void TLookupPanel::ShowFailure(const QString& message, int position) {
    FContext.Status.ShowError(message);
    QTextCursor cursor = FLine->textCursor();
    // The first call sets the anchor and the second extends the selection by one character. In a
    // line of five characters, position 2 selects from 2 to 3, while position 5 or more only puts
    // the caret at the end.
    cursor.setPosition(std::clamp(position, 0, FLine->Length()));
    cursor.setPosition(std::clamp(position + 1, 0, FLine->Length()), QTextCursor::KeepAnchor);
    FLine->setTextCursor(cursor);
}

ArticleText TLookupPanel::ReadSearchLine(int flags, bool keepSpaces) {
    // Asked before the guard is taken, since a busy context is not ready. The guard then holds
    // until the method returns, failures included.
    if (!FContext.Ready()) return {};
    TBusyGuard busy(FContext.Busy);
    if (flags & LF_ACTIVATE) {
        QWidget* window = FLine->window();
        if (window->isMinimized()) window->showNormal();
        window->raise();
        window->activateWindow();
    }
    // PasteSearchWord asks for Loaded and not for Ready(), so it works although the guard is
    // already held here.
    if (flags & LF_CLIPBOARD) PasteSearchWord(false);
    FLine->setFocus();
    // Read only after the paste, which may have replaced both the text and the font by which the
    // reader is chosen.
    const std::string plain = FLine->toPlainText().toStdString();
    try {
        switch (ChooseSearchLineReader(FLine->DefaultFace().toStdString(), FLine->DefaultCharset(),
                                       plain)) {
            case TSearchLineReader::RichText: {
                // The reading selects with a cursor of its own: the line
                // keeps its caret.
                TTextDocumentView view(*FLine->document());
                return ReadRichText(view, keepSpaces);
            }
            case TSearchLineReader::Unicode:
                return UnicodeSearchKey(plain, keepSpaces);
            case TSearchLineReader::ForeignFont: {
                // The foreign font's characters are its bytes.
                const QByteArray bytes = FLine->toPlainText().toLatin1();
                return FConverter.ConvertForeignText(FLine->DefaultFace().toStdString(),
                                                     bytes.toStdString(), keepSpaces);
            }
        }
    } catch (const TRtfToVordaException& e) {
        ShowFailure(QString::fromStdString(e.what()), e.Position);
    } catch (const TUnicodeKeyException& e) {
        ShowFailure(QString::fromStdString(e.what()), e.Position);
    } catch (const TSearchFontException& e) {
        FContext.Status.ShowError(QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        FContext.Status.ShowInternalError(QString::fromStdString(e.what()));
    }
    // Reached after each of the handlers above, so a caller sees a failure as the same empty key
    // that a blank line gives.
    return {};
}

bool TLookupPanel::PasteSearchWord(bool keepSpaces, const QMimeData* source) {
    if (!FContext.Loaded) return false;
    try {
        // The clipboard may have no mime data either, which is why the pointer is still tested
        // below.
        if (!source) source = QApplication::clipboard()->mimeData();
        FLine->setFocus();
        FLine->clear();
        // Only the first word is read, however large the clipboard.
        const QByteArray rtf = source ? RtfOf(*source) : QByteArray();
        // RTF goes before plain text because it names the font, and in a Greek font with codes of
        // its own the characters mean nothing without it.
        if (!rtf.isEmpty()) {
            const TRichDocument word = RichClipboardWord(
                std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())),
                keepSpaces);
            if (!word.Paragraphs.empty()) {
                // The format of the first run stands for the whole word when the line's font is
                // set. The insertion below still brings the formats of the document itself.
                const TRichFormat& first = word.Paragraphs.front().Runs.front().Format;
                // Text without a face of its own is in the widgets' font.
                FLine->SetPastedFont(first.Face.empty() ? FScratch->font().family()
                                                        : QString::fromStdString(first.Face),
                                     first.Charset);
                QTextCursor cursor = FLine->textCursor();
                InsertRichDocument(cursor, word);
            }
        } else if (source && source->hasText()) {
            // Plain text from any program: Greek and Russian as they are,
            // Beta Code as the Greek it spells, other Latin letters as the
            // Vorda000 transcription.
            const TPlainClipboardWord word = PlainClipboardWord(
                source->text().left(static_cast<qsizetype>(kClipboardTextPrefix)).toStdString(),
                keepSpaces, FContext.Preference.CommonBetaCodeInput);
            // The script decides the font, and for Latin and Cyrillic also the layout. The line is
            // already empty, so SetSearchMode need not clear it.
            switch (word.Script) {
                case TPlainTextScript::Latin:
                    SetSearchMode(false, TSearchMode::Greek, true);
                    break;
                case TPlainTextScript::Cyrillic:
                    SetSearchMode(false, TSearchMode::Russian, true);
                    break;
                case TPlainTextScript::Greek:
                    // Greek that is already Unicode keeps its letters and gets an ordinary text
                    // face instead of the Greek mode with its transcription.
                    FLine->SetPastedFont("Times New Roman", 161);
                    break;
            }
            // Inserted in the line's current format, so the font has to be chosen before this
            // step.
            FLine->textCursor().insertText(QString::fromStdString(word.Word),
                                           FLine->currentCharFormat());
        }
        // textCursor() returns a copy, so the move to the start counts only once the cursor is set
        // back.
        QTextCursor start = FLine->textCursor();
        start.setPosition(0);
        FLine->setTextCursor(start);
        return true;
    } catch (const std::exception& e) {
        FContext.Status.ShowInternalError(QString::fromStdString(e.what()));
        return false;
    }
}

void TLookupPanel::LookUpGreek(const QString& glyphs, int caret) {
    FLine->setFocus();
    SetSearchMode(true, TSearchMode::Greek, true);
    FLine->textCursor().insertText(glyphs, FLine->currentCharFormat());
    // A negative caret leaves the cursor where the insertion put it, and one past the end is cut
    // to the length: 9 in a line of four glyphs becomes 4.
    if (caret >= 0) {
        QTextCursor cursor = FLine->textCursor();
        cursor.setPosition(std::min(caret, FLine->Length()));
        FLine->setTextCursor(cursor);
    }
    FContext.Post(WM_DICT_LOOKUP, LF_WORDSPAGE);
}

void TLookupPanel::FillWordList(int article) {
    if (!FContext.Loaded) return;
    TDescriptorListBox& list = *FWords;
    FWordBlock = WordBlockAround(article, FContext.Preference.ListWordsMaxCount,
                                 FContext.Dictionary.ArticleCount());
    // Replacing the rows and selecting one both change the current row. The negative centre makes
    // WordListRowChanged ignore those signals; otherwise filling the list could ask for another
    // fill.
    FWordListCentre = -1;
    std::vector<std::unique_ptr<TWordDescriptor>> block;
    for (int a = FWordBlock.First; a <= FWordBlock.Last; ++a)
        block.push_back(std::make_unique<TWordDescriptor>(a, FContext.Dictionary.HeadwordText(a)));
    // Rewritten in place, the list keeps its length and scroll range: a
    // keystroke redraws the rows whose words changed, not the list and its
    // scroll bar.
    list.ReplaceDescriptors(std::move(block));
    list.setCurrentRow(FWordBlock.Selected);
    // At least 1, so that a list that reports no row height does not cause a division by zero. A
    // viewport of 200 pixels with rows of 20 shows 10 rows.
    const int rowHeight = std::max(1, list.ItemHeight());
    const int top = WordBlockTopRow(FWordBlock.Selected, list.viewport()->height() / rowHeight);
    list.verticalScrollBar()->setValue(top);
    // The scroll bar's value is a row number only when the list scrolls by item; scrollToItem puts
    // the row at the top in either mode.
    if (QListWidgetItem* item = list.item(top))
        list.scrollToItem(item, QAbstractItemView::PositionAtTop);
    // Set last: from here on, row changes come from the reader and may slide the block.
    FWordListCentre = article;
}

void TLookupPanel::WordListRowChanged(int row) {
    if (FWordListCentre < 0 || row < 0) return;  // being filled
    // A negative target means the block can stay. Otherwise the refill is requested through Post
    // and not called directly, as this code runs inside the list's own signal.
    const int target = WordBlockSlideTarget(FWordBlock, row, FContext.Dictionary.ArticleCount());
    if (target >= 0) FContext.Post(WM_DICT_FILLWORDS, target);
}

void TLookupPanel::AddToHistory(int article) {
    if (!FContext.Loaded) return;
    FHistory.Add(article, FContext.Dictionary.HeadwordText(article),
                 FContext.Preference.ListGotoMaxCount);
    // Rebuilt whole from FHistory, since an addition can shift the other entries or push one out
    // over the maximum. Row 0 is then the article just added.
    FHistoryList->ClearDescriptors();
    for (const auto& entry : FHistory.Entries())
        FHistoryList->InsertDescriptor(
            std::make_unique<TWordDescriptor>(entry.Article, entry.Headword));
    FHistoryList->setCurrentRow(0);
}

void TLookupPanel::Clear() {
    FWords->ClearDescriptors();
    FHistoryList->ClearDescriptors();
    FHistory = TVisitHistory();
    FWordBlock = TWordBlock();
    // Row changes post nothing until FillWordList sets a centre again.
    FWordListCentre = -1;
    FLine->clear();
}
