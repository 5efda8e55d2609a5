/*
 * Holds the dictionary window's commands as plain data and turns such data into live Qt actions.
 * VordaActionTable hands out the rows; MakeAction takes the strings of one command and makes an
 * action that its window owns. The two share no state, only the form of the strings: an empty
 * shortcut means none, and a hint is UTF-8 with "|" between its parts. Captions are translated
 * when the action is made, hints are shown as written.
 */
#include "dictionary/ui/VordaActionTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

// The rows are built on the first call and stay unchanged until the program ends, so callers may
// keep the reference.
const std::vector<TActionRow>& VordaActionTable() {
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools; the lookup comes later, in
    // MakeAction. The context here must therefore equal the owner's class name, or the caption
    // stays in English. "&Copy" occurs twice in one context and so shares one translation. Only
    // its Search row has Ctrl+C, since Qt triggers neither of two enabled actions that share a key
    // in one window.
    static const std::vector<TActionRow> rows = {
        {"actVordaPreference", "Vorda", QT_TRANSLATE_NOOP("TFormVorda", "&Settings..."), "F9",
         "Параметры программы|Предпочтительные параметры и настройки программы"},
        {"actVordaWord", "Vorda", QT_TRANSLATE_NOOP("TFormVorda", "Go to &Word"), "",
         "Переход в Word|Переход к окну редактора Microsoft Word, если он уже запущен"},
        {"actVordaExit", "Vorda", QT_TRANSLATE_NOOP("TFormVorda", "&Exit"), "",
         "Выход|Завершение работы Vorda"},
        {"actSearchExtended", "Search", QT_TRANSLATE_NOOP("TFormVorda", "&Extended"), "F5",
         "Расширенный поиск|Поиск греческого слова с учетом морфологии и грамматики"},
        {"actSearchText", "Search", QT_TRANSLATE_NOOP("TFormVorda", "&Search"), "Ctrl+F",
         "Полнотекстовый поиск|Поиск русского или греческого слова по всему словарю"},
        {"actSearchTextContinue", "Search", QT_TRANSLATE_NOOP("TFormVorda", "&Next"), "F3",
         "Продолжение|Продолжение поиска русского или греческого слова в оставшейся части "
         "словаря"},
        {"actSearchGreek", "Search", QT_TRANSLATE_NOOP("TFormVorda", "&Greek"), "Ctrl+G",
         "Греческий|Подготовка для ввода греческого слова"},
        {"actSearchRussian", "Search", QT_TRANSLATE_NOOP("TFormVorda", "&Russian"), "Ctrl+R",
         "Русский|Подготовка для ввода русского слова"},
        {"actSearchSelectAll", "Search", QT_TRANSLATE_NOOP("TFormVorda", "Select &All"), "Ctrl+A",
         "Выделить все|Выделение всего текста статьи"},
        {"actSearchCopy", "Search", QT_TRANSLATE_NOOP("TFormVorda", "&Copy"), "Ctrl+C",
         "Копировать|Копирование выделенный текст статьи в буфер обмена"},
        {"actSearchPaste", "Search", QT_TRANSLATE_NOOP("TFormVorda", "&Paste"), "Ctrl+V",
         "Вставить|Вставка содержимого буфера обмена в строку поиска"},
        {"actBookmarkAdd", "Bookmark", QT_TRANSLATE_NOOP("TFormVorda", "Add &Bookmark"), "Ins",
         "Добавить закладку|Добавление текущей статьи в список закладок"},
        {"actBookmarkRemove", "Bookmark", QT_TRANSLATE_NOOP("TFormVorda", "&Delete"), "F8",
         "Удалить|Удаление текущей закладки из списка закладок"},
        {"actBookmarkRemoveAll", "Bookmark", QT_TRANSLATE_NOOP("TFormVorda", "Delete &All"), "",
         "Удалить все|Удаление всех закладок из списка"},
        {"actBookmarkLoad", "Bookmark", QT_TRANSLATE_NOOP("TFormVorda", "&Load..."), "",
         "Открыть|Открытие файла закладок"},
        {"actBookmarkSave", "Bookmark", QT_TRANSLATE_NOOP("TFormVorda", "&Save..."), "",
         "Сохранить|Сохранение файла закладок с новым именем"},
        {"actNoteAdd", "Note", QT_TRANSLATE_NOOP("TFormVorda", "Add &Note..."), "",
         "Добавить заметку|Добавление заметки к текущей статье"},
        {"actNoteEdit", "Note", QT_TRANSLATE_NOOP("TFormVorda", "&Edit..."), "",
         "Редактировать заметку|Редактирование текущей заметки"},
        {"actNoteCopy", "Note", QT_TRANSLATE_NOOP("TFormVorda", "&Copy"), "",
         "Копировать|Копирование выделенного фрагмента в буфер обмена Windows"},
        {"actViewCharTable", "View", QT_TRANSLATE_NOOP("TFormVorda", "Greek &Table"), "F2",
         "Таблица греческих букв|Таблица для ввода греческого слова"},
        {"actViewArticleEnum", "View", QT_TRANSLATE_NOOP("TFormVorda", "&Meanings"), "F4",
         "Вид статьи|Отображение списка значений словарной статьи"},
        {"actHelpContent", "Help", QT_TRANSLATE_NOOP("TFormVorda", "&Contents"), "F1",
         "Содержание|Содержание справки по Vorda"},
        {"actHelpAbout", "Help", QT_TRANSLATE_NOOP("TFormVorda", "&About..."), "",
         "О программе|Информация о программе и ее версии"},
        {"actHelpVorda", "Help", "Vorda.rtf", "",
         "Файл Vorda.rtf|Краткое описание возможностей программы Vorda"},
        {"actHelpReadme", "Help", "Readme.rtf", "", "Файл Readme.rtf|Сведения о установке словаря"},
        {"actHelpWhatsnew", "Help", "Whatsnew.rtf", "",
         "Файл Whatsnew.rtf|История версий программы"},
        {"actHelpLetterport", "Help", "Letterport.rtf", "",
         "Файл Letterport.rtf|Список импортируемых греческих шрифтов"},
        {"actHelpExtend", "Help", "Extend.rtf", "",
         "Файл Extend.rtf|Признаки, используемые в расширенном поиске"},
        {"actHelpTroubleshooting", "Help", "Troubleshooting.rtf", "",
         "Файл Troubleshooting.rtf|Устранение неполадок"},
    };
    return rows;
}

// The action is deleted with `owner`, so the pointer must not be kept longer. The context is the
// run-time class: a subclass with its own Q_OBJECT would look captions up under its own name.
QAction* MakeAction(QWidget& owner, const char* name, const char* caption, const char* shortcut,
                    const char* hint) {
    // The tables mark their captions for the context of the window that owns
    // the commands.
    auto* action =
        new QAction(QCoreApplication::translate(owner.metaObject()->className(), caption), &owner);
    action->setObjectName(name);
    // Reads the first character, so `shortcut` may be empty but not null.
    if (*shortcut) action->setShortcut(QKeySequence(shortcut));
    action->setShortcutContext(Qt::WindowShortcut);
    const QString text = QString::fromUtf8(hint);
    // "Выход|Завершение работы Vorda" gives the tooltip "Выход" and the status text "Завершение
    // работы Vorda". Without a "|" the whole hint becomes the tooltip and the status text is
    // empty.
    action->setToolTip(text.section('|', 0, 0));
    action->setStatusTip(text.section('|', 1));
    // Having `owner` as parent does not activate the shortcut; the action must also be added to a
    // widget, here the window itself.
    owner.addAction(action);
    return action;
}
