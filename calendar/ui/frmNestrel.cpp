#include "calendar/ui/frmNestrel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calendar/core/Abbreviations.h"
#include "calendar/core/ReportFileName.h"
#include "calendar/ui/NestrelQt.h"
#include "calendar/ui/frmFont.h"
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

    int designWidth = static_cast<int>(std::clamp(FSettings.Width / kTwipsPerPixel, 0.0, 20000.0));
    // At the first start (no stored position) the design size was measured
    // for other fonts: grow it until every tab and a whole rule line show.
    if (!FSettings.Left && !FSettings.Top)
        designWidth = std::max(designWidth, FirstStartWidth(*layout, *panel));
    resize(designWidth,
           static_cast<int>(std::clamp(FSettings.Height / kTwipsPerPixel, 0.0, 20000.0)));
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        const QPoint centred(free.x() + (free.width() - width()) / 2,
                             free.y() + (free.height() - height()) / 3);
        // A stored place is kept unless it is absurd or on no screen at all:
        // then the window opens centred on the primary screen.
        const auto pixels = [](const std::optional<double>& twips) -> std::optional<int> {
            if (!twips || !std::isfinite(*twips) || std::abs(*twips) > 15.0 * 100000) return {};
            return static_cast<int>(*twips / kTwipsPerPixel);
        };
        QPoint place(pixels(FSettings.Left).value_or(centred.x()),
                     pixels(FSettings.Top).value_or(centred.y()));
        const QRect frame(place, size());
        bool onAScreen = false;
        for (const QScreen* each : QGuiApplication::screens())
            onAScreen = onAScreen || each->availableGeometry().intersects(frame);
        if (!onAScreen) place = centred;
        move(place);
    }
    if (FSettings.WindowState == 2) setWindowState(Qt::WindowMaximized);

    // Today in the new style, then the stored style.
    const QDate date = FToday();
    FState.goToDate(CalendarStyle::New, date.day(), date.month(), date.year());
    if (FSettings.Style != CalendarStyle::New) FState.changeStyle(FSettings.Style);
    RedrawNavigator();
    BuildCurrentReport();
}

int frmNestrel::FirstStartWidth(const QLayout& layout, const QWidget& panel) const {
    const int frame = 2 * SSTab1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int tabs = SSTab1->tabBar()->sizeHint().width() + frame + 8;
    // The rule line of the reports: 99 dots in the report font, in a view
    // with its frame, its document margins and a vertical scroll bar.
    const QFontMetrics metrics(
        QFont(Q(FReports.Settings().FontName), FReports.Settings().FontSize));
    const QTextEdit* view = View(0);
    const int rule = metrics.horizontalAdvance(QString(99, '.')) +
                     static_cast<int>(2 * view->document()->documentMargin()) +
                     2 * view->frameWidth() +
                     view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frame + 16;
    const QMargins margins = layout.contentsMargins();
    return margins.left() + margins.right() + layout.spacing() + std::max(tabs, rule) +
           panel.width();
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
    if (page == 3) ShowCurrentDayOfTheYear(view);
}

void frmNestrel::ShowCurrentDayOfTheYear(QTextEdit* view) {
    // The year opens at the current day: its date line ("15 марта") at the
    // top of the view, the caret there.
    const StyleDate& day = FState.current();
    const QString dateLine =
        QString::number(day.day) + " " +
        Q(kMonthNamesGenitive[static_cast<std::size_t>(civilMonth(FState.style, day.month) - 1)]);
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed() != dateLine) continue;
        QTextCursor cursor(block);
        view->moveCursor(QTextCursor::End);  // so that the line comes to the top
        view->setTextCursor(cursor);
        view->ensureCursorVisible();
        return;
    }
}

void frmNestrel::BuildCurrentReport() {
    const int page = CurrentPage();
    if (page <= 4) ShowDocument(page, FReports.BuildCurrentReport(static_cast<TReportView>(page)));
}

void frmNestrel::RunSelection(const QString& term, bool wholeWord) {
    ShowDocument(5, FReports.RunSelection(term.toStdString(), wholeWord));
}

void frmNestrel::FontDialog() {
    frmFont dialog(this, Q(FReports.Settings().FontName), FReports.Settings().FontSize);
    if (dialog.exec() != QDialog::Accepted) return;
    TReportSettings report = FReports.Settings();
    report.FontName = dialog.Face().toStdString();
    if (dialog.Size() > 0) report.FontSize = dialog.Size();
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
    // A store that cannot be written keeps the old settings; the user hears
    // why.
    store.Save();
    if (!store.Notice().empty())
        QMessageBox::warning(this, kNestrelCaption, QString::fromStdString(store.Notice()));
    event->accept();
}
