/*
 * Shows a table of abbreviations with comments and lets the user take one row. The constructor
 * converts the Windows-1251 strings for display but keeps the original abbreviation bytes with
 * each item, and Selected() returns those bytes. Activating or double-clicking a row accepts the
 * dialog; the caller reads Selected() afterwards.
 */
#include "dictionary/ui/UnitListSigns.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/CodePage.h"

namespace {

// A list that takes its row with Enter.
class TSignList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    // Enter is turned into itemActivated, which the dialog connects to accept(), and goes no
    // further, so one key press activates the row once.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            emit itemActivated(currentItem(), 0);
            return;
        }
        QTreeWidget::keyPressEvent(event);
    }
};

}  // namespace

TDlgListSigns::TDlgListSigns(QWidget* parent, const QString& title,
                             const std::vector<TArticleSign>& rows)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      FList(new TSignList(this)) {
    setObjectName("DlgListSigns");
    setWindowTitle(tr("Vorda Insert"));
    auto* panel = new QLabel(title, this);
    panel->setObjectName("Panel");
    QFont bold("Arial");
    bold.setPixelSize(13);
    bold.setBold(true);
    panel->setFont(bold);
    FList->setObjectName("List");
    FList->setColumnCount(2);
    FList->setHeaderLabels({tr("Name"), tr("Comment")});
    FList->setRootIsDecorated(false);
    FList->setAllColumnsShowFocus(true);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    QFont font("Arial");
    font.setPixelSize(12);
    FList->setFont(font);
    for (const TArticleSign& sign : rows) {
        auto* item =
            new QTreeWidgetItem({QString::fromStdString(Windows1251ToUtf8(sign.Abbreviation)),
                                 QString::fromStdString(Windows1251ToUtf8(sign.Comment))});
        // The raw bytes travel beside the shown text, so Selected() needs no conversion back from
        // Unicode.
        item->setData(0, Qt::UserRole, QByteArray::fromStdString(sign.Abbreviation));
        FList->addTopLevelItem(item);
    }
    // Sorting is switched on after filling; otherwise each added row would be sorted in at once.
    FList->setSortingEnabled(true);
    FList->sortByColumn(0, Qt::AscendingOrder);
    FList->header()->setMinimumSectionSize(100);
    FList->setColumnWidth(0, 100);
    FList->setColumnWidth(1, 310);
    // Chosen after the sort, so the first row as displayed becomes current, not the first of
    // `rows`.
    if (FList->topLevelItemCount() > 0) FList->setCurrentItem(FList->topLevelItem(0));
    connect(FList, &QTreeWidget::itemActivated, this, &QDialog::accept);
    connect(FList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    layout->addWidget(FList, 1);
    resize(457, 338);
}

// This is the current row however the dialog ended, so a caller must check for acceptance before
// using it.
std::string TDlgListSigns::Selected() const {
    const QTreeWidgetItem* item = FList->currentItem();
    return item ? item->data(0, Qt::UserRole).toByteArray().toStdString() : std::string();
}
