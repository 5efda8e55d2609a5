#pragma once
// The list from which the note editor picks an author or a designation:
// abbreviations and comments in two columns, sorted by abbreviation; Enter
// or a double click takes the selected row.

#include <QDialog>
#include <string>
#include <vector>

#include "dictionary/text/UnitConst.h"

class QTreeWidget;

class TDlgListSigns : public QDialog {
    Q_OBJECT
public:
    // `rows` in Windows-1251, as the sign tables hold them; `title` above.
    TDlgListSigns(QWidget* parent, const QString& title, const std::vector<TArticleSign>& rows);

    // The selected row's abbreviation (Windows-1251), "" when none.
    std::string Selected() const;
    QTreeWidget& List() const { return *FList; }

private:
    QTreeWidget* FList;
};
