/*
 * Draws the strip above a note as three tool buttons: the notes file's name, which also starts the
 * editing, and the arrows to the previous and next note. Clicks are only passed on as signals; the
 * owner decides what they do and calls Show with the new state. FIcons holds the state last shown,
 * by which Show skips needless redrawing and FileName tells a real name from the placeholder
 * caption.
 */
#include "dictionary/ui/NoteHeader.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "platform/qt/DesktopIcons.h"

namespace {

QIcon MakeHeaderIcon(int icon) {
    QStyle* style = QApplication::style();
    switch (icon) {
        case TNoteHeader::PreviousExists:
            return style->standardIcon(QStyle::SP_ArrowLeft);
        case TNoteHeader::NextExists:
            return style->standardIcon(QStyle::SP_ArrowRight);
        case TNoteHeader::NoPrevious:
            // The greyed arrow is a picture of its own, taken from the style's disabled form, so
            // the icon alone already tells that there is no note on that side.
            return QIcon(style->standardIcon(QStyle::SP_ArrowLeft).pixmap(16, QIcon::Disabled));
        case TNoteHeader::NoNext:
            return QIcon(style->standardIcon(QStyle::SP_ArrowRight).pixmap(16, QIcon::Disabled));
        case TNoteHeader::CurrentFile:
            return SignIcon("✎", QColor(0, 96, 0));
        case TNoteHeader::OtherFile:
            return SignIcon("✎", QColor(128, 128, 128));
        default:
            return {};
    }
}

// The six pictures, drawn once.
const QIcon& HeaderIcon(int icon) {
    static const QIcon kNone;
    // Built on the first call, when the application and its style exist. A picture is found by its
    // number, so the enumerators must start at 0 with PreviousExists and run without gaps to
    // OtherFile; a new one has to lie within that range and get a case in MakeHeaderIcon.
    static const std::vector<QIcon> icons = [] {
        std::vector<QIcon> made;
        for (int i = TNoteHeader::PreviousExists; i <= TNoteHeader::OtherFile; ++i)
            made.push_back(MakeHeaderIcon(i));
        return made;
    }();
    // The -1 that Show uses for "no note" ends here and gets the empty icon.
    return icon >= 0 && icon < static_cast<int>(icons.size())
               ? icons[static_cast<std::size_t>(icon)]
               : kNone;
}

}  // namespace

TNoteHeader::TNoteHeader(QWidget* parent) : QWidget(parent) {
    setObjectName("HeaderControlNote");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        FSections[i] = new QToolButton(this);
        FSections[i]->setObjectName(QString("NoteSection%1").arg(i));
        FSections[i]->setAutoRaise(true);
        FSections[i]->setIconSize(QSize(16, 16));
    }
    FSections[0]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The name takes all the width that the two fixed arrow buttons leave.
    FSections[0]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FSections[0]->setText(tr("Notes"));
    FSections[0]->setToolTip("Редактировать заметку");
    FSections[1]->setFixedWidth(24);
    FSections[1]->setToolTip("Предыдущая заметка");
    FSections[2]->setFixedWidth(24);
    FSections[2]->setToolTip("Следующая заметка");
    layout->addWidget(FSections[0], 1);
    layout->addWidget(FSections[1]);
    layout->addWidget(FSections[2]);
    connect(FSections[0], &QToolButton::clicked, this, &TNoteHeader::EditClicked);
    connect(FSections[1], &QToolButton::clicked, this, &TNoteHeader::PreviousClicked);
    connect(FSections[2], &QToolButton::clicked, this, &TNoteHeader::NextClicked);
    Show(QString(), false, false, false);
}

void TNoteHeader::Show(const QString& name, bool currentFile, bool hasPrevious, bool hasNext) {
    // For a note of the current file with only a later note beside it, this gives CurrentFile,
    // NoPrevious and NextExists.
    const int icons[3] = {name.isEmpty() ? -1
                          : currentFile  ? CurrentFile
                                         : OtherFile,
                          hasPrevious ? PreviousExists : NoPrevious, hasNext ? NextExists : NoNext};
    // The icons alone are not enough: two notes from different files can have the same three, and
    // then only the name differs.
    if (std::equal(icons, icons + 3, FIcons) &&
        FSections[0]->text() == (name.isEmpty() ? tr("Notes") : name))
        return;  // nothing changed: an article without notes after another
    FIcons[0] = name.isEmpty() ? -1 : currentFile ? CurrentFile : OtherFile;
    FIcons[1] = hasPrevious ? PreviousExists : NoPrevious;
    FIcons[2] = hasNext ? NextExists : NoNext;
    FSections[0]->setText(name.isEmpty() ? tr("Notes") : name);
    for (int i = 0; i < 3; ++i) FSections[i]->setIcon(HeaderIcon(FIcons[i]));
    // The enabled state follows from the same flags as the icons, so the early return above can
    // leave it alone.
    FSections[1]->setEnabled(hasPrevious);
    FSections[2]->setEnabled(hasNext);
}

QString TNoteHeader::FileName() const {
    // Without a note the button still carries the "Notes" caption, so its text cannot tell whether
    // a file is shown; the negative icon number does.
    return FIcons[0] < 0 ? QString() : FSections[0]->text();
}
