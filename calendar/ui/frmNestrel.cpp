#include "calendar/ui/frmNestrel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "calendar/core/Abbreviations.h"
#include "calendar/core/ReportFileName.h"
#include "calendar/ui/NestrelQt.h"
#include "calendar/ui/frmRange.h"
#include "platform/SettingsStore.h"
#include "richtext/RtfReader.h"
#include "richtext/qt/RichTextBridge.h"

frmNestrel::frmNestrel(const TCalendarSettings& settings, const std::string& dataFolder,
                       std::function<QDate()> today)
    : FSettings(settings), FToday(std::move(today)) {
    setWindowTitle(kNestrelCaption);
    setMinimumSize(640, 460);
    FBases.loadDataFiles(dataFolder);
    // Without data the calendar still counts days; the caption says why the
    // texts are missing and where they were looked for.
    if (FBases.FilesFound() == 0)
        setWindowTitle(QString(kNestrelCaption) + " — данные календаря не найдены в папке " +
                       Q(dataFolder));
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
        SSTab1->addTab(holder, kReportPageNames[static_cast<std::size_t>(page)]);
    }
    layout->addWidget(SSTab1, 1);
    auto* panel = new QWidget(central);
    panel->setFixedWidth(2625 / kTwipsPerPixel + 70);
    BuildNavigator(panel);
    layout->addWidget(panel);
    setCentralWidget(central);
    BuildMenus();
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) { ShowPage(page); });

    // The abbreviations page is loaded once; a file that cannot be shown
    // leaves it empty.
    if (const auto abbreviations = AbbreviationsDocument(dataFolder, FSettings.FontName))
        ShowDocument(6, *abbreviations);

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
    FState.goToDate(CalendarStyle::New, date.day(), date.month(), date.year());
    if (FSettings.Style != CalendarStyle::New) FState.changeStyle(FSettings.Style);
    RedrawNavigator();
    BuildCurrentReport();
}

int frmNestrel::CurrentPage() const {
    return SSTab1->currentIndex();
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

void frmNestrel::RunSelection(const QString& term, bool wholeWord) {
    ShowDocument(5, FReports.RunSelection(term.toStdString(), wholeWord));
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
    frmRange dialog(this, FSettings.MinYear, FSettings.MaxYear, FToday().year());
    if (dialog.exec() == QDialog::Accepted && dialog.NewRange())
        SetRange(dialog.NewRange()->first, dialog.NewRange()->second);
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
