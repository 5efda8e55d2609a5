/*
 * Lets the user edit a range of years in two text fields and keeps the outcome for the caller to
 * fetch. Accept() compares the fields with the starting range, hands changed text to CheckedRange
 * and stores an accepted pair in FNewRange. The dialog closes as accepted for an unchanged range
 * too, so the caller has to look at NewRange() as well as at the dialog's result.
 */
#include "calendar/ui/frmRange.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "calendar/core/CalendarSettings.h"

frmRange::frmRange(QWidget* parent, int minYear, int maxYear, int currentYear)
    : QDialog(parent), FMinYear(minYear), FMaxYear(maxYear), FCurrentYear(currentYear) {
    setObjectName("frmRange");
    setWindowTitle("Диапазон годов");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel("Рабочий диапазон годов\nпо старому стилю\n(максимально: от 1 до 3000)", this));
    auto* row = new QHBoxLayout;
    txtMin = new QLineEdit(QString::number(minYear), this);
    txtMin->setObjectName("txtMin");
    txtMax = new QLineEdit(QString::number(maxYear), this);
    txtMax->setObjectName("txtMax");
    txtMin->setAlignment(Qt::AlignRight);
    txtMax->setAlignment(Qt::AlignRight);
    row->addWidget(txtMin);
    row->addWidget(new QLabel("–", this));
    row->addWidget(txtMax);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("Да", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Отмена", QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Goes through Accept() and not straight to QDialog::accept, so that a failed check can keep
    // the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Accept(); });
}

void frmRange::Accept() {
    // Compared as trimmed text: " 1900 " equals 1900, while "01900" counts as a change and goes on
    // to CheckedRange.
    if (txtMin->text().trimmed() == QString::number(FMinYear) &&
        txtMax->text().trimmed() == QString::number(FMaxYear)) {
        accept();
        return;
    }
    const auto range =
        CheckedRange(txtMin->text().toStdString(), txtMax->text().toStdString(), FCurrentYear);
    if (!range) {
        QMessageBox::warning(this, "Диапазон годов", "Недопустимые значения!");
        return;
    }
    FNewRange = range;
    accept();
}
