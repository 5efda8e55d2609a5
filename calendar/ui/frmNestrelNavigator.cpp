/*
 * Builds the navigator panel, fills it from the calendar's state and carries out the moves made in
 * it. The handlers ask FNavigator to change the state and pass the answer to AfterMove: an
 * accepted move redraws the panel and rebuilds the report, a refused one beeps and restores the
 * controls. The widgets are only a picture of the state, so a change made elsewhere needs
 * RedrawNavigator to show. The panel and the menus must both be built before the first redraw,
 * which also sets ticks in the menus.
 */
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "calendar/ui/NestrelQt.h"
#include "calendar/ui/frmNestrel.h"

void frmNestrel::BuildNavigator(QWidget* panel) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // Each turn builds one row: the back arrow, the list and the forward arrow. The object names
    // carry the list's number, and the window tests find the widgets by them.
    for (int list = 0; list < 5; ++list) {
        auto* row = new QHBoxLayout;
        auto* previous = new QToolButton(panel);
        previous->setText("<");
        previous->setObjectName(QString("Label1_%1").arg(list));
        auto* next = new QToolButton(panel);
        next->setText(">");
        next->setObjectName(QString("Label2_%1").arg(list));
        auto* combo = new QComboBox(panel);
        combo->setObjectName(QString("Combo1_%1").arg(list));
        Combo1[static_cast<std::size_t>(list)] = combo;
        row->addWidget(previous);
        row->addWidget(combo, 1);
        row->addWidget(next);
        column->addLayout(row);
        // The loop index becomes the enumerator directly, so the rows stand in the order of
        // TNavigatorList. The value is captured by copy because the lambdas outlive the loop.
        const auto which = static_cast<TNavigatorList>(list);
        connect(previous, &QToolButton::clicked, this, [this, which] { StepList(which, -1); });
        connect(next, &QToolButton::clicked, this, [this, which] { StepList(which, 1); });
        // activated comes only from the user's choice, not from setCurrentIndex, and also when the
        // same entry is chosen again. FSuppress additionally keeps out anything that arrives
        // during a redraw.
        connect(combo, &QComboBox::activated, this, [this, which](int index) {
            if (!FSuppress) SelectInList(which, index);
        });
    }
    MSFlexGrid1 = new QTableWidget(7, 7, panel);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid1->setFocusPolicy(Qt::NoFocus);
    // The cells are the classic 255 × 300 twips, a little larger for today's fonts.
    const int rowHeight = 255 / kTwipsPerPixel + 3, labelWidth = 345 / kTwipsPerPixel + 12,
              dayWidth = 300 / kTwipsPerPixel + 10;
    // Qt's default minimum for a section depends on the style and may exceed the row height wanted
    // here; without this line the rows could come out taller than the fixed size computed below.
    MSFlexGrid1->verticalHeader()->setMinimumSectionSize(1);
    MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With 15 twips to the pixel a row is 255 / 15 + 3 = 20 pixels high, the label column 345 / 15
    // + 12 = 35 wide and a day column 300 / 15 + 10 = 30.
    for (int r = 0; r < 7; ++r) MSFlexGrid1->setRowHeight(r, rowHeight);
    MSFlexGrid1->setColumnWidth(0, labelWidth);
    for (int c = 1; c < 7; ++c) MSFlexGrid1->setColumnWidth(c, dayWidth);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bars are off, so the grid must hold all its cells: 35 + 6 × 30 = 215 pixels by 7
    // × 20 = 140, plus the frame on both sides.
    MSFlexGrid1->setFixedSize(labelWidth + 6 * dayWidth + 2 * MSFlexGrid1->frameWidth(),
                              7 * rowHeight + 2 * MSFlexGrid1->frameWidth());
    MSFlexGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this,
            [this](int row, int column) { ClickGrid(row, column); });
    column->addWidget(MSFlexGrid1);

    MSFlexGrid2 = new QTableWidget(3, 2, panel);
    MSFlexGrid2->setObjectName("MSFlexGrid2");
    MSFlexGrid2->horizontalHeader()->hide();
    MSFlexGrid2->verticalHeader()->hide();
    MSFlexGrid2->horizontalHeader()->setStretchLastSection(true);
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid2->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid2->setColumnWidth(0, 650 / kTwipsPerPixel + 20);
    MSFlexGrid2->verticalHeader()->setMinimumSectionSize(1);
    MSFlexGrid2->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int r = 0; r < 3; ++r) MSFlexGrid2->setRowHeight(r, rowHeight);
    MSFlexGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Takes its width from the month grid, which therefore has to be sized first.
    MSFlexGrid2->setFixedSize(MSFlexGrid1->width(),
                              3 * MSFlexGrid2->rowHeight(0) + 2 * MSFlexGrid2->frameWidth());
    const char* eras[3] = {"от С.М.", "от Р.Х.", "от Р.Х."};
    // Row r stands for kAllStyles[r] in the caption, in the colour and in the click handler below,
    // so the three must keep the same order.
    for (int r = 0; r < 3; ++r) {
        MSFlexGrid2->setItem(r, 0, new QTableWidgetItem(eras[r]));
        // The date cell is created empty here because RedrawNavigator calls setText on it without
        // checking that it exists.
        MSFlexGrid2->setItem(r, 1, new QTableWidgetItem);
        for (int c = 0; c < 2; ++c) {
            MSFlexGrid2->item(r, c)->setBackground(Colour(ColoursOf(kAllStyles[r]).Background));
        }
    }
    connect(MSFlexGrid2, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < 3) ChangeStyle(kAllStyles[row]);
    });
    column->addWidget(MSFlexGrid2);

    auto* cbToday = new QPushButton("Сегодня", panel);
    cbToday->setObjectName("cbToday");
    connect(cbToday, &QPushButton::clicked, this, [this] { GoToToday(); });
    column->addWidget(cbToday);
    column->addStretch(1);
    auto* cbExit = new QPushButton("Закрыть", panel);
    cbExit->setObjectName("cbExit");
    connect(cbExit, &QPushButton::clicked, this, &QWidget::close);
    column->addWidget(cbExit);
}

// Draws the month with the weeks as columns. Widget column 0 holds the weekday labels, so week
// `column` of the grid data lands in widget column + 1. Six weeks are enough for any month: 31
// days starting on the last weekday need 6 + 31 = 37 of the 42 cells. The items are made anew each
// time; setItem takes ownership and deletes the one it replaces.
void frmNestrel::FillMonthGrid() {
    const TMonthGrid grid = FNavigator.MonthGrid();
    const TStyleColours colours = ColoursOf(FState.style);
    for (int row = 0; row < 7; ++row) {
        auto* label = new QTableWidgetItem(Q(grid.Labels[static_cast<std::size_t>(row)]));
        const bool sunday = row == grid.SundayRow;
        label->setForeground(Colour(sunday ? colours.SundayText : colours.Text));
        QFont font = label->font();
        font.setBold(sunday);
        label->setFont(font);
        label->setBackground(Colour(colours.Background));
        MSFlexGrid1->setItem(row, 0, label);
        for (int column = 0; column < 6; ++column) {
            const TGridCell& cell =
                grid.Cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            // Number 0 marks a cell without a day and is drawn blank, though still with its
            // background.
            auto* item =
                new QTableWidgetItem(cell.Number ? QString::number(cell.Number) : QString());
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(Colour(cell.Background));
            item->setForeground(Colour(cell.TextColour));
            QFont cellFont = item->font();
            cellFont.setBold(cell.Bold);
            item->setFont(cellFont);
            MSFlexGrid1->setItem(row, column + 1, item);
        }
    }
}

void frmNestrel::RedrawNavigator() {
    // Stays set until the last control is filled, so that filling the lists is not taken for a
    // choice by the user.
    FSuppress = true;
    FillMonthGrid();
    // The style's colour behind the lists; the platform's own selection
    // colours stay, so the current entry of an open list shows.
    const QColor background = Colour(ColoursOf(FState.style).Background);
    for (int list = 0; list < 5; ++list) {
        QComboBox* combo = Combo1[static_cast<std::size_t>(list)];
        const auto which = static_cast<TNavigatorList>(list);
        QStringList entries;
        for (const std::string& entry : FNavigator.Entries(which)) entries << Q(entry);
        // The entries are replaced only when they differ, so a step by one day does not refill the
        // list of some 200 years. Comparing the counts first keeps itemText(i) within the list.
        bool same = combo->count() == entries.size();
        for (int i = 0; same && i < entries.size(); ++i) same = combo->itemText(i) == entries[i];
        if (!same) {
            combo->clear();
            combo->addItems(entries);
        }
        // Set even when the entries are unchanged: clear() loses the index, and after a refused
        // choice the list still shows the entry the user picked.
        combo->setCurrentIndex(FNavigator.Index(which));
        QPalette palette = combo->palette();
        palette.setColor(QPalette::Button, background);
        palette.setColor(QPalette::Base, background);
        combo->setPalette(palette);
    }
    const std::array<std::string, 3> dates = FNavigator.StyleDates();
    for (int r = 0; r < 3; ++r)
        MSFlexGrid2->item(r, 1)->setText(Q(dates[static_cast<std::size_t>(r)]));
    // Triggering a checkable action flips its tick by itself, so the ticks are set again from the
    // state; after a refused change of style the old style is ticked once more.
    for (int s = 0; s < 3; ++s)
        mnuCal[static_cast<std::size_t>(s)]->setChecked(FState.style == kAllStyles[s]);
    mnuIndiction->setChecked(FReports.Settings().Indiction);
    mnuAllStyles->setChecked(FReports.Settings().AllStyles);
    mnuFirstWD[0]->setChecked(FNavigator.FirstWeekday() == 7);
    mnuFirstWD[1]->setChecked(FNavigator.FirstWeekday() == 1);
    FSuppress = false;
}

// Every handler that moves the day ends here. A refused move skips the report, which still matches
// the unchanged day.
void frmNestrel::AfterMove(bool moved) {
    if (!moved) {
        FBeeper.Beep();
        RedrawNavigator();  // puts a refused list choice back
        return;
    }
    RedrawNavigator();
    BuildCurrentReport();
}

// Step answers false when the move would leave the year range, for example one month on from
// December 2100 with 2100 as the last year; AfterMove turns that into a beep.
void frmNestrel::StepList(TNavigatorList list, int delta) {
    AfterMove(FNavigator.Step(list, delta));
}

void frmNestrel::SelectInList(TNavigatorList list, int index) {
    AfterMove(FNavigator.Select(list, index));
}

void frmNestrel::ClickGrid(int row, int column) {
    // The labels in column 0 stand in the same order as the entries of the weekday list, so the
    // row serves as the list index.
    if (column == 0) return SelectInList(TNavigatorList::Weekday, row);
    // A click on a blank cell does nothing, without a beep.
    if (FNavigator.ClickDay(column - 1, row)) AfterMove(true);
}

void frmNestrel::ChangeStyle(CalendarStyle style) {
    if (style == FState.style) return;
    // The wait cursor covers the report as well, since AfterMove rebuilds it before returning.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool moved = FNavigator.ChangeStyle(style);
    AfterMove(moved);
    QApplication::restoreOverrideCursor();
}

void frmNestrel::GoToToday() {
    // The date is asked for at each press and not kept from the start, so a window left open past
    // midnight goes to the new day. It is a Gregorian date, whatever style the window shows.
    const QDate date = FToday();
    FNavigator.GoToToday(date.day(), date.month(), date.year());
    AfterMove(true);
}
