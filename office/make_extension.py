#!/usr/bin/python3
"""Builds Tarvel.oxt, the LibreOffice extension of the suite, from the
readable sources beside this script:
- the Basic modules Marks (Marks.bas: the Church-Slavonic marks and the
  Typikon signs, with a help text made from shortcuts.tsv) and Vorda
  (Vorda.bas: Writer asks the dictionary), as an application library, so
  that the commands work in every Writer document, new or reopened, and no
  document carries macros;
- a menu «Церковнославянский» and a toolbar in Writer with every command,
  and «Найти в словаре Vorda» in the context menu of Writer's text;
- the keyboard shortcuts of shortcuts.tsv and of the Vorda commands, also
  under a Cyrillic keyboard layout alone (Keys.bas, cyrillic_keys.tsv);
- the local pipe on which Writer waits for the dictionary's bridge.
The output is the same bytes at every run.

    make_extension.py OUTPUT.oxt
    make_extension.py --unpacked FOLDER     the same parts in a folder
"""

import os
import sys
import zipfile
from xml.sax.saxutils import escape, quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
STAMP = (2026, 12, 14, 0, 0, 0)  # every part's date, so that the bytes never change
# Not "Tarvel", the name of the library that older copies of the template
# carried: a document's library would hide an application library of the
# same name.
LIBRARY = "TarvelMarks"
MODULE = "Marks"
WRITER = "com.sun.star.text.TextDocument"


def read(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as source:
        return source.read()


def shortcuts():
    """(keys, macro, what) of each line of shortcuts.tsv."""
    rows = []
    for line in read("shortcuts.tsv").splitlines():
        if line.strip() and not line.startswith("#"):
            keys, macro, what = line.split("\t")
            rows.append((keys, macro, what))
    return rows


# The extension's own commands beside the marks: Writer asks the
# dictionary Vorda (module Vorda.bas).
VORDA_MODULE = "Vorda"
# The shortcuts under a Cyrillic layout alone (Keys.bas and its tables).
KEYS_MODULE = "Keys"
# What every Writer view is given (Views.bas).
VIEWS_MODULE = "Views"
VORDA_COMMANDS = [
    ("Ctrl+Alt+L", "LookUpInVorda", "найти в словаре Vorda слово у курсора или выделенное"),
    ("Ctrl+Alt+Shift+L", "PasteVordaArticle", "вставить статью, открытую в словаре Vorda"),
]


def commands():
    """(keys, module, macro, what) of every command the extension offers."""
    return ([(keys, MODULE, macro, what) for keys, macro, what in shortcuts()]
            + [(keys, VORDA_MODULE, macro, what) for keys, macro, what in VORDA_COMMANDS])


def command_url(macro, module=MODULE):
    return "vnd.sun.star.script:%s.%s.%s?language=Basic&location=application" % (
        LIBRARY, module, macro)


def basic_string(text):
    return '"' + text.replace('"', '""') + '"'


# The help's lines above the table of shortcuts.
HELP_INTRODUCTION = [
    "Ввод церковнославянского текста шрифтом Tarvel.",
    "Стили абзаца шаблона Tarvel (Файл ▸ Создать ▸ Шаблоны): «Церковнославянский текст»,"
    " «Заголовок службы»;",
    "стиль символов «Киноварь» — красный, для рубрик и знаков Типикона.",
    "Церковнославянская раскладка клавиатуры ru(chu): setxkbmap -layout ru -variant chu"
    " -option lv3:ralt_switch (третий ряд знаков — с правым Alt: ҂, ꙾, титла-буквы),",
    "или в настройках клавиатуры рабочего стола, если они её предлагают."
    " Сочетания клавиш действуют при любой раскладке.",
    "Ctrl+Alt+1 … 6 в Writer вставляют знаки Типикона вместо того, чтобы открывать"
    " вкладки боковой панели (Свойства, Стили, Галерея, Навигатор, Страница,"
    " Инспектор стилей); они остаются в меню Вид ▸ Боковая панель.",
    "",
]


def help_lines():
    """The help that ShowHelp shows: what the commands are for, and every
    shortcut with what it does."""
    return HELP_INTRODUCTION + ["%s — %s" % (keys, what) for keys, _, _, what in commands()]


def marks_source():
    """Marks.bas with the function HelpText, which the macro ShowHelp shows."""
    help_text = ["", "REM The help text, made from the table of shortcuts.",
                 "Function HelpText() As String", "\tDim Text As String"]
    for line in help_lines():
        help_text.append("\tText = Text & %s & Chr(10)" % basic_string(line))
    help_text += ["\tHelpText = Text", "End Function", ""]
    return read("Marks.bas").rstrip("\n") + "\n" + "\n".join(help_text)


def cyrillic_keys():
    """(letter, Latin key) of cyrillic_keys.tsv, a letter once: the first
    key that types it."""
    pairs, seen = [], set()
    for line in read("cyrillic_keys.tsv").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        key, *layouts = line.split("\t")
        for letters in layouts:
            for letter in letters.split():
                if letter != "-" and letter not in seen:
                    seen.add(letter)
                    pairs.append((letter, key))
    return pairs


def keys_source():
    """Keys.bas with the functions LatinKey (a letter's key) and
    ShortcutCommand (a shortcut's command URL), made from the tables."""
    lines = ["", "REM The Latin key a letter of a Russian layout is on; empty for none.",
             "Function LatinKey(Letter As String) As String", "\tSelect Case Letter"]
    for letter, key in cyrillic_keys():
        lines.append("\tCase %s : LatinKey = %s" % (basic_string(letter), basic_string(key)))
    lines += ["\tCase Else : LatinKey = \"\"", "\tEnd Select", "End Function", "",
              "REM The command of a shortcut written as the table writes it; empty for none.",
              "Function ShortcutCommand(Keys As String) As String", "\tSelect Case Keys"]
    for keys, module, macro, _ in commands():
        lines.append("\tCase %s : ShortcutCommand = %s"
                     % (basic_string(keys), basic_string(command_url(macro, module))))
    lines += ["\tCase Else : ShortcutCommand = \"\"", "\tEnd Select", "End Function", ""]
    return read("Keys.bas").rstrip("\n") + "\n" + "\n".join(lines)


def module_xml(name, code):
    """The Basic module `name` holding `code`."""
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN"'
        ' "module.dtd">\n'
        '<script:module xmlns:script="http://openoffice.org/2000/script" script:name="%s"'
        ' script:language="StarBasic" script:moduleType="normal">%s</script:module>\n'
        % (name, escape(code))
    )


def library_xml():
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<!DOCTYPE library:library PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN"'
        ' "library.dtd">\n'
        '<library:library xmlns:library="http://openoffice.org/2000/library"'
        ' library:name="%s" library:readonly="false" library:passwordprotected="false">\n'
        % LIBRARY
        + "".join(' <library:element library:name="%s"/>\n' % module
                  for module in (MODULE, VORDA_MODULE, KEYS_MODULE, VIEWS_MODULE))
        + "</library:library>\n"
    )


def dialogs_xml():
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<!DOCTYPE library:library PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN"'
        ' "library.dtd">\n'
        '<library:library xmlns:library="http://openoffice.org/2000/library"'
        ' library:name="%s" library:readonly="false" library:passwordprotected="false"/>\n'
        % LIBRARY
    )


def prop(name, value, kind="xs:string", localized=False):
    lang = ' xml:lang="en-US"' if localized else ""
    return ('<prop oor:name=%s oor:type=%s><value%s>%s</value></prop>'
            % (quoteattr(name), quoteattr(kind), lang, escape(value)))


def button_label(what):
    """A toolbar button's text: what the command does, up to its first
    comma or parenthesis ("титло (U+0483)" is "титло")."""
    for stop in (",", " ("):
        what = what.split(stop)[0]
    return what


def addons_xcu():
    """The menu «Церковнославянский» and the toolbar, in Writer only."""
    items = []
    for n, (keys, module, macro, what) in enumerate(commands()):
        title = "%s\t%s" % (what[:1].upper() + what[1:], keys)
        items.append(
            '<node oor:name="m%02d" oor:op="replace">%s%s%s%s</node>'
            % (n, prop("URL", command_url(macro, module)), prop("Title", title, localized=True),
               prop("Target", "_self"), prop("Context", WRITER)))
    tools = []
    for n, (keys, module, macro, what) in enumerate(commands()):
        tools.append(
            '<node oor:name="t%02d" oor:op="replace">%s%s%s%s</node>'
            % (n, prop("URL", command_url(macro, module)),
               prop("Title", button_label(what), localized=True),
               prop("Target", "_self"), prop("Context", WRITER)))
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<oor:component-data xmlns:oor="http://openoffice.org/2001/registry"'
        ' xmlns:xs="http://www.w3.org/2001/XMLSchema" oor:name="Addons"'
        ' oor:package="org.openoffice.Office">\n'
        '<node oor:name="AddonUI">\n'
        '<node oor:name="OfficeMenuBar">\n'
        '<node oor:name="org.quell.tarvel.menu" oor:op="replace">'
        + prop("Title", "Церковнославянский", localized=True)
        + prop("Context", WRITER)
        + '<node oor:name="Submenu">\n' + "\n".join(items) + "\n</node></node>\n"
        "</node>\n"
        '<node oor:name="OfficeToolBar">\n'
        '<node oor:name="%s" oor:op="replace">\n' % TOOLBAR
        + "\n".join(tools) + "\n</node>\n</node>\n"
        "</node>\n</oor:component-data>\n"
    )


def accelerator_key(keys):
    """LibreOffice's name of a shortcut: Ctrl+Alt+Shift+D is D_SHIFT_MOD1_MOD2."""
    parts = keys.split("+")
    name = parts[-1].upper()
    if "Shift" in parts:
        name += "_SHIFT"
    if "Ctrl" in parts:
        name += "_MOD1"
    if "Alt" in parts:
        name += "_MOD2"
    return name


def accelerators_xcu():
    """The shortcuts of Writer's documents."""
    keys = []
    for shortcut, module, macro, _ in commands():
        keys.append(
            '<node oor:name=%s oor:op="replace">%s</node>'
            % (quoteattr(accelerator_key(shortcut)),
               prop("Command", command_url(macro, module), localized=True)))
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<oor:component-data xmlns:oor="http://openoffice.org/2001/registry"'
        ' xmlns:xs="http://www.w3.org/2001/XMLSchema" oor:name="Accelerators"'
        ' oor:package="org.openoffice.Office">\n'
        '<node oor:name="PrimaryKeys"><node oor:name="Modules">'
        '<node oor:name=%s>\n' % quoteattr(WRITER)
        + "\n".join(keys) + "\n</node></node></node>\n</oor:component-data>\n"
    )


# The local pipe of the user on which Writer waits for the dictionary's
# bridge (LibreOffice keeps it as /tmp/OSL_PIPE_<uid>_quell-writer, the
# user's alone); nothing listens on the network.
BRIDGE_PIPE = "quell-writer"


def setup_xcu():
    """Writer takes connections on the bridge's pipe from its start."""
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<oor:component-data xmlns:oor="http://openoffice.org/2001/registry"'
        ' xmlns:xs="http://www.w3.org/2001/XMLSchema" oor:name="Setup"'
        ' oor:package="org.openoffice">\n'
        '<node oor:name="Office">%s</node>\n</oor:component-data>\n'
        % prop("ooSetupConnectionURL",
               "pipe,name=%s;urp;StarOffice.ComponentContext" % BRIDGE_PIPE)
    )


TOOLBAR = "org.quell.tarvel.toolbar"


def window_state_xcu():
    """The toolbar's name, and its place: docked under Writer's own."""
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<oor:component-data xmlns:oor="http://openoffice.org/2001/registry"'
        ' xmlns:xs="http://www.w3.org/2001/XMLSchema" oor:name="WriterWindowState"'
        ' oor:package="org.openoffice.Office.UI">\n'
        '<node oor:name="UIElements"><node oor:name="States">'
        '<node oor:name="private:resource/toolbar/addon_%s" oor:op="replace">%s%s%s%s%s</node>'
        '</node></node>\n</oor:component-data>\n'
        % (TOOLBAR, prop("UIName", "Церковнославянский", localized=True),
           prop("Docked", "true", "xs:boolean"), prop("DockingArea", "0", "xs:int"),
           prop("DockPos", "0,2"), prop("Visible", "true", "xs:boolean"))
    )


# Run for every new view of a document: it gives a Writer view the lookup
# in its context menu and the shortcuts under a Cyrillic layout.
VIEW_MACRO = "AttachToView"


def events_xcu():
    """The application's event OnViewCreated runs VIEW_MACRO."""
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<oor:component-data xmlns:oor="http://openoffice.org/2001/registry"'
        ' xmlns:xs="http://www.w3.org/2001/XMLSchema" oor:name="Events"'
        ' oor:package="org.openoffice.Office">\n'
        '<node oor:name="ApplicationEvents"><node oor:name="Bindings">'
        '<node oor:name="OnViewCreated" oor:op="replace">%s</node>'
        '</node></node>\n</oor:component-data>\n'
        % prop("BindingURL", command_url(VIEW_MACRO, VIEWS_MODULE))
    )


def manifest_xml():
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<manifest:manifest xmlns:manifest="http://openoffice.org/2001/manifest">\n'
        ' <manifest:file-entry manifest:full-path="%s/"'
        ' manifest:media-type="application/vnd.sun.star.basic-library"/>\n'
        ' <manifest:file-entry manifest:full-path="Addons.xcu"'
        ' manifest:media-type="application/vnd.sun.star.configuration-data"/>\n'
        ' <manifest:file-entry manifest:full-path="Accelerators.xcu"'
        ' manifest:media-type="application/vnd.sun.star.configuration-data"/>\n'
        ' <manifest:file-entry manifest:full-path="Setup.xcu"'
        ' manifest:media-type="application/vnd.sun.star.configuration-data"/>\n'
        ' <manifest:file-entry manifest:full-path="Events.xcu"'
        ' manifest:media-type="application/vnd.sun.star.configuration-data"/>\n'
        ' <manifest:file-entry manifest:full-path="WriterWindowState.xcu"'
        ' manifest:media-type="application/vnd.sun.star.configuration-data"/>\n'
        "</manifest:manifest>\n" % LIBRARY
    )


def parts():
    """(path in the package, text) of every part."""
    return [
        ("META-INF/manifest.xml", manifest_xml()),
        ("description.xml", read("description.xml")),
        ("Addons.xcu", addons_xcu()),
        ("Accelerators.xcu", accelerators_xcu()),
        ("Setup.xcu", setup_xcu()),
        ("Events.xcu", events_xcu()),
        ("WriterWindowState.xcu", window_state_xcu()),
        ("%s/script.xlb" % LIBRARY, library_xml()),
        ("%s/dialog.xlb" % LIBRARY, dialogs_xml()),
        ("%s/%s.xba" % (LIBRARY, MODULE), module_xml(MODULE, marks_source())),
        ("%s/%s.xba" % (LIBRARY, VORDA_MODULE), module_xml(VORDA_MODULE, read("Vorda.bas"))),
        ("%s/%s.xba" % (LIBRARY, KEYS_MODULE), module_xml(KEYS_MODULE, keys_source())),
        ("%s/%s.xba" % (LIBRARY, VIEWS_MODULE), module_xml(VIEWS_MODULE, read("Views.bas"))),
        ("vorda-lookup.sh", read("vorda-lookup.sh")),
    ]


def write(path):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in parts():
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            # Scripts keep their x bit, as Writer's folder of the extension does.
            info.external_attr = (0o755 if name.endswith(".sh") else 0o644) << 16
            package.writestr(info, text.encode("utf-8"))


def write_folder(path):
    """The extension unpacked into the folder `path`, as LibreOffice takes
    an extension that comes with the system (its share/extensions)."""
    for name, text in parts():
        target = os.path.join(path, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as part:
            part.write(text)
        os.chmod(target, 0o755 if name.endswith(".sh") else 0o644)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--unpacked":
        write_folder(sys.argv[2])
    elif len(sys.argv) == 2:
        write(sys.argv[1])
    else:
        sys.exit(__doc__)
