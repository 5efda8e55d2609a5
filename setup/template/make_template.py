#!/usr/bin/python3
"""Builds Tarvel.ott, the LibreOffice Writer template of Setup, from the
readable sources beside this script: styles.xml, content.xml and meta.xml as
they are, the Basic module Marks from Marks.bas (with the help text made from
shortcuts.tsv), and the document's keyboard shortcuts from shortcuts.tsv.
The output is the same bytes at every run.

    make_template.py OUTPUT.ott
"""

import os
import sys
import zipfile
from xml.sax.saxutils import escape, quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
MIMETYPE = "application/vnd.oasis.opendocument.text-template"
STAMP = (2026, 12, 14, 0, 0, 0)  # every part's date, so that the bytes never change
LIBRARY = "Tarvel"
MODULE = "Marks"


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


def basic_string(text):
    return '"' + text.replace('"', '""') + '"'


def module_source():
    """Marks.bas with the function HelpText, which the macro ShowHelp shows."""
    lines = [
        "Ввод церковнославянского текста шрифтом Tarvel.",
        "Стили абзаца: «Церковнославянский текст», «Заголовок службы»;",
        "стиль символов «Киноварь» — красный, для рубрик и знаков Типикона.",
        "Церковнославянская раскладка клавиатуры ru(chu): setxkbmap -layout ru -variant chu"
        " -option lv3:ralt_switch (третий ряд знаков — с правым Alt: ҂, ꙾, титла-буквы),",
        "или в настройках клавиатуры рабочего стола, если они её предлагают.",
        "",
    ] + ["%s — %s" % (keys, what) for keys, _, what in shortcuts()]
    help_text = ["", "REM The help text, made from the table of shortcuts.",
                 "Function HelpText() As String", "\tDim Text As String"]
    for line in lines:
        help_text.append("\tText = Text & %s & Chr(10)" % basic_string(line))
    help_text += ["\tHelpText = Text", "End Function", ""]
    return read("Marks.bas").rstrip("\n") + "\n" + "\n".join(help_text)


def module_xml(name=MODULE, code=None):
    """The Basic module `name` holding `code` (the module Marks by default)."""
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN"'
        ' "module.dtd">\n'
        '<script:module xmlns:script="http://openoffice.org/2000/script" script:name="%s"'
        ' script:language="StarBasic" script:moduleType="normal">%s</script:module>\n'
        % (name, escape(module_source() if code is None else code))
    )


def library_xml(name=LIBRARY, modules=(MODULE,)):
    """The library `name` with its `modules`."""
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<!DOCTYPE library:library PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN"'
        ' "library.dtd">\n'
        '<library:library xmlns:library="http://openoffice.org/2000/library"'
        ' library:name="%s" library:readonly="false" library:passwordprotected="false">\n'
        % name
        + "".join(' <library:element library:name="%s"/>\n' % module for module in modules)
        + "</library:library>\n"
    )


def libraries_xml():
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<!DOCTYPE library:libraries PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN"'
        ' "libraries.dtd">\n'
        '<library:libraries xmlns:library="http://openoffice.org/2000/library"'
        ' xmlns:xlink="http://www.w3.org/1999/xlink">\n'
        ' <library:library library:name="%s" library:link="false"/>\n'
        "</library:libraries>\n" % LIBRARY
    )


def accelerators_xml():
    """The document's shortcuts: Ctrl is mod1, Alt mod2."""
    items = []
    for keys, macro, _ in shortcuts():
        parts = keys.split("+")
        key = parts[-1]
        code = "KEY_" + key.upper()
        attributes = ["accel:code=%s" % quoteattr(code)]
        if "Shift" in parts:
            attributes.append('accel:shift="true"')
        if "Ctrl" in parts:
            attributes.append('accel:mod1="true"')
        if "Alt" in parts:
            attributes.append('accel:mod2="true"')
        url = "vnd.sun.star.script:%s.%s.%s?language=Basic&location=document" % (
            LIBRARY, MODULE, macro)
        attributes.append("xlink:href=%s" % quoteattr(url))
        items.append(" <accel:item %s/>" % " ".join(attributes))
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<accel:acceleratorlist xmlns:accel="http://openoffice.org/2001/accel"'
        ' xmlns:xlink="http://www.w3.org/1999/xlink">\n'
        + "\n".join(items)
        + "\n</accel:acceleratorlist>\n"
    )


def parts():
    """(path in the package, media type, bytes) of every part but the mimetype."""
    return [
        ("content.xml", "text/xml", read("content.xml")),
        ("styles.xml", "text/xml", read("styles.xml")),
        ("meta.xml", "text/xml", read("meta.xml")),
        ("Basic/script-lc.xml", "text/xml", libraries_xml()),
        ("Basic/%s/script-lb.xml" % LIBRARY, "text/xml", library_xml()),
        ("Basic/%s/%s.xml" % (LIBRARY, MODULE), "text/xml", module_xml()),
        ("Configurations2/accelerator/current.xml", "", accelerators_xml()),
    ]


def manifest(entries):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"'
        ' manifest:version="1.3">',
        ' <manifest:file-entry manifest:full-path="/" manifest:version="1.3"'
        ' manifest:media-type="%s"/>' % MIMETYPE,
        ' <manifest:file-entry manifest:full-path="Configurations2/"'
        ' manifest:media-type="application/vnd.sun.xml.ui.configuration"/>',
    ]
    for path, media, _ in entries:
        lines.append(' <manifest:file-entry manifest:full-path="%s" manifest:media-type="%s"/>'
                     % (path, media))
    return "\n".join(lines + ["</manifest:manifest>", ""])


def build(output):
    entries = parts()
    with zipfile.ZipFile(output, "w") as package:
        def add(path, data, method):
            info = zipfile.ZipInfo(path, STAMP)
            info.compress_type = method
            info.external_attr = 0o644 << 16
            package.writestr(info, data.encode("utf-8"))

        # The mimetype comes first and is stored, so that it can be read at a
        # fixed offset.
        add("mimetype", MIMETYPE, zipfile.ZIP_STORED)
        for path, _, data in entries:
            add(path, data, zipfile.ZIP_DEFLATED)
        add("META-INF/manifest.xml", manifest(entries), zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build(sys.argv[1])
