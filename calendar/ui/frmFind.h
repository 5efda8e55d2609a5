#pragma once
// The find dialog of the report views: a line to search for, "Целое слово",
// "Искать" (enabled for non-blank text) and "Закрыть". Each "Искать" asks
// the window to find the next hit; at the end of the text it says so.

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

class frmFind : public QDialog {
public:
    // `find` looks for the text after the view's selection and answers
    // whether it found it.
    frmFind(QWidget* parent, const QString& text,
            std::function<bool(const QString& text, bool wholeWord)> find);

private:
    void FindNext();

    std::function<bool(const QString&, bool)> FFind;
    QLineEdit* txtFind = nullptr;
    QCheckBox* chkWholeWord = nullptr;
    QPushButton* btnFind = nullptr;
};
