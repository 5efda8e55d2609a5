#pragma once
// The modal progress dialog of a full-text or extended search: the search
// runs inside it once it is shown, its bar follows the progress, Cancel
// stops the search at its next check, and it cannot be closed otherwise
// until the search has ended. A failure never escapes it: it comes back as
// ErrorText().

#include <QDialog>
#include <string>

#include "dictionary/engine/SearchParm.h"
#include "dictionary/engine/SearchProgress.h"

class QProgressBar;
class QPushButton;
class TMainDictionary;
class TWordList;

class TDlgTextSearch : public QDialog {
    Q_OBJECT
public:
    // Clears the dictionary's Cancelled flag. `continueAfter` is where a
    // continued full-text search starts (-1: from the top).
    TDlgTextSearch(QWidget* owner, TMainDictionary& dictionary, std::string key, TWordList& list,
                   bool fullText, int continueAfter);

    // The failure's message, empty when the search did not fail.
    const QString& ErrorText() const { return FErrorText; }
    // How the full-text search ended.
    const TSearchOutcome& Outcome() const { return FOutcome; }
    bool Done() const { return FDone; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void Run();

    TMainDictionary& FDictionary;
    std::string FKey;
    TWordList& FList;
    bool FFullText;
    int FContinueAfter;
    bool FDone = false;
    bool FStarted = false;
    QString FErrorText;
    TSearchOutcome FOutcome;
    QProgressBar* FProgressBar;
    QPushButton* FCancel;
    TSearchProgress FProgress;  // moves the bar and lets Cancel through
};
