#!/usr/bin/python3
"""Builds Tarvel.oxt, the LibreOffice extension of Setup, from readable
sources:
- the template's Basic module Marks (Marks.bas with its help text) and the
  module Vorda beside this script (Vorda.bas: Writer asks the dictionary),
  as an application library, so that the commands work in every Writer
  document, new or reopened, and no document carries macros;
- a menu «Церковнославянский» and a toolbar in Writer with every command;
- the keyboard shortcuts of shortcuts.tsv and of the Vorda commands;
- the local pipe on which Writer waits for the dictionary's bridge.
The output is the same bytes at every run.

    make_extension.py OUTPUT.oxt
"""

import os
import sys
import zipfile
from xml.sax.saxutils import escape, quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "template"))
import make_template  # noqa: E402  (the template's sources are the extension's)

STAMP = make_template.STAMP
LIBRARY = "TarvelMarks"  # not the template's "Tarvel": an application library of its own
MODULE = make_template.MODULE
WRITER = "com.sun.star.text.TextDocument"


# The extension's own commands beside the template's: Writer asks the
# dictionary Vorda (module Vorda.bas).
VORDA_MODULE = "Vorda"
VORDA_COMMANDS = [
    ("Ctrl+Alt+L", "LookUpInVorda", "найти в словаре Vorda слово у курсора или выделенное"),
    ("Ctrl+Alt+Shift+L", "PasteVordaArticle", "вставить статью, открытую в словаре Vorda"),
]


def commands():
    """(keys, module, macro, what) of every command the extension offers."""
    return ([(keys, MODULE, macro, what) for keys, macro, what in make_template.shortcuts()]
            + [(keys, VORDA_MODULE, macro, what) for keys, macro, what in VORDA_COMMANDS])


def command_url(macro, module=MODULE):
    return "vnd.sun.star.script:%s.%s.%s?language=Basic&location=application" % (
        LIBRARY, module, macro)


def vorda_module_xml():
    with open(os.path.join(HERE, "Vorda.bas"), encoding="utf-8") as source:
        return make_template.module_xml(VORDA_MODULE, source.read())


def library_xml():
    return make_template.library_xml(LIBRARY, (MODULE, VORDA_MODULE))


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
               prop("Title", "%s (%s)" % (what, keys), localized=True),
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
        '<node oor:name="org.quell.tarvel.toolbar" oor:op="replace">\n'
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
        "</manifest:manifest>\n" % LIBRARY
    )


def parts():
    """(path in the package, text) of every part."""
    with open(os.path.join(HERE, "description.xml"), encoding="utf-8") as source:
        description = source.read()
    return [
        ("META-INF/manifest.xml", manifest_xml()),
        ("description.xml", description),
        ("Addons.xcu", addons_xcu()),
        ("Accelerators.xcu", accelerators_xcu()),
        ("Setup.xcu", setup_xcu()),
        ("%s/script.xlb" % LIBRARY, library_xml()),
        ("%s/dialog.xlb" % LIBRARY, dialogs_xml()),
        ("%s/%s.xba" % (LIBRARY, MODULE), make_template.module_xml()),
        ("%s/%s.xba" % (LIBRARY, VORDA_MODULE), vorda_module_xml()),
    ]


def write(path):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in parts():
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            package.writestr(info, text.encode("utf-8"))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write(sys.argv[1])
