/*
 * Builds the settings dialog from small helpers that tie a control directly to one field of the
 * dialog's private copy. Each helper first shows the field's current value and then connects the
 * change signal, so building the dialog does not count as editing. The constructor assembles five
 * pages and the buttons, and the closing buttons merely accept or reject: the caller decides what
 * to do with the edited copy. The last page visited lives in a file-level variable and so outlasts
 * each dialog.
 */
#include "dictionary/ui/FormPreference.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dictionary/ui/VordaHelp.h"
#include "dictionary/ui/rules/FileNames.h"
#include "dictionary/ui/rules/StatusKinds.h"

namespace {

// The tab the user last switched to in this run of the program.
int LastPage = 0;

// The standard colours of the colour boxes, 0x00BBGGRR, with their names.
const std::pair<std::int32_t, const char*> kStandardColors[] = {
    {0x000000, "Черный"},       {0x000080, "Бордовый"},    {0x008000, "Зеленый"},
    {0x008080, "Оливковый"},    {0x800000, "Темно-синий"}, {0x800080, "Фиолетовый"},
    {0x808000, "Сине-зеленый"}, {0x808080, "Серый"},       {0xC0C0C0, "Серебряный"},
    {0x0000FF, "Красный"},      {0x00FF00, "Салатовый"},   {0x00FFFF, "Желтый"},
    {0xFF0000, "Синий"},        {0xFF00FF, "Пурпурный"},   {0xFFFF00, "Голубой"},
    {0xFFFFFF, "Белый"},
};

// The lowest byte is red, the reverse of the usual RRGGBB order: 0x000080 becomes red 128, green
// 0, blue 0.
QColor QtColor(std::int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QLabel* Title(QWidget* parent, const QString& text, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font("Arial");
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

// A number field changed only with its arrows, writing into `field`.
QSpinBox* Number(QWidget* parent, const char* name, const char* editName, std::int32_t& field,
                 int minimum, int maximum, const QString& hint) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The spin box's inner line edit is looked up as a child to make it read-only; the arrows keep
    // working, so a half-typed number cannot reach the field.
    auto* edit = box->findChild<QLineEdit*>();
    edit->setObjectName(editName);
    edit->setReadOnly(true);
    // The range must be set before the value: a new QSpinBox ends at 99, so a stored 100 percent
    // would be cut to 99.
    box->setRange(minimum, maximum);
    box->setWrapping(false);
    box->setGroupSeparatorShown(false);
    box->setValue(field);
    box->setToolTip(hint);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance("0000") + 40);
    // The lambda keeps a reference to the field, not a copy, so the field must outlive the box.
    // The callers here pass members of FCopy, and the boxes are descendants of the same dialog.
    QObject::connect(box, &QSpinBox::valueChanged, parent, [&field](int v) { field = v; });
    return box;
}

QCheckBox* Check(QWidget* parent, const QString& text, const char* name, bool& field,
                 const QString& hint) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(field);
    box->setToolTip(hint);
    // As with the number boxes, the connection comes after the initial state is set and holds a
    // reference into the caller's data.
    QObject::connect(box, &QCheckBox::toggled, parent, [&field](bool on) { field = on; });
    return box;
}

// A colour box of the standard colours; a stored colour that is none of them
// is offered as one more entry.
QComboBox* ColorBox(QWidget* parent, const char* name, std::int32_t& field, const QString& hint) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setToolTip(hint);
    for (const auto& [bgr, colorName] : kStandardColors) {
        QPixmap swatch(16, 16);
        swatch.fill(QtColor(bgr));
        // The colour travels with the entry as item data, so the lookup and the write-back below
        // depend neither on the order of the table nor on the names.
        box->addItem(QIcon(swatch), colorName, bgr);
    }
    // findData gives -1 when the stored colour is not a standard one. For 0x123456 an extra entry
    // is then added with the name #563412, since name() prints red first; without it the box could
    // not show the user's present colour.
    int index = box->findData(field);
    if (index < 0) {
        QPixmap swatch(16, 16);
        swatch.fill(QtColor(field));
        box->addItem(QIcon(swatch), QString("Другой (%1)").arg(QtColor(field).name()), field);
        index = box->count() - 1;
    }
    // Selecting before connecting leaves the field untouched until the user picks another entry.
    box->setCurrentIndex(index);
    QObject::connect(box, &QComboBox::currentIndexChanged, parent,
                     [box, &field](int i) { field = box->itemData(i).toInt(); });
    return box;
}

}  // namespace

// The page builders read and bind FCopy, so they run in the body, after the copy has been
// initialised. The caller's preferences are not changed from here; the result is read through
// Edited().
TFormPreference::TFormPreference(QWidget* parent, const TPreference& preference, int startPage,
                                 QString programFolder, QString userFolder)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FCopy(preference),
      FProgramFolder(std::move(programFolder)),
      FUserFolder(std::move(userFolder)),
      FPages(new QTabWidget(this)) {
    setObjectName("FormPreference");
    setWindowTitle(tr("Vorda Settings"));
    FPages->setObjectName("PageControl");
    // The order of these calls fixes the page numbers that startPage and LastPage use: 0 is Common
    // and 4 is Notes. Inserting a page in the middle would shift what callers ask for.
    FPages->addTab(CommonTab(), tr("Common"));
    FPages->addTab(ListTab(), tr("List"));
    FPages->addTab(TextTab(), tr("Text"));
    FPages->addTab(BookmarksTab(), tr("Bookmarks"));
    FPages->addTab(NotesTab(), tr("Notes"));
    // A startPage outside the existing tabs, -1 included, falls back to the remembered page. With
    // five tabs, 2 opens Text, while 5 opens LastPage.
    FPages->setCurrentIndex(startPage >= 0 && startPage < FPages->count() ? startPage : LastPage);
    // Connected after the starting page is chosen, so a page requested by the caller does not
    // replace the one the user last switched to.
    connect(FPages, &QTabWidget::currentChanged, this, [](int page) { LastPage = page; });

    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName("btnOk");
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("btnCancel");
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName("btnHelp");
    // Accepting copies nothing: the controls have already written their values into FCopy, and the
    // dialog's result code alone tells the caller whether to use them.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { OpenHelp(FProgramFolder, kHelpPreferences); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addLayout(buttons);
    // The size is computed once the layout holds everything. It is at least 432 by 247 and grows
    // when longer captions or larger fonts need more; setFixedSize then freezes it.
    resize(std::max(432, sizeHint().width()), std::max(247, sizeHint().height()));
    setFixedSize(size());
}

// The page is created without a parent, like the other four; addTab in the constructor hands it to
// the tab widget, which then owns it.
QWidget* TFormPreference::CommonTab() {
    auto* page = new QWidget;
    page->setObjectName("tsCommon");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Title(page, "Общие установки программы", "lblCommonTitle"));
    auto* group = new QGroupBox(" Звук при ошибках ", page);
    group->setObjectName("rgCommonSound");
    // Both radio buttons have the group box as their parent, which is what makes them exclude each
    // other.
    auto* beep = new QRadioButton(tr("Beep"), group);
    auto* sound = new QRadioButton(tr("Standard Windows sound"), group);
    (FCopy.CommonWindowsSound ? sound : beep)->setChecked(true);
    // One connection covers both choices: picking the beep switches this button off, and its
    // toggled(false) clears the field.
    connect(sound, &QRadioButton::toggled, this,
            [this](bool on) { FCopy.CommonWindowsSound = on; });
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(beep);
    groupLayout->addWidget(sound);
    layout->addWidget(group);
    layout->addWidget(new QLabel("Короткий гудок или стандартный звук ошибки Windows", page));
    auto* autoExtended =
        new QCheckBox("Искать формы слова, если такого заголовка в словаре нет", page);
    autoExtended->setObjectName("cbCommonAutoExtendedSearch");
    autoExtended->setChecked(FCopy.CommonAutoExtendedSearch);
    connect(autoExtended, &QCheckBox::toggled, this,
            [this](bool on) { FCopy.CommonAutoExtendedSearch = on; });
    layout->addWidget(autoExtended);
    auto* betaCode = new QCheckBox("Ввод в Beta Code", page);
    betaCode->setObjectName("cbCommonBetaCodeInput");
    betaCode->setToolTip(
        "Греческие слова в строке поиска набираются в Beta Code: lo/gos, "
        "a)nh/r, *)aqhnai=os, tw=|");
    betaCode->setChecked(FCopy.CommonBetaCodeInput);
    connect(betaCode, &QCheckBox::toggled, this,
            [this](bool on) { FCopy.CommonBetaCodeInput = on; });
    layout->addWidget(betaCode);
    layout->addStretch(1);
    return page;
}

// Each number box binds one list setting together with its limits, so the ranges given here are
// the ones the user can reach: 8 to 24 points for the font, 10 to 99 for the word block, and 3 to
// 99 for the history and search lists.
QWidget* TFormPreference::ListTab() {
    auto* page = new QWidget;
    page->setObjectName("tsList");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Title(page, "Параметры списков", "lblListTitle"));
    auto* font = new QHBoxLayout;
    font->addWidget(new QLabel("Шрифт списков:", page));
    font->addWidget(Number(page, "udListFontSize", "edListFontSize", FCopy.ListFontSize, 8, 24,
                           "Размер шрифта для всех списков в пунктах"));
    font->addWidget(Check(page, tr("Bold"), "chbListFontBold", FCopy.ListFontBold,
                          "Выбор нормального или полужирного шрифта для всех списков"));
    font->addStretch(1);
    layout->addLayout(font);
    auto* group = new QGroupBox(" Размер списков ", page);
    auto* form = new QFormLayout(group);
    // The arrows of the three list sizes go up to 99.
    form->addRow("Слова:", Number(group, "udListWordsMaxCount", "edListWordsMaxCount",
                                  FCopy.ListWordsMaxCount, 10, 99,
                                  "Слова вносятся в список слов блоками указанной длины"));
    form->addRow("Переходы:",
                 Number(group, "udListGotoMaxCount", "edListGotoMaxCount", FCopy.ListGotoMaxCount,
                        3, 99, "Максимальная длина истории переходов"));
    form->addRow(
        "Поиск:",
        Number(group, "udListSearchMaxCount", "edListSearchMaxCount", FCopy.ListSearchMaxCount, 3,
               99, "Количество слов, которое может быть найдено за одну операцию поиска"));
    layout->addWidget(group);
    layout->addStretch(1);
    return page;
}

QWidget* TFormPreference::TextTab() {
    auto* page = new QWidget;
    page->setObjectName("tsText");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Title(page, "Настройки вида текста словарной статьи", "lblTextTitle"));
    auto* form = new QFormLayout;
    form->addRow("Размер шрифта:",
                 Number(page, "udTextFontSize", "edTextFontSize", FCopy.TextFontSize, 8, 24,
                        "Размер основного шрифта текста статьи в пунктах"));
    // The upper limit of 100 keeps the authors' names from being set larger than the main text.
    form->addRow("Масштаб шрифта авторов:",
                 Number(page, "udTextAuthorSizePercent", "edTextAutorSizePercent",
                        FCopy.TextAuthorSizePercent, 50, 100,
                        "Масштаб шрифта имен древних авторов в процентах к основному тексту"));
    // The three colour boxes each write a 0x00BBGGRR value straight into its own field, in the
    // same form as the standard table.
    form->addRow("Цвет имен авторов:", ColorBox(page, "cbTextAuthorColor", FCopy.TextAuthorColor,
                                                "Цвет, которым выделяются имена древних авторов"));
    form->addRow("Цвет сокращений:", ColorBox(page, "cbTextSignColor", FCopy.TextSignColor,
                                              "Цвет, которым выделяются условные обозначения"));
    form->addRow("Цвет перечислений:",
                 ColorBox(page, "cbTextEnumColor", FCopy.TextEnumColor,
                          "Цвет, которым выделяются порядковые номера значений словарной статьи"));
    layout->addLayout(form);
    layout->addStretch(1);
    return page;
}

QWidget* TFormPreference::BookmarksTab() {
    auto* page = new QWidget;
    page->setObjectName("tsBookmarks");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Title(page, "Информация по закладкам", "lblBookmarksTitle"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Текущий файл закладок:", page));
    // The name is a plain label because this page does not change the file; the tooltip sends the
    // user to the menu commands that do.
    auto* name = new QLabel(QString::fromStdString(FCopy.CommonBookmarksFileName), page);
    name->setObjectName("stCommonBookmarksFileName");
    name->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The hint names the commands as the window's menu shows them.
    const auto command = [](const char* caption, const char* comment = nullptr) {
        return QCoreApplication::translate("TFormVorda", caption, comment)
            .remove('&')
            .remove("...");
    };
    name->setToolTip(
        QString("Файл закладок. Для изменения этого файла используйте команды %1 > %2 или %3")
            .arg(command("&Bookmarks", "top menu"), command("&Save..."), command("&Load...")));
    row->addWidget(name, 1);
    layout->addLayout(row);
    auto* autoSave = new QHBoxLayout;
    autoSave->addWidget(Check(page, tr("AutoLoad"), "chbCommonBookmarksAutoSave",
                              FCopy.CommonAutoLoadSave,
                              "Загружать ли закладки при запуске и сохранять их при закрытии "
                              "словаря?"));
    autoSave->addWidget(new QLabel("Автоматически открывать и сохранять закладки", page));
    autoSave->addStretch(1);
    layout->addLayout(autoSave);
    layout->addStretch(1);
    return page;
}

QWidget* TFormPreference::NotesTab() {
    auto* page = new QWidget;
    page->setObjectName("tsNotes");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Title(page, "Информация по заметкам", "lblNoteTitle"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Текущий файл заметок:", page));
    auto* edit = new QLineEdit(QString::fromStdString(FCopy.CurrentNoteFile), page);
    edit->setObjectName("edNoteFileName");
    // The copy receives the result of BareFileName while the field keeps the text as typed.
    // textChanged also fires for setText, and ChooseNoteFile relies on this to get its choice
    // stored.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        FCopy.CurrentNoteFile = BareFileName(text.toStdString());
    });
    row->addWidget(edit, 1);
    auto* choose = new QPushButton("…", page);
    choose->setObjectName("btnNoteFileName");
    choose->setToolTip("Выбор текущего файла заметок");
    connect(choose, &QPushButton::clicked, this, &TFormPreference::ChooseNoteFile);
    row->addWidget(choose);
    layout->addLayout(row);
    layout->addStretch(1);
    return page;
}

// Lets the user pick or name a notes file and puts the result into the line edit of the Notes
// page, not into FCopy; the edit's textChanged handler does the storing. The file itself is
// neither opened nor created here.
void TFormPreference::ChooseNoteFile() {
    QFileDialog dialog(this, QString(), FUserFolder, tr("Notes files (*.not)"));
    dialog.setObjectName("dlgNoteFileName");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a new notes file may be named
    // A name typed without an extension gets this one, so "greek" comes back as "greek.not".
    dialog.setDefaultSuffix("not");
    // The edit is found by the object name given in NotesTab; if the two strings differ, the
    // result is null and the next line dereferences it.
    auto* edit = findChild<QLineEdit*>("edNoteFileName");
    dialog.selectFile(edit->text());
    // Cancelling returns before the edit is touched, so the earlier file name stays in force.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    edit->setText(
        QString::fromStdString(BareFileName(dialog.selectedFiles().first().toStdString())));
}
