#!/usr/bin/python3
"""Tarvel.ott as LibreOffice reads it: the committed package is what
make_template.py makes; it is an OpenDocument package (mimetype first and
stored, the manifest listing every part), its XML parts parse, the styles
use the font Tarvel, and it carries no macros."""

import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_template  # noqa: E402

COMMITTED = os.path.join(HERE, "..", "Tarvel.ott")


MANIFEST = "{urn:oasis:names:tc:opendocument:xmlns:manifest:1.0}"
STYLE = "{urn:oasis:names:tc:opendocument:xmlns:style:1.0}"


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

    def test_it_holds_styles_and_no_macros(self):
        # Code in a document reaches whoever opens it; the commands live in
        # the extension.
        for name in self.package.namelist():
            self.assertFalse(name.startswith(("Basic/", "Scripts/", "Configurations2/")), name)
        content = self.read("content.xml").decode()
        self.assertNotIn("script:", content)
        self.assertNotIn("office:event-listeners", content)


if __name__ == "__main__":
    unittest.main()
