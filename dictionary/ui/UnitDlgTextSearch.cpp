/*
 * Runs a dictionary search on the GUI thread inside a modal dialog. The first showEvent posts
 * kSearchRun, event() hands it to Run, and Run calls the search and closes the dialog with
 * accept(). Meanwhile the search reports through FProgress, whose callbacks move the bar and
 * process pending events, so a click on Cancel can set the dictionary's Cancelled flag. Until
 * FDone is set, closing, Esc and reject() have no effect.
 */
#include "dictionary/ui/UnitDlgTextSearch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "dictionary/engine/UnitDictionary.h"

namespace {
// The dialog's own message: run the search (posted when it is shown).
const QEvent::Type kSearchRun = static_cast<QEvent::Type>(QEvent::User + 0x0400);
}  // namespace

TDlgTextSearch::TDlgTextSearch(QWidget* owner, TMainDictionary& dictionary, std::string key,
                               TWordList& list, bool fullText, int continueAfter)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FDictionary(dictionary),
      FKey(std::move(key)),
      FList(list),
      FFullText(fullText),
      FContinueAfter(continueAfter),
      FProgressBar(new QProgressBar(this)),
      FCancel(new QPushButton(tr("Cancel"), this)) {
    setObjectName("DlgTextSearch");
    setWindowTitle(tr("Vorda Search"));
    setModal(true);
    // A flag left over from an earlier cancelled search would otherwise still stand when this one
    // starts.
    FDictionary.Cancelled = false;
    auto* prompt = new QLabel(
        QString("Для досрочного прекращения поиска нажмите кнопку \"%1\"").arg(FCancel->text()),
        this);
    prompt->setObjectName("lblPrompt");
    FProgressBar->setObjectName("ProgressBar");
    FProgressBar->setRange(0, 100);
    FProgressBar->setTextVisible(false);
    FCancel->setObjectName("btnCancel");
    connect(FCancel, &QPushButton::clicked, this, [this] { FDictionary.Cancelled = true; });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    auto* row = new QHBoxLayout;
    row->addWidget(FProgressBar, 1);
    row->addWidget(FCancel);
    layout->addLayout(row);
    setFixedSize(std::max(409, sizeHint().width()), std::max(87, sizeHint().height()));
    FProgress.ShowPercent = [this](int percent) { FProgressBar->setValue(percent); };
    // The search occupies the GUI thread, so without this call neither the bar's repaint nor the
    // click on Cancel would be handled before it ended.
    FProgress.HandlePending = [] { QCoreApplication::processEvents(); };
}

void TDlgTextSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FStarted) {
        // A dialog can be shown more than once, but the search is to run once.
        FStarted = true;
        QCoreApplication::postEvent(this, new QEvent(kSearchRun));
    }
}

bool TDlgTextSearch::event(QEvent* event) {
    if (event->type() == kSearchRun) {
        Run();
        return true;
    }
    return QDialog::event(event);
}

void TDlgTextSearch::Run() {
    try {
        if (FFullText)
            FOutcome = FDictionary.FullTextSearch(FKey, FList, FContinueAfter, &FProgress);
        else
            FDictionary.ExtendedSearchRun(FKey, FList, &FProgress);
    } catch (const std::exception& e) {
        // FOutcome keeps its initial value here, so callers should look at ErrorText() first.
        FErrorText = QString::fromStdString(e.what());
    }
    // Set after a failure too, and before accept(), because closeEvent and reject() refuse to
    // close while it is false.
    FDone = true;
    accept();
}

void TDlgTextSearch::closeEvent(QCloseEvent* event) {
    if (!FDone) event->ignore();
}

void TDlgTextSearch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !FDone) return;  // Esc does not interrupt a search
    QDialog::keyPressEvent(event);
}

void TDlgTextSearch::reject() {
    if (FDone) QDialog::reject();
}
