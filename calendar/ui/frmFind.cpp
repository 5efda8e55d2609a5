/*
 * Builds the find dialog and passes each search on to the function given by its owner. The dialog
 * knows nothing of the text being searched; it hands over the term and the whole-word switch and
 * only learns whether there was a hit. It stays open between searches, because the search button
 * has an action role and does not close it.
 */
#include "calendar/ui/frmFind.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

frmFind::frmFind(QWidget* parent, const QString& text,
                 std::function<bool(const QString& text, bool wholeWord)> find)
    : QDialog(parent), FFind(std::move(find)) {
    setObjectName("frmFind");
    setWindowTitle("Поиск");
    auto* layout = new QVBoxLayout(this);
    txtFind = new QLineEdit(text, this);
    txtFind->setObjectName("txtFind");
    chkWholeWord = new QCheckBox("Целое слово", this);
    chkWholeWord->setObjectName("chkWholeWord");
    auto* buttons = new QDialogButtonBox(this);
    btnFind = buttons->addButton("Искать", QDialogButtonBox::ActionRole);
    btnFind->setObjectName("btnFind");
    btnFind->setDefault(true);
    buttons->addButton("Закрыть", QDialogButtonBox::RejectRole);
    // textChanged is not sent for the text given to the constructor, so the button's first state
    // has to be set by hand.
    btnFind->setEnabled(!text.trimmed().isEmpty());
    connect(txtFind, &QLineEdit::textChanged, this,
            [this](const QString& t) { btnFind->setEnabled(!t.trimmed().isEmpty()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnFind, &QPushButton::clicked, this, [this] { FindNext(); });
    layout->addWidget(txtFind);
    layout->addWidget(chkWholeWord);
    layout->addWidget(buttons);
}

void frmFind::FindNext() {
    if (txtFind->text().trimmed().isEmpty()) return;
    // The term is passed on untrimmed: blanks around a word are part of what is searched for, and
    // only an entirely blank term is refused.
    if (!FFind(txtFind->text(), chkWholeWord->isChecked()))
        QMessageBox::information(this, "Поиск", "Поиск достиг конца текста.");
}
