#include "dictionary/ui/VordaActionTable.h"

#include <QAction>
#include <QWidget>

const std::vector<TActionRow>& VordaActionTable() {
    static const std::vector<TActionRow> rows = {
        {"actVordaPreference", "Vorda", "&Settings...", "F9",
         "Параметры программы|Предпочтительные параметры и настройки программы"},
        {"actVordaWord", "Vorda", "Go to &Word", "",
         "Переход в Word|Переход к окну редактора Microsoft Word, если он уже запущен"},
        {"actVordaExit", "Vorda", "&Exit", "", "Выход|Завершение работы Vorda"},
        {"actSearchExtended", "Search", "&Extended", "F5",
         "Расширенный поиск|Поиск греческого слова с учетом морфологии и грамматики"},
        {"actSearchText", "Search", "&Search", "Ctrl+F",
         "Полнотекстовый поиск|Поиск русского или греческого слова по всему словарю"},
        {"actSearchTextContinue", "Search", "&Next", "F3",
         "Продолжение|Продолжение поиска русского или греческого слова в оставшейся части "
         "словаря"},
        {"actSearchGreek", "Search", "&Greek", "Ctrl+G",
         "Греческий|Подготовка для ввода греческого слова"},
        {"actSearchRussian", "Search", "&Russian", "Ctrl+R",
         "Русский|Подготовка для ввода русского слова"},
        {"actSearchSelectAll", "Search", "Select &All", "Ctrl+A",
         "Выделить все|Выделение всего текста статьи"},
        {"actSearchCopy", "Search", "&Copy", "Ctrl+C",
         "Копировать|Копирование выделенный текст статьи в буфер обмена"},
        {"actSearchPaste", "Search", "&Paste", "Ctrl+V",
         "Вставить|Вставка содержимого буфера обмена в строку поиска"},
        {"actBookmarkAdd", "Bookmark", "Add &Bookmark", "Ins",
         "Добавить закладку|Добавление текущей статьи в список закладок"},
        {"actBookmarkRemove", "Bookmark", "&Delete", "F8",
         "Удалить|Удаление текущей закладки из списка закладок"},
        {"actBookmarkRemoveAll", "Bookmark", "Delete &All", "",
         "Удалить все|Удаление всех закладок из списка"},
        {"actBookmarkLoad", "Bookmark", "&Load...", "", "Открыть|Открытие файла закладок"},
        {"actBookmarkSave", "Bookmark", "&Save...", "",
         "Сохранить|Сохранение файла закладок с новым именем"},
        {"actNoteAdd", "Note", "Add &Note...", "",
         "Добавить заметку|Добавление заметки к текущей статье"},
        {"actNoteEdit", "Note", "&Edit...", "",
         "Редактировать заметку|Редактирование текущей заметки"},
        {"actNoteCopy", "Note", "&Copy", "",
         "Копировать|Копирование выделенного фрагмента в буфер обмена Windows"},
        {"actViewCharTable", "View", "Greek &Table", "F2",
         "Таблица греческих букв|Таблица для ввода греческого слова"},
        {"actViewArticleEnum", "View", "&Meanings", "F4",
         "Вид статьи|Отображение списка значений словарной статьи"},
        {"actHelpContent", "Help", "&Contents", "F1", "Содержание|Содержание справки по Vorda"},
        {"actHelpAbout", "Help", "&About...", "", "О программе|Информация о программе и ее версии"},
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

QAction* MakeAction(QWidget& owner, const char* name, const char* caption, const char* shortcut,
                    const char* hint) {
    auto* action = new QAction(caption, &owner);
    action->setObjectName(name);
    if (*shortcut) action->setShortcut(QKeySequence(shortcut));
    action->setShortcutContext(Qt::WindowShortcut);
    const QString text = QString::fromUtf8(hint);
    action->setToolTip(text.section('|', 0, 0));
    action->setStatusTip(text.section('|', 1));
    owner.addAction(action);
    return action;
}
