/*
 * Builds the About dialog in its constructor: an icon beside the name, version, licence and font
 * lines, then two contact rows and the Ok button. AddContactRow makes both rows; it gets the
 * address from ContactAddress once and hands it to the desktop when the row is used. Ok closes the
 * dialog through accept(), and nothing is read back from it.
 */
#include "dictionary/ui/UnitAbout.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/Terminal.h"

namespace {

// A contact row: caption, a field drawn like a link, and a small button; a
// click on any of them opens the address.
void AddContactRow(QDialog* dialog, QGridLayout* grid, int row, const QString& caption,
                   const QString& text, const QString& scheme, const QString& hint,
                   const char* name) {
    auto* label = new QLabel(caption, dialog);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* field = new QLineEdit(text, dialog);
    field->setObjectName(QString("ed") + name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFrame(false);
    field->setStyleSheet("color: blue; text-decoration: underline; background: palette(button);");
    field->setCursor(Qt::PointingHandCursor);
    auto* button = new QToolButton(dialog);
    button->setObjectName(QString("btn") + name);
    button->setAutoRaise(true);
    button->setText("…");
    button->setToolTip(hint);
    const QString address = ContactAddress(scheme, text);
    // Holds its own copy of the address, because the signals call it long after AddContactRow has
    // returned.
    const auto open = [address] { QDesktopServices::openUrl(QUrl(address)); };
    QObject::connect(button, &QToolButton::clicked, dialog, open);
    // Selecting text in the read-only field is what opens the address here. deselect() raises
    // selectionChanged again, now with nothing selected, so the hasSelectedText() test is what
    // stops the handler from calling itself without end and opening the address twice.
    QObject::connect(field, &QLineEdit::selectionChanged, dialog, [field, open] {
        if (field->hasSelectedText()) {
            field->deselect();
            open();
        }
    });
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(button, row, 2);
}

}  // namespace

// The limit counts scheme and text together: after the seven characters of the web row's scheme,
// 248 are left for the text, and what goes beyond is cut off silently.
QString ContactAddress(const QString& scheme, const QString& text) {
    return (scheme + text).left(255);
}

TDialogAbout::TDialogAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("DialogAbout");
    setWindowTitle(tr("About Vorda"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* name = new QLabel("Vorda. Древнегреческо-русский словарь.", this);
    name->setObjectName("lblName");
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    texts->addWidget(name);
    auto* version =
        new QLabel(QString("Версия ") + kSuiteVersion + " от " + kVordaReleaseDate, this);
    version->setObjectName("lblVersion");
    texts->addWidget(version);
    texts->addWidget(new QLabel("Свободная программа, лицензия MIT.", this));
    texts->addWidget(new QLabel("Шрифты Vorda000 и Vorda001 — в папке программы.", this));
    top->addLayout(texts, 1);
    layout->addLayout(top);
    auto* grid = new QGridLayout;
    AddContactRow(this, grid, 0, tr("Mail:"), kVordaMail,
                  "mailto:", "Запуск e-mail программы и переход к редактированию сообщения",
                  "Mail");
    AddContactRow(this, grid, 1, tr("Web:"), kVordaWeb, "http://",
                  "Запуск интернет-обозревателя и переход к web-страничке словаря", "Web");
    layout->addLayout(grid);
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName("btnOk");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // Ties the dialog's size to its contents, so it fits captions of differing length and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
