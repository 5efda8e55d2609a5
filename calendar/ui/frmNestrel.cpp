#include "calendar/ui/frmNestrel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>

#include "calendar/core/ReportText.h"
#include "calendar/core/YearIcs.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/qt/Beep.h"
#include "platform/qt/Clipboard.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/qt/RichTextBridge.h"

namespace {

constexpr int kTwipsPerPixel = 15;
const char* const kCaption = "Нестрель";
const char* const kPages[7] = {"День",     "Седмица", "Месяц",     "Год",
                               "Основные", "Выборка", "Сокращения"};

QColor Colour(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Replaces the file at `path` with `content` at once; throws on failure.
void WriteFileAtomically(const std::string& path, const std::string& content) {
    TAtomicFileWriter writer(path);
    writer.Write(content);
    writer.Commit();
}

// A plain selection as a small RTF document in the report's code page.
}  // namespace

frmNestrel::frmNestrel(const TCalendarSettings& settings, const std::string& dataFolder,
                       std::function<QDate()> today)
    : FSettings(settings), FToday(std::move(today)) {
    setWindowTitle(kCaption);
    setMinimumSize(640, 460);
    FBases.loadDataFiles(dataFolder);
    FState.setRange(FSettings.MinYear, FSettings.MaxYear);
    FNavigator.SetFirstWeekday(FSettings.FirstWeekday);
    FReports.SetSettings(ReportSettingsOf(FSettings));

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName("SSTab1");
    for (int page = 0; page < 7; ++page) {
        auto* holder = new QWidget(SSTab1);
        auto* column = new QVBoxLayout(holder);
        if (page == 5) {
            auto* row = new QHBoxLayout;
            strFind = new QLineEdit(holder);
            strFind->setObjectName("strFind");
            cbFind = new QPushButton("Выбрать", holder);
            cbFind->setObjectName("cbFind");
            cbFind->setEnabled(false);
            WholeWord = new QCheckBox("Целое слово", holder);
            WholeWord->setObjectName("WholeWord");
            row->addWidget(strFind, 1);
            row->addWidget(cbFind);
            row->addWidget(WholeWord);
            column->addLayout(row);
            connect(strFind, &QLineEdit::textChanged, this,
                    [this](const QString& text) { cbFind->setEnabled(!text.trimmed().isEmpty()); });
            const auto run = [this] {
                if (!strFind->text().trimmed().isEmpty())
                    RunSelection(strFind->text(), WholeWord->isChecked());
            };
            connect(strFind, &QLineEdit::returnPressed, this, run);
            connect(cbFind, &QPushButton::clicked, this, run);
        }
        auto* view = new QTextEdit(holder);
        view->setObjectName(QString("RichTextBox1_%1").arg(page));
        view->setReadOnly(true);
        view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QTextEdit::customContextMenuRequested, this, [this, view](const QPoint& at) {
            menuBar()->actions()[0]->menu()->popup(view->mapToGlobal(at));
        });
        RichTextBox1[static_cast<std::size_t>(page)] = view;
        column->addWidget(view, 1);
        SSTab1->addTab(holder, kPages[page]);
    }
    layout->addWidget(SSTab1, 1);
    auto* panel = new QWidget(central);
    panel->setFixedWidth(2625 / kTwipsPerPixel + 70);
    BuildNavigator(panel);
    layout->addWidget(panel);
    setCentralWidget(central);
    BuildMenus();
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) { ShowPage(page); });

    // The abbreviations page is loaded once; a missing file leaves it empty.
    std::ifstream abbreviations(dataFolder + "/Abbr.DAT", std::ios::binary);
    if (abbreviations) {
        std::ostringstream text;
        text << abbreviations.rdbuf();
        ShowDocument(6, text.str());
    }

    resize(static_cast<int>(FSettings.Width / kTwipsPerPixel),
           static_cast<int>(FSettings.Height / kTwipsPerPixel));
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        const int left = FSettings.Left ? static_cast<int>(*FSettings.Left / kTwipsPerPixel)
                                        : (free.width() - width()) / 2;
        const int top = FSettings.Top ? static_cast<int>(*FSettings.Top / kTwipsPerPixel)
                                      : (free.height() - height()) / 3;
        move(left, top);
    }
    if (FSettings.WindowState == 2) setWindowState(Qt::WindowMaximized);

    // Today in the new style, then the stored style.
    const QDate date = FToday();
    FState.goToDate(New, date.day(), date.month(), date.year());
    if (FSettings.Style != New) FState.changeStyle(FSettings.Style);
    RedrawNavigator();
    BuildCurrentReport();
}

void frmNestrel::BuildNavigator(QWidget* panel) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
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
        const auto which = static_cast<TNavigatorList>(list);
        connect(previous, &QToolButton::clicked, this, [this, which] { StepList(which, -1); });
        connect(next, &QToolButton::clicked, this, [this, which] { StepList(which, 1); });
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
    MSFlexGrid1->verticalHeader()->setMinimumSectionSize(1);
    MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int r = 0; r < 7; ++r) MSFlexGrid1->setRowHeight(r, rowHeight);
    MSFlexGrid1->setColumnWidth(0, labelWidth);
    for (int c = 1; c < 7; ++c) MSFlexGrid1->setColumnWidth(c, dayWidth);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    MSFlexGrid2->setFixedSize(MSFlexGrid1->width(),
                              3 * MSFlexGrid2->rowHeight(0) + 2 * MSFlexGrid2->frameWidth());
    const char* eras[3] = {"от С.М.", "от Р.Х.", "от Р.Х."};
    for (int r = 0; r < 3; ++r) {
        MSFlexGrid2->setItem(r, 0, new QTableWidgetItem(eras[r]));
        MSFlexGrid2->setItem(r, 1, new QTableWidgetItem);
        for (int c = 0; c < 2; ++c) {
            MSFlexGrid2->item(r, c)->setBackground(
                Colour(ColoursOf(static_cast<CalendarStyle>(r + 1)).Background));
        }
    }
    connect(MSFlexGrid2, &QTableWidget::cellClicked, this,
            [this](int row, int) { ChangeStyle(static_cast<CalendarStyle>(row + 1)); });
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

void frmNestrel::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&Файл");
    connect(file, &QMenu::aboutToShow, this, [this] {
        const bool selection = View(CurrentPage())->textCursor().hasSelection();
        mnuCopy->setEnabled(selection);
        mnuFindSelText->setEnabled(selection);
    });
    file->addAction("Сохранить &как...", QKeySequence("Ctrl+S"), this, [this] { SaveAsDialog(); });
    file->addAction("Экспорт в iCalendar…", this, [this] { ExportIcsDialog(); });
    file->addSeparator();
    mnuCopy =
        file->addAction("&Копировать", QKeySequence("Ctrl+C"), this, [this] { CopyView(false); });
    file->addAction("Копировать &все", QKeySequence("Ctrl+A"), this, [this] { CopyView(true); });
    file->addSeparator();
    file->addAction("П&оиск...", QKeySequence("Ctrl+F"), this, [this] { FindDialog(); });
    mnuFindSelText = file->addAction("&Искать выделенный текст", QKeySequence("F3"), this,
                                     [this] { FindSelectedText(); });
    file->addSeparator();
    file->addAction("&Печать...", QKeySequence("Ctrl+P"), this, [this] {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        QTextEdit* view = View(CurrentPage());
        dialog.setOption(QAbstractPrintDialog::PrintSelection, view->textCursor().hasSelection());
        if (dialog.exec() != QDialog::Accepted) return;
        if (dialog.printRange() == QAbstractPrintDialog::Selection) {
            QTextEdit part;
            part.setDocument(new QTextDocument(&part));
            part.textCursor().insertFragment(view->textCursor().selection());
            part.print(&printer);
        } else {
            view->print(&printer);
        }
    });
    file->addSeparator();
    file->addAction("В&ыход", QKeySequence("Ctrl+X"), this, &QWidget::close);

    QMenu* calendar = menuBar()->addMenu("&Календарь");
    const char* styles[3] = {"от Сотворения &Мира", "от Р.Х. по &старому стилю",
                             "от Р.Х. по &новому стилю"};
    for (int s = 0; s < 3; ++s) {
        mnuCal[static_cast<std::size_t>(s)] =
            calendar->addAction(styles[s], QKeySequence(QString("Ctrl+F%1").arg(s + 1)), this,
                                [this, s] { ChangeStyle(static_cast<CalendarStyle>(s + 1)); });
        mnuCal[static_cast<std::size_t>(s)]->setCheckable(true);
    }
    calendar->addAction("С&егодня", QKeySequence("Ctrl+F4"), this, [this] { GoToToday(); });
    MSFlexGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MSFlexGrid1, &QWidget::customContextMenuRequested, this,
            [this, calendar](const QPoint& at) { calendar->popup(MSFlexGrid1->mapToGlobal(at)); });

    QMenu* view = menuBar()->addMenu("&Вид");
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
    mnuIndiction = setup->addAction("Показывать год &индиктиона", this, [this] {
        SetSwitches(!FReports.Settings().Indiction, FReports.Settings().AllStyles);
    });
    mnuIndiction->setCheckable(true);
    mnuAllStyles = setup->addAction("Показывать даты по &трем стилям", this, [this] {
        SetSwitches(FReports.Settings().Indiction, !FReports.Settings().AllStyles);
    });
    mnuAllStyles->setCheckable(true);
    QMenu* first = setup->addMenu("&Первый день недели");
    mnuFirstWD[0] = first->addAction("&Воскресенье", this, [this] { SetFirstWeekday(7); });
    mnuFirstWD[1] = first->addAction("&Понедельник", this, [this] { SetFirstWeekday(1); });
    for (QAction* action : mnuFirstWD) action->setCheckable(true);
    setup->addAction("&Диапазон годов...", this, [this] { RangeDialog(); });

    QMenu* help = menuBar()->addMenu("&Справка");
    help->addAction("&Помощь", QKeySequence("F1"), this, [] {
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QString::fromStdString(ProgramFolder() + "/Help/Index.html")));
    });
    help->addAction("&О программе", this, [this] {
        QMessageBox::about(this, kCaption,
                           "Нестрель\nВерсия 1.0.0\nЦерковный календарь в трех стилях");
    });
}

int frmNestrel::CurrentPage() const {
    return SSTab1->currentIndex();
}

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
    FSuppress = true;
    FillMonthGrid();
    const QString background =
        QString("background-color: %1").arg(Colour(ColoursOf(FState.style).Background).name());
    for (int list = 0; list < 5; ++list) {
        QComboBox* combo = Combo1[static_cast<std::size_t>(list)];
        const auto which = static_cast<TNavigatorList>(list);
        QStringList entries;
        for (const std::string& entry : FNavigator.Entries(which)) entries << Q(entry);
        bool same = combo->count() == entries.size();
        for (int i = 0; same && i < entries.size(); ++i) same = combo->itemText(i) == entries[i];
        if (!same) {
            combo->clear();
            combo->addItems(entries);
        }
        combo->setCurrentIndex(FNavigator.Index(which));
        combo->setStyleSheet(background);
    }
    const std::array<std::string, 3> dates = FNavigator.StyleDates();
    for (int r = 0; r < 3; ++r)
        MSFlexGrid2->item(r, 1)->setText(Q(dates[static_cast<std::size_t>(r)]));
    for (int s = 0; s < 3; ++s)
        mnuCal[static_cast<std::size_t>(s)]->setChecked(FState.style == s + 1);
    mnuIndiction->setChecked(FReports.Settings().Indiction);
    mnuAllStyles->setChecked(FReports.Settings().AllStyles);
    mnuFirstWD[0]->setChecked(FNavigator.FirstWeekday() == 7);
    mnuFirstWD[1]->setChecked(FNavigator.FirstWeekday() == 1);
    FSuppress = false;
}

void frmNestrel::ShowDocument(int page, const std::string& rtf) {
    QTextEdit* view = View(page);
    FillTextDocument(*view->document(), ReadRtf(rtf));
    view->moveCursor(QTextCursor::Start);
    view->setProperty("rtf", QByteArray::fromStdString(rtf));
}

void frmNestrel::BuildCurrentReport() {
    const int page = CurrentPage();
    if (page <= 4) ShowDocument(page, FReports.BuildCurrentReport(static_cast<TReportView>(page)));
}

void frmNestrel::AfterMove(bool moved) {
    if (!moved) {
        Beep();
        RedrawNavigator();  // puts a refused list choice back
        return;
    }
    RedrawNavigator();
    BuildCurrentReport();
}

bool frmNestrel::StepList(TNavigatorList list, int delta) {
    const bool moved = FNavigator.Step(list, delta);
    AfterMove(moved);
    return moved;
}

bool frmNestrel::SelectInList(TNavigatorList list, int index) {
    const bool moved = FNavigator.Select(list, index);
    AfterMove(moved);
    return moved;
}

bool frmNestrel::ClickGrid(int row, int column) {
    if (column == 0) return SelectInList(TNavigatorList::Weekday, row);
    const bool moved = FNavigator.ClickDay(column - 1, row);
    if (moved) AfterMove(true);
    return moved;
}

bool frmNestrel::ChangeStyle(CalendarStyle style) {
    if (style == FState.style) return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool moved = FNavigator.ChangeStyle(style);
    AfterMove(moved);
    QApplication::restoreOverrideCursor();
    return moved;
}

void frmNestrel::GoToToday() {
    const QDate date = FToday();
    FNavigator.GoToToday(date.day(), date.month(), date.year());
    AfterMove(true);
}

void frmNestrel::ShowPage(int page) {
    if (page < 0 || page > 6) return;
    if (SSTab1->currentIndex() != page) {
        SSTab1->setCurrentIndex(page);  // comes back here through the signal
        return;
    }
    for (int p = 0; p < 7; ++p) mnuTab[static_cast<std::size_t>(p)]->setChecked(p == page);
    if (page == 5) {
        // What was selected on the page left is what the reader wants to find.
        const QString selected = View(FPage)->textCursor().selectedText().trimmed();
        if (FPage != 5 && !selected.isEmpty()) strFind->setText(selected);
        strFind->setFocus();
    }
    FPage = page;
    BuildCurrentReport();
}

void frmNestrel::RunSelection(const QString& term, bool wholeWord) {
    FSelection = FReports.RunSelection(term.toStdString(), wholeWord);
    ShowDocument(5, FSelection);
}

QString frmNestrel::ProposedFileName() const {
    const QString style = Combo1[0]->currentText();
    QString month = Combo1[2]->currentText();
    month.remove(QRegularExpression("^\\(\\d+\\) "));
    const QString year = Combo1[1]->currentText();
    switch (CurrentPage()) {
        case 0:
            return month + " " + QString::number(FState.current().day) + ", " + year + " " + style;
        case 1:
            return Combo1[3]->currentText() + ", " + year + " " + style;
        case 2:
            return month + " " + year + " " + style;
        case 3:
            return year + " " + style;
        default:
            return kPages[CurrentPage()];
    }
}

bool frmNestrel::SaveCurrentView(const QString& path, bool asText) {
    const std::string rtf = View(CurrentPage())->property("rtf").toByteArray().toStdString();
    const std::string content = asText ? PlainTextOfReport(rtf) : rtf;
    try {
        WriteFileAtomically(path.toStdString(), content);
        return true;
    } catch (...) {
        return false;
    }
}

void frmNestrel::SaveAsDialog() {
    QFileDialog dialog(this, QString(), Q(FSettings.LastDir));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({"Rich Text Format (*.RTF)", "Text Document (*.TXT)"});
    dialog.selectFile(ProposedFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const bool asText = dialog.selectedNameFilter().startsWith("Text");
    QString path = dialog.selectedFiles().front();
    if (QFileInfo(path).suffix().isEmpty()) path += asText ? ".TXT" : ".RTF";
    if (SaveCurrentView(path, asText))
        FSettings.LastDir = QFileInfo(path).absolutePath().toStdString() + "/";
}

void frmNestrel::ExportIcsDialog() {
    const int year = FState.date(New).year;
    const QString path = QFileDialog::getSaveFileName(
        this, "Экспорт в iCalendar", Q(FSettings.LastDir) + QString::number(year) + ".ics",
        "iCalendar (*.ics)");
    if (path.isEmpty()) return;
    const std::optional<std::string> ics =
        YearAsIcs(FBases, FSettings.MinYear, FSettings.MaxYear, FReports.Settings(), year);
    if (!ics) {
        QMessageBox::warning(this, kCaption, "Год выходит за рабочий диапазон.");
        return;
    }
    try {
        WriteFileAtomically(path.toStdString(), *ics);
    } catch (...) {
        QMessageBox::warning(this, kCaption, "Не удалось записать файл.");
    }
}

void frmNestrel::CopyView(bool whole) {
    QTextEdit* view = View(CurrentPage());
    if (whole) {
        PutRichTextOnClipboard(view->property("rtf").toByteArray().toStdString(),
                               view->toPlainText().toStdString());
        return;
    }
    const QString text = view->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
    if (!text.isEmpty())
        PutRichTextOnClipboard(RtfOfPlainText(text.toStdString(), FReports.Settings().FontName),
                               text.toStdString());
}

bool frmNestrel::FindInView(const QString& text, bool wholeWord) {
    QTextEdit* view = View(CurrentPage());
    view->setFocus();
    QTextDocument::FindFlags flags;
    if (wholeWord) flags |= QTextDocument::FindWholeWords;
    return view->find(text, flags);
}

void frmNestrel::FindSelectedText() {
    const QString selected = View(CurrentPage())->textCursor().selectedText();
    if (selected.isEmpty()) return;
    if (!FindInView(selected, false)) {
        QMessageBox::information(this, kCaption, "Поиск достиг конца текста.");
    }
}

void frmNestrel::FindDialog() {
    QDialog dialog(this);
    dialog.setWindowTitle("Поиск");
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLineEdit(View(CurrentPage())->textCursor().selectedText(), &dialog);
    auto* whole = new QCheckBox("Целое слово", &dialog);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* find = buttons->addButton("Искать", QDialogButtonBox::AcceptRole);
    buttons->addButton("Закрыть", QDialogButtonBox::RejectRole);
    find->setEnabled(!text->text().trimmed().isEmpty());
    connect(text, &QLineEdit::textChanged, &dialog,
            [find](const QString& t) { find->setEnabled(!t.trimmed().isEmpty()); });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(find, &QPushButton::clicked, &dialog, [this, text, whole, &dialog] {
        if (text->text().trimmed().isEmpty()) return;
        if (!FindInView(text->text(), whole->isChecked())) {
            QMessageBox::information(&dialog, "Поиск", "Поиск достиг конца текста.");
        }
    });
    layout->addWidget(text);
    layout->addWidget(whole);
    layout->addWidget(buttons);
    dialog.exec();
}

void frmNestrel::FontDialog() {
    bool ok = false;
    QFont current(Q(FReports.Settings().FontName), FReports.Settings().FontSize);
    const QFont font = QFontDialog::getFont(&ok, current, this, "Шрифт");
    if (!ok) return;
    TReportSettings report = FReports.Settings();
    report.FontName = font.family().toStdString();
    report.FontSize = font.pointSize() > 0 ? font.pointSize() : report.FontSize;
    FReports.SetSettings(report);
    BuildCurrentReport();
}

void frmNestrel::RangeDialog() {
    QDialog dialog(this);
    dialog.setWindowTitle("Диапазон годов");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(
        "Рабочий диапазон годов\nпо старому стилю\n(максимально: от 1 до 3000)", &dialog));
    auto* row = new QHBoxLayout;
    auto* min = new QLineEdit(QString::number(FSettings.MinYear), &dialog);
    auto* max = new QLineEdit(QString::number(FSettings.MaxYear), &dialog);
    min->setAlignment(Qt::AlignRight);
    max->setAlignment(Qt::AlignRight);
    row->addWidget(min);
    row->addWidget(new QLabel("–", &dialog));
    row->addWidget(max);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton("Да", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Отмена", QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (min->text().trimmed() == QString::number(FSettings.MinYear) &&
            max->text().trimmed() == QString::number(FSettings.MaxYear)) {
            dialog.accept();
            return;
        }
        const auto range =
            CheckedRange(min->text().toStdString(), max->text().toStdString(), FToday().year());
        if (!range) {
            QMessageBox::warning(&dialog, "Диапазон годов", "Недопустимые значения!");
            return;
        }
        SetRange(range->first, range->second);
        dialog.accept();
    });
    dialog.exec();
}

void frmNestrel::SetRange(int minYear, int maxYear) {
    FSettings.MinYear = minYear;
    FSettings.MaxYear = maxYear;
    FState.setRange(minYear, maxYear);
    if (!FState.inRange(FState.dayNumber)) {
        GoToToday();
    } else {
        RedrawNavigator();
    }
}

void frmNestrel::SetFirstWeekday(int firstWeekday) {
    FNavigator.SetFirstWeekday(firstWeekday);
    FState.computeYearData();
    FState.recomputeWeekOfYear();
    RedrawNavigator();
    BuildCurrentReport();
}

void frmNestrel::SetSwitches(bool indiction, bool allStyles) {
    TReportSettings report = FReports.Settings();
    report.Indiction = indiction;
    report.AllStyles = allStyles;
    FReports.SetSettings(report);
    RedrawNavigator();
    BuildCurrentReport();
}

TCalendarSettings frmNestrel::CurrentSettings() const {
    TCalendarSettings s = FSettings;
    s.Style = FState.style;
    s.FirstWeekday = FNavigator.FirstWeekday();
    s.FontName = FReports.Settings().FontName;
    s.FontSize = FReports.Settings().FontSize;
    s.ShowIndiction = FReports.Settings().Indiction;
    s.ShowAllStyles = FReports.Settings().AllStyles;
    s.WindowState = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    if (s.WindowState == 0) {
        s.Height = height() * kTwipsPerPixel;
        s.Width = width() * kTwipsPerPixel;
        s.Left = x() * kTwipsPerPixel;
        s.Top = y() * kTwipsPerPixel;
    }
    return s;
}

void frmNestrel::closeEvent(QCloseEvent* event) {
    const TCalendarSettings s = CurrentSettings();
    TSettingsStore store;
    WriteCalendarSettings(store, s, s.WindowState == 0);
    store.Save();  // a store that cannot be written leaves the old settings
    event->accept();
}
