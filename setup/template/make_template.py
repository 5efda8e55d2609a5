#!/usr/bin/python3
"""Builds Tarvel.ott, the LibreOffice Writer template of Setup, from the
readable sources beside this script: styles.xml, content.xml and meta.xml as
they are. The template holds styles and no macros: the commands that type
the marks and signs belong to the extension Tarvel.oxt (office/), so that
they work in every document and no document carries code to its readers.
The output is the same bytes at every run.

    make_template.py OUTPUT.ott
"""

import os
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
MIMETYPE = "application/vnd.oasis.opendocument.text-template"
STAMP = (2026, 12, 14, 0, 0, 0)  # every part's date, so that the bytes never change


def read(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as source:
        return source.read()


def parts():
    """(path in the package, media type, bytes) of every part but the mimetype."""
    return [
        ("content.xml", "text/xml", read("content.xml")),
        ("styles.xml", "text/xml", read("styles.xml")),
        ("meta.xml", "text/xml", read("meta.xml")),
    ]


def manifest(entries):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"'
        ' manifest:version="1.3">',
        ' <manifest:file-entry manifest:full-path="/" manifest:version="1.3"'
        ' manifest:media-type="%s"/>' % MIMETYPE,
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
