#pragma once
// The report font dialog: a list of faces and a list of sizes, nothing else
// (bold and italic stay off for the whole run, so the dialog does not offer
// them), with "Да" and "Отмена".

#include <QDialog>
#include <QString>

class QFontComboBox;
class QListWidget;

class frmFont : public QDialog {
public:
    frmFont(QWidget* parent, const QString& face, int size);

    QString Face() const;
    int Size() const;

private:
    QFontComboBox* cbFace = nullptr;
    QListWidget* lstSize = nullptr;
};
