/*
 * Builds the About box as one column of centred labels above a single button. The plain lines come
 * from one helper, and the link lines extend it with an HTML anchor whose click is handed to the
 * desktop's mail program or browser. Each label gets an object name by which it can be found.
 */
#include "calendar/ui/frmAbout.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QLabel* Line(QWidget* parent, const QString& text, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A line that opens `url` when clicked.
QLabel* LinkLine(QWidget* parent, const QString& caption, const QString& shown, const QString& url,
                 const char* name) {
    // The address and the shown text are escaped, so the "&" in the mail address becomes "&amp;"
    // in the markup and is turned back when the link is read. The caption goes in as it stands and
    // must therefore be valid HTML already.
    QLabel* label =
        Line(parent,
             caption + "<a href=\"" + url.toHtmlEscaped() + "\">" + shown.toHtmlEscaped() + "</a>",
             name);
    label->setTextFormat(Qt::RichText);
    QObject::connect(label, &QLabel::linkActivated,
                     [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    return label;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle("Нестрель");
    auto* layout = new QVBoxLayout(this);
    QLabel* title = Line(this, "Нестрель", "lblTitle");
    QFont font = title->font();
    font.setBold(true);
    // Scaled from the label's own font, so the title keeps its proportion to the other lines: 10
    // points become 14.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(font);
    layout->addWidget(title);
    layout->addWidget(Line(this, QString("Версия ") + kNestrelVersion, "lblVersion"));
    layout->addWidget(Line(this, QString("© ") + kNestrelMaker, "lblMaker"));
    layout->addWidget(LinkLine(
        this, QCoreApplication::translate("frmAbout", "E-mail: "), kNestrelEmail,
        QString("mailto:") + kNestrelEmail + "?subject=Nestrel%20Calendar&body=", "lblEmail"));
    layout->addWidget(LinkLine(this, QCoreApplication::translate("frmAbout", "WWW: "), kNestrelWeb,
                               kNestrelWeb, "lblWeb"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* yes = buttons->addButton("Да", QDialogButtonBox::AcceptRole);
    yes->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border
}
