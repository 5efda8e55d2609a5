#pragma once
// The program's own message box: a word-wrapped message beside an icon with
// Yes/No/Cancel (or one Ok) below, laid out by the message's size.

#include <QDialog>

class QLabel;
class QPushButton;

// The answers of QuestionBox.
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerClosed = 0;  // closed with the title-bar button: acts as No

class TDlgBox : public QDialog {
    Q_OBJECT
public:
    TDlgBox(QWidget* parent, const QString& text, bool question);

    int Answer() const { return FAnswer; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LayOut();
    void Finish(int answer);

    QLabel* FIcon;
    QLabel* FMessage;
    QPushButton* FYes;
    QPushButton* FNo;
    QPushButton* FCancel;
    int FAnswer = kAnswerClosed;  // until a button answers: the title-bar close
};

// Shows `text` with an error icon and one "Ok" button.
void ErrorBox(QWidget* parent, const QString& text);

// Asks `text`; answers kAnswerYes, kAnswerNo, kAnswerCancel (also Esc) or
// kAnswerClosed.
int QuestionBox(QWidget* parent, const QString& text);
