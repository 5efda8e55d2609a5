<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>TBookmarksPanel</name>
    <message>
        <source>Bookmarks (*.bmr)</source>
        <translation>Закладки (*.bmr)</translation>
    </message>
</context>
<context>
    <name>TDialogAbout</name>
    <message>
        <source>About Vorda</source>
        <translation>О программе Vorda</translation>
    </message>
    <message>
        <source>Mail:</source>
        <translation>Почта:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TDlgBox</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TDlgListSigns</name>
    <message>
        <source>Vorda Insert</source>
        <translation>Vorda: вставка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Пояснение</translation>
    </message>
</context>
<context>
    <name>TDlgTextSearch</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Vorda Search</source>
        <translation>Vorda: поиск</translation>
    </message>
</context>
<context>
    <name>TFormCharTable</name>
    <message>
        <source>Greek table</source>
        <translation>Греческая таблица</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>TFormPreference</name>
    <message>
        <source>Vorda Settings</source>
        <translation>Параметры Vorda</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Гудок</translation>
    </message>
    <message>
        <source>Standard Windows sound</source>
        <translation>Стандартный звук Windows</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>AutoLoad</source>
        <translation>Автозагрузка</translation>
    </message>
    <message>
        <source>Notes files (*.not)</source>
        <translation>Файлы заметок (*.not)</translation>
    </message>
</context>
<context>
    <name>TFormSpecialCharTable</name>
    <message>
        <source>Special symbols</source>
        <translation>Специальные символы</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>TFormUserEditor</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Delete note</source>
        <translation>&amp;Удалить заметку</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить в&amp;се</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>&amp;Автор</translation>
    </message>
    <message>
        <source>&amp;Russian designation</source>
        <translation>&amp;Русское обозначение</translation>
    </message>
    <message>
        <source>&amp;Latin designation</source>
        <translation>&amp;Латинское обозначение</translation>
    </message>
    <message>
        <source>&amp;Separator</source>
        <translation>Ра&amp;зделитель значений</translation>
    </message>
    <message>
        <source>&amp;Hebrew</source>
        <translation>&amp;Хебраика и значки</translation>
    </message>
    <message>
        <source>&amp;Greek</source>
        <translation>&amp;Греческий текст</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Русский</translation>
    </message>
    <message>
        <source>&amp;Latin</source>
        <translation>&amp;Латинский</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Полужирный</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Vorda Editor - %1</source>
        <translation>Редактор Vorda - %1</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Заметка</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Вставка</translation>
    </message>
    <message>
        <source>Symbol …   (Alt+0133)</source>
        <translation>Символ …   (Alt+0133)</translation>
    </message>
    <message>
        <source>Symbol «   (Alt+0171)</source>
        <translation>Символ «   (Alt+0171)</translation>
    </message>
    <message>
        <source>Symbol »   (Alt+0187)</source>
        <translation>Символ »   (Alt+0187)</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Формат</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
</context>
<context>
    <name>TFormVorda</name>
    <message>
        <source>&amp;Vorda</source>
        <comment>top menu</comment>
        <translation>&amp;Vorda</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <comment>top menu</comment>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <comment>top menu</comment>
        <translation>&amp;Закладки</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <comment>top menu</comment>
        <translation>За&amp;метки</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <comment>top menu</comment>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <comment>top menu</comment>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основная</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>Go to &amp;Word</source>
        <translation>Перейти &amp;в Word</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>&amp;Расширенный поиск</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>&amp;Greek</source>
        <translation>&amp;Греческий</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>Р&amp;усский</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить в&amp;се</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Add &amp;Bookmark</source>
        <translation>Добавить &amp;закладку</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>Удалить &amp;все</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить как...</translation>
    </message>
    <message>
        <source>Add &amp;Note...</source>
        <translation>Добавить за&amp;метку...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Редактировать...</translation>
    </message>
    <message>
        <source>Greek &amp;Table</source>
        <translation>&amp;Таблица греческих букв</translation>
    </message>
    <message>
        <source>&amp;Meanings</source>
        <translation>&amp;Значения списком</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Dictionaries</source>
        <comment>top menu</comment>
        <translation>&amp;Словари</translation>
    </message>
    <message>
        <source>&amp;Add Dictionary…</source>
        <translation>&amp;Добавить словарь…</translation>
    </message>
    <message>
        <source>Add Dictionary</source>
        <translation>Добавить словарь</translation>
    </message>
    <message>
        <source>Dictionaries (*.dsl *.dz *.ifo *.index *.xml *.xdxf);;All files (*)</source>
        <translation>Словари (*.dsl *.dz *.ifo *.index *.xml *.xdxf);;Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;Found on This System</source>
        <translation>&amp;Найденные в системе</translation>
    </message>
</context>
<context>
    <name>TNoteHeader</name>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
</context>
</TS>
