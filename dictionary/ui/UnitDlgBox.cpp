/*
 * Shows a modal message box and reports which way it was left. ErrorBox and QuestionBox build the
 * box on the stack; its constructor sets the text and the buttons' visibility, and LayOut then
 * measures the text and takes every position from LayOutDlgBox. The buttons and Esc go through
 * Finish, which stores the answer and ends exec(). An exit that bypasses Finish leaves FAnswer at
 * kAnswerClosed.
 */
#include "dictionary/ui/UnitDlgBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "dictionary/ui/rules/DlgBoxLayout.h"

TDlgBox::TDlgBox(QWidget* parent, const QString& text, bool question)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      FIcon(new QLabel(this)),
      FMessage(new QLabel(this)),
      FYes(new QPushButton(question ? tr("Yes") : tr("Ok"), this)),
      FNo(new QPushButton(tr("No"), this)),
      FCancel(new QPushButton(tr("Cancel"), this)) {
    setObjectName("DlgBox");
    setWindowTitle("Vorda");
    FIcon->setObjectName("imgIcon");
    FMessage->setObjectName("lblMessage");
    FYes->setObjectName("btnYes");
    FNo->setObjectName("btnNo");
    FCancel->setObjectName("btnCancel");
    const auto icon = question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxCritical;
    FIcon->setPixmap(style()->standardIcon(icon).pixmap(32, 32));
    QFont font("Arial");
    font.setPixelSize(12);
    FMessage->setFont(font);
    FMessage->setWordWrap(true);
    // Characters such as < and & in a message are shown as typed, not read as markup.
    FMessage->setTextFormat(Qt::PlainText);
    // Windows line breaks in the messages are plain line breaks here.
    FMessage->setText(QString(text).replace("\r\n", "\n"));
    // Must come before LayOut(), which reads these two states to place the buttons.
    FNo->setVisible(question);
    FCancel->setVisible(question);
    FYes->setDefault(true);
    for (QPushButton* b : {FYes, FNo, FCancel}) b->setFixedSize(75, 25);
    connect(FYes, &QPushButton::clicked, this, [this] { Finish(kAnswerYes); });
    connect(FNo, &QPushButton::clicked, this, [this] { Finish(kAnswerNo); });
    connect(FCancel, &QPushButton::clicked, this, [this] { Finish(kAnswerCancel); });
    LayOut();
}

void TDlgBox::LayOut() {
    // The label wraps between 300 and 400 pixels and grows up to 400 high.
    const QFontMetrics metrics(FMessage->font());
    const QRect natural =
        metrics.boundingRect(QRect(0, 0, 400, 4000), Qt::TextWordWrap, FMessage->text());
    // Text 120 pixels wide still gets a 300 pixel label; a height of 15 becomes 32, the height of
    // the icon.
    const int width = std::clamp(natural.width(), 300, 400);
    const int height = std::clamp(FMessage->heightForWidth(width), 32, 400);
    TDlgBoxInput in;
    in.LabelLeft = 64;
    in.LabelWidth = width;
    in.LabelHeight = height;
    // isHidden() and not isVisible(): the box is not shown yet, so isVisible() would be false for
    // every button.
    in.NoVisible = !FNo->isHidden();
    in.CancelVisible = !FCancel->isHidden();
    const TDlgBoxLayout out = LayOutDlgBox(in);
    FMessage->setGeometry(in.LabelLeft, out.LabelTop, width, height);
    FIcon->setGeometry(16, out.IconTop, 32, 32);
    FYes->move(out.YesLeft, out.ButtonsTop);
    // A negative left edge means the button has no place in this layout, so it is not moved.
    if (out.NoLeft >= 0) FNo->move(out.NoLeft, out.ButtonsTop);
    if (out.CancelLeft >= 0) FCancel->move(out.CancelLeft, out.ButtonsTop);
    setFixedSize(out.ClientWidth, out.ClientHeight);
}

void TDlgBox::Finish(int answer) {
    // The answer is kept in FAnswer; the dialog's own result is not read.
    FAnswer = answer;
    accept();
}

void TDlgBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // A box with only Ok has no Cancel to stand for, so Esc counts as closing it.
        Finish(FCancel->isHidden() ? kAnswerClosed : kAnswerCancel);
        return;
    }
    QDialog::keyPressEvent(event);
}

void ErrorBox(QWidget* parent, const QString& text) {
    try {
        TDlgBox box(parent, text, false);
        box.exec();
    } catch (...) {
        // nothing may stop the caller because its message could not be shown
    }
}

int QuestionBox(QWidget* parent, const QString& text) {
    try {
        TDlgBox box(parent, text, true);
        box.exec();
        return box.Answer();
    } catch (...) {
        // A question that could not be shown counts as cancelled; TFormUserEditor::done, for one,
        // then keeps the editor open.
        return kAnswerCancel;
    }
}
