<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>frmAbout</name>
    <message>
        <source>E-mail: </source>
        <translation>Эл. почта: </translation>
    </message>
    <message>
        <source>WWW: </source>
        <translation>Сайт: </translation>
    </message>
</context>
<context>
    <name>frmNestrel</name>
    <message>
        <source>Rich Text Format (*.RTF)</source>
        <translation>Документ RTF (*.RTF)</translation>
    </message>
    <message>
        <source>Text Document (*.TXT)</source>
        <translation>Текстовый документ (*.TXT)</translation>
    </message>
</context>
</TS>
