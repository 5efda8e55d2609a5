#!/usr/bin/python3
"""Tarvel.ttf against its source and its generator: the committed font is what
make_tarvel.py makes, it maps every Cyrillic and Church-Slavonic code point of
Triod Postnaja to that font's own glyph, holds the six Typikon signs with
outlines, and is named Tarvel."""

import os
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_tarvel  # noqa: E402

COMMITTED = os.path.join(HERE, "..", "Tarvel.ttf")

# Cyrillic, its supplement and extensions, and the combining marks the texts
# use: the code points of the source font in these ranges must all stay.
RANGES = [(0x0300, 0x036F), (0x0400, 0x052F), (0x1C80, 0x1C8F), (0x2DE0, 0x2DFF),
          (0xA640, 0xA69F)]


class TarvelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.source = TTFont(make_tarvel.SOURCE)
        cls.font = TTFont(COMMITTED)

    def test_the_committed_font_is_what_the_generator_makes(self):
        with tempfile.TemporaryDirectory() as folder:
            fresh = os.path.join(folder, "Tarvel.ttf")
            make_tarvel.build(make_tarvel.SOURCE, fresh)
            with open(fresh, "rb") as made, open(COMMITTED, "rb") as committed:
                self.assertEqual(made.read(), committed.read(),
                                 "run setup/font/make_tarvel.py setup/Tarvel.ttf")

    def test_every_slavonic_code_point_keeps_its_glyph(self):
        source = self.source.getBestCmap()
        font = self.font.getBestCmap()
        wanted = [c for c in source if any(low <= c <= high for low, high in RANGES)]
        self.assertGreater(len(wanted), 200)
        for code in wanted:
            self.assertEqual(font.get(code), source[code], "U+%04X" % code)
            self.assertEqual(self.font["glyf"][font[code]].numberOfContours,
                             self.source["glyf"][source[code]].numberOfContours, "U+%04X" % code)

    def test_the_six_signs_are_drawn(self):
        cmap = self.font.getBestCmap()
        self.assertEqual(len(make_tarvel.SIGNS), 6)
        for code, name, _, _ in make_tarvel.SIGNS:
            self.assertEqual(cmap.get(code), name, "U+%04X" % code)
            glyph = self.font["glyf"][name]
            self.assertGreater(glyph.numberOfContours, 0, name)
            self.assertGreater(glyph.xMax - glyph.xMin, 100, name)
            self.assertGreater(self.font["hmtx"][name][0], glyph.xMax, name)
        # Not taken from the source: the signs' code points were free there.
        source = self.source.getBestCmap()
        self.assertFalse([code for code, *_ in make_tarvel.SIGNS if code in source])

    def test_the_names_are_tarvel(self):
        names = self.font["name"]
        for name_id in (1, 4, 6):
            self.assertEqual(names.getDebugName(name_id), "Tarvel", name_id)
        self.assertIn("Daniel Johnson", names.getDebugName(0))  # the original copyright stays
        self.assertIn("Open Font License", names.getDebugName(13))
        self.assertNotIn("Triod", " ".join(str(r) for r in names.names if r.nameID in (1, 4, 6, 16)))


if __name__ == "__main__":
    unittest.main()
