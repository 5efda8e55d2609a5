/*
 * Takes the current report out of the window: into a file, the clipboard, the printer or a text
 * search. The RTF of a page is read back from the "rtf" property of its text view, while the
 * selection comes from the view's own cursor. Both file commands ask for a path, build the content
 * and replace the file in one go, and a failed write ends in a message with the reason. The
 * iCalendar export does not use the page: it works from the year of the current day and the shared
 * data bases.
 */
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <exception>

#include "calendar/core/ReportFileName.h"
#include "calendar/core/ReportText.h"
#include "calendar/core/YearIcs.h"
#include "calendar/ui/NestrelQt.h"
#include "calendar/ui/frmFind.h"
#include "calendar/ui/frmNestrel.h"
#include "platform/AtomicFile.h"
#include "platform/qt/Clipboard.h"
#include "richtext/RtfWriter.h"

namespace {

// Replaces the file at `path` with `content` at once; throws on failure.
void WriteFileAtomically(const std::string& path, const std::string& content) {
    TAtomicFileWriter writer(path);
    writer.Write(content);
    writer.Commit();
}

// What the user is told when the file `path` could not be written: the
// window's message, and on the next line why.
QString WriteFailedMessage(const QString& path, const std::exception& reason) {
    return "Не удалось записать файл " + path + "\n" + QString::fromUtf8(reason.what());
}

}  // namespace

void frmNestrel::SaveAsDialog() {
    QFileDialog dialog(this, QString(), Q(FSettings.LastDir));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString rtfFilter = QCoreApplication::translate("frmNestrel", "Rich Text Format (*.RTF)");
    const QString textFilter = QCoreApplication::translate("frmNestrel", "Text Document (*.TXT)");
    dialog.setNameFilters({rtfFilter, textFilter});
    // The proposed name depends on the navigator's position and on the page: the year page of 2026
    // gives "2026 от Р.Х. (новый стиль)", the day page gives the date as well.
    dialog.selectFile(Q(ProposedReportName(FNavigator, CurrentPage())));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // The file type chosen in the dialog decides the format, not the typed name. The comparison is
    // with the translated caption, so it must be the same string that was given to setNameFilters.
    const bool asText = dialog.selectedNameFilter() == textFilter;
    QString path = dialog.selectedFiles().front();
    if (QFileInfo(path).suffix().isEmpty()) path += asText ? ".TXT" : ".RTF";
    try {
        SaveCurrentView(path, asText);
        // Reached only when the write succeeded, so a failed save leaves the next dialog in the
        // old folder. The slash is needed because ExportIcsDialog joins its file name directly to
        // LastDir.
        FSettings.LastDir = QFileInfo(path).absolutePath().toStdString() + "/";
    } catch (const std::exception& e) {
        QMessageBox::warning(this, kNestrelCaption, WriteFailedMessage(path, e));
    }
}

// Writes the stored RTF unchanged, or the plain text derived from that same RTF, so both formats
// come from one source and not from what Qt would export.
void frmNestrel::SaveCurrentView(const QString& path, bool asText) {
    const std::string rtf = View(CurrentPage())->property("rtf").toByteArray().toStdString();
    WriteFileAtomically(path.toStdString(), asText ? PlainTextOfReport(rtf) : rtf);
}

void frmNestrel::ExportIcsDialog() {
    // The new-style year counts whatever style is shown, and it can differ from the visible one:
    // 20 December 2025 old style is 2 January 2026 new style, so 2026 is exported.
    const int year = FState.date(CalendarStyle::New).year;
    const QString path = QFileDialog::getSaveFileName(
        this, "Экспорт в iCalendar", Q(FSettings.LastDir) + QString::number(year) + ".ics",
        "iCalendar (*.ics)");
    if (path.isEmpty()) return;
    const std::optional<std::string> ics =
        YearAsIcs(FBases, FSettings.MinYear, FSettings.MaxYear, FReports.Settings(), year);
    // No value means the year lies outside MinYear to MaxYear. The check comes before the write,
    // so an existing file at the path is left as it was.
    if (!ics) {
        QMessageBox::warning(this, kNestrelCaption, "Год выходит за рабочий диапазон.");
        return;
    }
    try {
        WriteFileAtomically(path.toStdString(), *ics);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, kNestrelCaption, WriteFailedMessage(path, e));
    }
}

// The whole page goes out with its stored RTF. A selection is wrapped in fresh RTF made from its
// text and the report's font name only, so its bold type and colours are not carried over.
void frmNestrel::CopyView(bool whole) {
    QTextEdit* view = View(CurrentPage());
    if (whole) {
        PutRichTextOnClipboard(view->property("rtf").toByteArray().toStdString(),
                               view->toPlainText().toStdString());
        return;
    }
    // Qt marks paragraph ends in selectedText() with U+2029; other programs expect line feeds.
    const QString text = view->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
    if (!text.isEmpty())
        PutRichTextOnClipboard(RtfOfPlainText(text.toStdString(), FReports.Settings().FontName),
                               text.toStdString());
}

void frmNestrel::PrintView() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    QTextEdit* view = View(CurrentPage());
    dialog.setOption(QAbstractPrintDialog::PrintSelection, view->textCursor().hasSelection());
    if (dialog.exec() != QDialog::Accepted) return;
    if (dialog.printRange() == QAbstractPrintDialog::Selection) {
        QTextEdit part;
        part.setDocument(new QTextDocument(&part));
        part.textCursor().insertFragment(view->textCursor().selection());
        part.print(&printer);
    } else {
        view->print(&printer);
    }
}

void frmNestrel::FindDialog() {
    frmFind dialog(
        this, View(CurrentPage())->textCursor().selectedText(),
        [this](const QString& text, bool wholeWord) { return FindInView(text, wholeWord); });
    dialog.exec();
}

// Searches forward from the view's cursor without wrapping round and selects the hit, so calling
// it again moves on to the next one. Case is ignored, because FindCaseSensitively is not set.
// False means there is no further hit and the selection stays.
bool frmNestrel::FindInView(const QString& text, bool wholeWord) {
    QTextEdit* view = View(CurrentPage());
    view->setFocus();
    QTextDocument::FindFlags flags;
    if (wholeWord) flags |= QTextDocument::FindWholeWords;
    return view->find(text, flags);
}

void frmNestrel::FindSelectedText() {
    // The search starts behind the current selection, so the selected words themselves are not
    // found again at once.
    const QString selected = View(CurrentPage())->textCursor().selectedText();
    if (selected.isEmpty()) return;
    if (!FindInView(selected, false)) {
        QMessageBox::information(this, kNestrelCaption, "Поиск достиг конца текста.");
    }
}
