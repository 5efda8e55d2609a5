/*
 * Builds the menu bar and ties its commands to the window's methods. The actions kept in members
 * are those whose tick or enabled state changes later; RedrawNavigator sets the ticks of the
 * styles, the switches and the first weekday. The month grid must exist before this runs, because
 * the calendar menu is also attached to it as a context menu. The tab widget and the views are
 * touched only when a command is used.
 */
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QUrl>

#include "calendar/ui/NestrelQt.h"
#include "calendar/ui/frmAbout.h"
#include "calendar/ui/frmNestrel.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/DesktopIcons.h"

void frmNestrel::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&Файл");
    // The two selection commands are brought up to date each time the menu opens, from the
    // selection on the page shown then. The lambda runs later than this method, so both pointers
    // are set by that time although they are assigned below.
    connect(file, &QMenu::aboutToShow, this, [this] {
        const bool selection = View(CurrentPage())->textCursor().hasSelection();
        mnuCopy->setEnabled(selection);
        mnuFindSelText->setEnabled(selection);
    });
    // Alt+С: К belongs to «Копировать» in this menu.
    file->addAction("&Сохранить как...", QKeySequence("Ctrl+S"), this, [this] { SaveAsDialog(); })
        ->setIcon(ThemeIcon("document-save-as", QStyle::SP_DialogSaveButton));
    file->addAction("Экспорт в iCalendar…", this, [this] { ExportIcsDialog(); });
    file->addSeparator();
    mnuCopy =
        file->addAction("&Копировать", QKeySequence("Ctrl+C"), this, [this] { CopyView(false); });
    mnuCopy->setIcon(ThemeIcon("edit-copy", QStyle::SP_FileDialogDetailedView));
    file->addAction("Копировать &все", QKeySequence("Ctrl+A"), this, [this] { CopyView(true); });
    file->addSeparator();
    file->addAction("П&оиск...", QKeySequence("Ctrl+F"), this, [this] { FindDialog(); })
        ->setIcon(ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView));
    mnuFindSelText = file->addAction("&Искать выделенный текст", QKeySequence("F3"), this,
                                     [this] { FindSelectedText(); });
    file->addSeparator();
    file->addAction("&Печать...", QKeySequence("Ctrl+P"), this, [this] { PrintView(); })
        ->setIcon(ThemeIcon("document-print", QStyle::SP_FileDialogDetailedView));
    file->addSeparator();
    file->addAction("В&ыход", QKeySequence("Ctrl+X"), this, &QWidget::close)
        ->setIcon(ThemeIcon("application-exit", QStyle::SP_DialogCloseButton));

    QMenu* calendar = menuBar()->addMenu("&Календарь");
    // The order must be that of kAllStyles, since the loop pairs captions and styles by index: s =
    // 0 is the world era with Ctrl+F1, s = 2 the new style with Ctrl+F3.
    const char* styles[3] = {"от Сотворения &Мира", "от Р.Х. по &старому стилю",
                             "от Р.Х. по &новому стилю"};
    for (int s = 0; s < 3; ++s) {
        mnuCal[static_cast<std::size_t>(s)] =
            calendar->addAction(styles[s], QKeySequence(QString("Ctrl+F%1").arg(s + 1)), this,
                                [this, s] { ChangeStyle(kAllStyles[s]); });
        mnuCal[static_cast<std::size_t>(s)]->setCheckable(true);
    }
    calendar->addAction("С&егодня", QKeySequence("Ctrl+F4"), this, [this] { GoToToday(); });
    // Without this policy the grid would not emit customContextMenuRequested, and a right click
    // would not bring up the calendar menu.
    MSFlexGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MSFlexGrid1, &QWidget::customContextMenuRequested, this,
            [this, calendar](const QPoint& at) { calendar->popup(MSFlexGrid1->mapToGlobal(at)); });

    QMenu* view = menuBar()->addMenu("&Вид");
    // The order is that of the report pages, as the index is passed straight to the tab widget:
    // page 0 gets Shift+F1, page 6 Shift+F7. The letters after & must differ within the menu, so
    // "Сокращения" uses "а" because "Седмица" has taken "С".
    const char* pages[7] = {"&День",     "&Седмица", "&Месяц",     "&Год",
                            "&Основные", "&Выборка", "Сокр&ащения"};
    for (int page = 0; page < 7; ++page) {
        mnuTab[static_cast<std::size_t>(page)] =
            view->addAction(pages[page], QKeySequence(QString("Shift+F%1").arg(page + 1)), this,
                            [this, page] { SSTab1->setCurrentIndex(page); });
        mnuTab[static_cast<std::size_t>(page)]->setCheckable(true);
    }
    mnuTab[0]->setChecked(true);

    QMenu* setup = menuBar()->addMenu("&Настройка");
    setup->addAction("&Шрифт...", this, [this] { FontDialog(); });
    // SetSwitches takes both switches, so each command inverts its own and passes the other on
    // unchanged. The new value comes from the report settings and not from the action's tick,
    // which Qt has already flipped by then.
    mnuIndiction = setup->addAction("Показывать год &индиктиона", this, [this] {
        SetSwitches(!FReports.Settings().Indiction, FReports.Settings().AllStyles);
    });
    mnuIndiction->setCheckable(true);
    mnuAllStyles = setup->addAction("Показывать даты по &трем стилям", this, [this] {
        SetSwitches(FReports.Settings().Indiction, !FReports.Settings().AllStyles);
    });
    mnuAllStyles->setCheckable(true);
    QMenu* first = setup->addMenu("&Первый день недели");
    // Weekdays are numbered from Monday = 1 to Sunday = 7. RedrawNavigator compares FirstWeekday()
    // with the same two numbers to place the ticks.
    mnuFirstWD[0] = first->addAction("&Воскресенье", this, [this] { SetFirstWeekday(7); });
    mnuFirstWD[1] = first->addAction("&Понедельник", this, [this] { SetFirstWeekday(1); });
    for (QAction* action : mnuFirstWD) action->setCheckable(true);
    setup->addAction("&Диапазон годов...", this, [this] { RangeDialog(); });

    QMenu* help = menuBar()->addMenu("&Справка");
    // The help page is looked for in the program's own folder, not in the working directory, and
    // opens in the system's default program for it.
    help->addAction("&Помощь", QKeySequence("F1"), this, [] {
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QString::fromStdString(ProgramFolder() + "/Help/Index.html")));
    });
    help->addAction("&О программе", this, [this] {
        frmAbout about(this);
        about.exec();
    });
}
