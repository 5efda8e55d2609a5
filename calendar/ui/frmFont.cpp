/*
 * Builds the font dialog and answers the chosen face and size. The constructor selects the current
 * font in both lists, so accepting at once changes nothing. The owner reads the two getters after
 * the dialog was accepted; the dialog itself applies nothing.
 */
#include "calendar/ui/frmFont.h"

#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmFont::frmFont(QWidget* parent, const QString& face, int size) : QDialog(parent) {
    setObjectName("frmFont");
    setWindowTitle("Шрифт");
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    auto* faceColumn = new QVBoxLayout;
    faceColumn->addWidget(new QLabel("Шрифт:", this));
    cbFace = new QFontComboBox(this);
    cbFace->setObjectName("cbFace");
    cbFace->setCurrentFont(QFont(face));
    faceColumn->addWidget(cbFace);
    faceColumn->addStretch(1);
    auto* sizeColumn = new QVBoxLayout;
    sizeColumn->addWidget(new QLabel("Размер:", this));
    lstSize = new QListWidget(this);
    lstSize->setObjectName("lstSize");
    QList<int> sizes = QFontDatabase::standardSizes();
    // A current size that is not a standard one is added in its place, so 13 lands between 12 and
    // 14 and can be selected below. Without this the list would open with no row chosen for it. A
    // size of zero or less is not added.
    if (!sizes.contains(size) && size > 0) {
        sizes.append(size);
        std::sort(sizes.begin(), sizes.end());
    }
    for (const int s : sizes) {
        lstSize->addItem(QString::number(s));
        if (s == size) lstSize->setCurrentRow(lstSize->count() - 1);
    }
    sizeColumn->addWidget(lstSize);
    lists->addLayout(faceColumn, 3);
    lists->addLayout(sizeColumn, 1);
    layout->addLayout(lists);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("Да", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Отмена", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lstSize, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QString frmFont::Face() const {
    return cbFace->currentFont().family();
}

// Answers 0 when no size is chosen; the caller must take that as "keep the old size".
int frmFont::Size() const {
    const QListWidgetItem* item = lstSize->currentItem();
    return item != nullptr ? item->text().toInt() : 0;
}
