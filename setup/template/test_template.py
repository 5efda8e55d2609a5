#!/usr/bin/python3
"""Tarvel.ott as LibreOffice reads it: the committed package is what
make_template.py makes; it is an OpenDocument package (mimetype first and
stored, the manifest listing every part), its XML parts and the Basic module
parse, the styles use the font Tarvel, every shortcut calls a macro that the
module defines, and the help text lists every shortcut."""

import os
import re
import struct
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_template  # noqa: E402

COMMITTED = os.path.join(HERE, "..", "Tarvel.ott")
FONT = os.path.join(HERE, "..", "Tarvel.ttf")


def inserted_texts(source):
    """What each Insert... macro of the Basic source puts in: macro -> text,
    its Chr(&H...&) UTF-16 units joined and decoded."""
    texts = {}
    for macro, arguments in re.findall(r"^Sub (Insert\w+) : InsertAtCursor\((.*)\) : End Sub$",
                                       source, re.M):
        units = [int(unit, 16) for unit in re.findall(r"Chr\(&H([0-9A-F]+)&\)", arguments)]
        texts[macro] = struct.pack("<%dH" % len(units), *units).decode("utf-16-le")
    return texts
MANIFEST = "{urn:oasis:names:tc:opendocument:xmlns:manifest:1.0}"
STYLE = "{urn:oasis:names:tc:opendocument:xmlns:style:1.0}"
SCRIPT = "{http://openoffice.org/2000/script}"
XLINK = "{http://www.w3.org/1999/xlink}"


class TemplateTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.package = zipfile.ZipFile(COMMITTED)

    def read(self, name):
        return self.package.read(name)

    def test_the_committed_template_is_what_the_generator_makes(self):
        with tempfile.TemporaryDirectory() as folder:
            fresh = os.path.join(folder, "Tarvel.ott")
            make_template.build(fresh)
            with open(fresh, "rb") as made, open(COMMITTED, "rb") as committed:
                self.assertEqual(made.read(), committed.read(),
                                 "run setup/template/make_template.py setup/Tarvel.ott")

    def test_it_is_an_opendocument_package(self):
        first = self.package.infolist()[0]
        self.assertEqual(first.filename, "mimetype")
        self.assertEqual(first.compress_type, zipfile.ZIP_STORED)
        self.assertEqual(self.read("mimetype"), make_template.MIMETYPE.encode())
        manifest = ET.fromstring(self.read("META-INF/manifest.xml"))
        listed = {entry.get(MANIFEST + "full-path"): entry.get(MANIFEST + "media-type")
                  for entry in manifest}
        self.assertEqual(listed["/"], make_template.MIMETYPE)
        parts = {info.filename for info in self.package.infolist()} - {"mimetype",
                                                                      "META-INF/manifest.xml"}
        self.assertEqual(parts, set(listed) - {"/", "Configurations2/"})
        for part in parts:
            ET.fromstring(self.read(part))  # every part is well-formed XML

    def test_the_styles_use_the_font_tarvel(self):
        styles = ET.fromstring(self.read("styles.xml"))
        faces = [face.get(STYLE + "name") for face in styles.iter(STYLE + "font-face")]
        self.assertEqual(faces, ["Tarvel"])
        fonts = {props.get(STYLE + "font-name") for props in styles.iter(STYLE + "text-properties")
                 if props.get(STYLE + "font-name")}
        self.assertEqual(fonts, {"Tarvel"})
        names = {style.get(STYLE + "display-name") or style.get(STYLE + "name")
                 for style in styles.iter(STYLE + "style")}
        self.assertLessEqual({"Церковнославянский текст", "Заголовок службы", "Киноварь"}, names)

    def test_every_shortcut_calls_a_macro_of_the_module(self):
        module = ET.fromstring(self.read("Basic/Tarvel/Marks.xml"))
        self.assertEqual(module.get(SCRIPT + "name"), "Marks")
        self.assertEqual(module.get(SCRIPT + "language"), "StarBasic")
        source = module.text
        defined = set(re.findall(r"^\s*(?:Sub|Function)\s+(\w+)", source, re.M))
        accelerators = ET.fromstring(self.read("Configurations2/accelerator/current.xml"))
        called = []
        for item in accelerators:
            url = item.get(XLINK + "href")
            match = re.fullmatch(r"vnd\.sun\.star\.script:Tarvel\.Marks\.(\w+)"
                                 r"\?language=Basic&location=document", url)
            self.assertTrue(match, url)
            called.append(match.group(1))
        self.assertEqual(len(called), len(make_template.shortcuts()))
        self.assertFalse(set(called) - defined)
        # Each key combination once; the help lists each.
        keys = [keys for keys, _, _ in make_template.shortcuts()]
        self.assertEqual(len(keys), len(set(keys)))
        for key in keys:
            self.assertIn('"%s — ' % key, source)
        # Every Sub and Function opened on a line of its own is closed.
        lines = source.splitlines()
        for kind in ("Sub", "Function"):
            opened = [line for line in lines
                      if re.match(r"\s*%s\s" % kind, line) and "End " + kind not in line]
            closed = [line for line in lines if line.strip() == "End " + kind]
            self.assertEqual(len(opened), len(closed), kind)

    def test_the_macros_insert_what_the_help_says_and_tarvel_has(self):
        from fontTools.ttLib import TTFont
        cmap = TTFont(FONT).getBestCmap()
        source = ET.fromstring(self.read("Basic/Tarvel/Marks.xml")).text
        texts = inserted_texts(source)
        rows = [(macro, what) for _, macro, what in make_template.shortcuts()
                if macro.startswith("Insert")]
        self.assertEqual({macro for macro, _ in rows}, set(texts))
        for macro, what in rows:
            text = texts[macro]
            self.assertTrue(text, macro)
            # The help names the code points in order; "прежде" the older one.
            named = re.findall(r"U\+([0-9A-F]{4,5})", what.split("прежде")[0])
            self.assertEqual(["%04X" % ord(c) for c in text], named, macro)
            for character in text:
                self.assertIn(ord(character), cmap, (macro, "U+%04X" % ord(character)))
        # The Typikon signs that Unicode has go in at its code points.
        self.assertEqual([texts[m] for m in ("InsertGreatFeast", "InsertVigil",
                                             "InsertPolyeleos", "InsertDoxology")],
                         [chr(c) for c in range(0x1F540, 0x1F544)])


if __name__ == "__main__":
    unittest.main()
