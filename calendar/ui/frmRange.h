#pragma once
// The dialog of the working range of years (old style, 1 to 3000): two
// fields, "Да" and "Отмена". "Да" on values that fail the range rule says
// "Недопустимые значения!" and stays open.

#include <QDialog>
#include <optional>
#include <utility>

class QLineEdit;

class frmRange : public QDialog {
public:
    // The dialog on the range `minYear`..`maxYear`; `currentYear` is the
    // year the rule keeps inside every range.
    frmRange(QWidget* parent, int minYear, int maxYear, int currentYear);

    // The new range after "Да" on changed valid values; nothing when the
    // range stays as it was.
    std::optional<std::pair<int, int>> NewRange() const { return FNewRange; }

private:
    void Accept();

    int FMinYear, FMaxYear, FCurrentYear;
    std::optional<std::pair<int, int>> FNewRange;
    QLineEdit* txtMin = nullptr;
    QLineEdit* txtMax = nullptr;
};
