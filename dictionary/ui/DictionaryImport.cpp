/*
 * Runs an import in two stages under one modal progress dialog: the source is read into memory,
 * then written to the folder. The reader's callback moves the bar, lets the interface handle
 * events and turns a press of Cancel into an exception. Cancellation and errors are both caught
 * here, so the caller learns the result from the returned outcome.
 */
#include "dictionary/ui/DictionaryImport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <exception>

#include "dictionary/tools/ForeignImport.h"

namespace {

// Thrown from the progress callback when the reader presses Cancel.
struct TImportCancelled {};

}  // namespace

TImportOutcome ImportDictionaryWithProgress(QWidget* parent, const QString& file,
                                            const QString& folder) {
    TImportOutcome outcome;
    QProgressDialog dialog(QStringLiteral("Чтение словаря %1").arg(file), QStringLiteral("Отмена"),
                           0, 1000, parent);
    dialog.setWindowTitle(QStringLiteral("Добавление словаря"));
    dialog.setWindowModality(Qt::WindowModal);
    // With no minimum duration, the dialog appears at once instead of after Qt's usual delay.
    dialog.setMinimumDuration(0);
    dialog.setValue(0);
    QElapsedTimer shown;
    shown.start();
    try {
        const TImportedDictionary imported = ImportForeignDictionaries(
            {file.toStdString()}, std::nullopt, [&](std::size_t entries, double part) {
                // The events are taken often enough for Cancel to answer,
                // rarely enough not to slow the reading.
                if (shown.elapsed() < 50) return;
                shown.restart();
                dialog.setLabelText(QStringLiteral("Чтение словаря %1\nПрочитано статей: %2")
                                        .arg(file)
                                        .arg(entries));
                // Reading fills the first 900 of 1000 steps, so a part of 0.5 gives 450; the rest
                // is left for writing.
                dialog.setValue(static_cast<int>(part * 900));
                QApplication::processEvents();
                // The exception unwinds through the importer, which is how the reading stops;
                // nothing has been written by then.
                if (dialog.wasCanceled()) throw TImportCancelled{};
            });
        dialog.setLabelText(QStringLiteral("Запись словаря в %1").arg(folder));
        dialog.setValue(950);
        QApplication::processEvents();
        // This is the last point where Cancel is honoured: the write below runs without looking at
        // the dialog again.
        if (dialog.wasCanceled()) throw TImportCancelled{};
        WriteImportedDictionary(folder.toStdString(), imported);
        outcome.Done = true;
        const std::string report = imported.Report.Format();
        outcome.Summary =
            QStringLiteral("Словарь добавлен: статей %1").arg(imported.Compiled.Articles.size()) +
            (report.empty() ? QString()
                            : QStringLiteral("; что записано иначе, чем в источнике, — в файле "
                                             "%1/import-report.txt")
                                  .arg(folder));
        if (!report.empty()) {
            // The reader can see, character by character, what was replaced.
            QFile out(folder + "/import-report.txt");
            if (out.open(QIODevice::WriteOnly)) out.write(report.c_str(), report.size());
        }
    } catch (const TImportCancelled&) {
        outcome.Cancelled = true;
    } catch (const std::exception& e) {
        outcome.Error = QString::fromStdString(e.what());
    }
    // Reaching the maximum makes the dialog reset and hide, on the cancelled and failed paths too.
    dialog.setValue(1000);
    return outcome;
}
