#!/usr/bin/python3
"""Tarvel.ttf against its source and its generator: the committed font is what
make_tarvel.py makes, it maps every Cyrillic and Church-Slavonic code point of
Triod Postnaja to that font's own glyph, covers those the source lacks with
outlines of their own, holds the six Typikon signs at their Unicode and their
older Private Use code points, says the truth in its OS/2 and head tables,
shapes Church-Slavonic text with no missing glyph, and is named Tarvel."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

from fontTools.pens.areaPen import AreaPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.O_S_2f_2 import intersectUnicodeRanges

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_tarvel  # noqa: E402

COMMITTED = os.path.join(HERE, "..", "Tarvel.ttf")

# Cyrillic, its supplement and extensions, and the combining marks the texts
# use: the code points of the source font in these ranges must all stay.
RANGES = [(0x0300, 0x036F), (0x0400, 0x052F), (0x1C80, 0x1C8F), (0x2DE0, 0x2DFF),
          (0xA640, 0xA69F)]

# The code points Triod Postnaja lacks that Church-Slavonic text and the
# ru(chu) keyboard layout use: (first, last, combining).
ADDED = [
    (0x0482, 0x0482, False),  # thousands sign
    (0x0488, 0x0489, True),  # hundred thousands and millions signs
    (0x20DD, 0x20DD, True),  # enclosing circle
    (0xA67E, 0xA67F, False),  # kavyka, payerok
    (0x1C80, 0x1C88, False),  # Cyrillic Extended-C
    (0xA668, 0xA66E, False),  # the eyed o's
    (0xA670, 0xA672, True),  # ten millions to thousand millions signs
    (0xA680, 0xA69D, False),  # Cyrillic Extended-B letters and modifiers
    (0xA69E, 0xA69F, True),  # combining ef and iotified e
    (0x00B7, 0x00B7, False),  # the Slavonic punctuation
    (0x2056, 0x2056, False),
    (0x2058, 0x205D, False),
    (0x2E2A, 0x2E2D, False),
]

# The first Psalm's first verse with its number, titla, a kavyka, the
# thousands sign and Slavonic punctuation.
PSALM = ("Ѱало́мъ а҃· Бл҃же́нъ мꙋ́жъ, и҆̀же не и҆́де на совѣ́тъ нечести́выхъ꙾ ⁘ "
         "лѣ́та ҂з҃ф ⸪ ꙮ ⁖")


def added():
    for first, last, combining in ADDED:
        for code in range(first, last + 1):
            yield code, combining


def first_contour(glyf, glyph):
    coordinates = glyph.getCoordinates(glyf)[0]
    return list(coordinates[:glyph.endPtsOfContours[0] + 1])


def shape(font_path, text):
    """The glyph ids HarfBuzz's hb-shape gives `text` in the font."""
    result = subprocess.run(
        ["hb-shape", "--font-file=" + font_path, "--no-glyph-names", "--no-positions",
         "--no-clusters", "--text=" + text],
        capture_output=True, text=True, check=True)
    return [int(gid) for gid in re.findall(r"\d+", result.stdout)]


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
        for private, _, name, _, _ in make_tarvel.SIGNS:
            self.assertEqual(cmap.get(private), name, "U+%04X" % private)
            glyph = self.font["glyf"][name]
            self.assertGreater(glyph.numberOfContours, 0, name)
            self.assertGreater(glyph.xMax - glyph.xMin, 100, name)
            self.assertGreater(self.font["hmtx"][name][0], glyph.xMax, name)
        # Not taken from the source: the signs' code points were free there.
        source = self.source.getBestCmap()
        self.assertFalse([code for code, *_ in make_tarvel.SIGNS if code in source])

    def test_the_signs_unicode_has_map_to_the_private_use_glyphs(self):
        # Unicode's Typikon symbols; the sign of the service on six differs
        # from the doxology's only in its colour, the ordinary one has none.
        expected = {0xF500: 0x1F540, 0xF501: 0x1F541, 0xF502: 0x1F542, 0xF503: 0x1F543}
        cmap = self.font.getBestCmap()
        for private, code, name, _, _ in make_tarvel.SIGNS:
            self.assertEqual(code, expected.get(private), "U+%04X" % private)
            self.assertEqual(cmap[private], name)
            if code is not None:
                self.assertEqual(cmap.get(code), name, "U+%04X" % code)
        # Old documents are read by every cmap, the format 4 ones too.
        for table in self.font["cmap"].tables:
            if table.isUnicode():
                for private, _, name, _, _ in make_tarvel.SIGNS:
                    self.assertEqual(table.cmap.get(private), name, (table.format, private))

    def test_the_signs_have_the_shapes_of_their_unicode_names(self):
        # A cross pommee is one cross and four balls; a ring is two contours,
        # a half ring one, its notch one and each dot one.
        glyf = self.font["glyf"]
        signs = {name: glyf[name] for _, _, name, _, _ in make_tarvel.SIGNS}
        contours = {"typikon.great": 7, "typikon.vigil": 6, "typikon.polyeleos": 5,
                    "typikon.doxology": 5, "typikon.six": 5, "typikon.ordinary": 1}
        for name, count in contours.items():
            self.assertEqual(signs[name].numberOfContours, count, name)
        # The vigil's half circle is the lower one, under the arms; the
        # doxology's is the left one, open to the right, round its dots.
        vigil = first_contour(glyf, signs["typikon.vigil"])
        self.assertLessEqual(max(y for _, y in vigil), make_tarvel.CENTRE_Y)
        self.assertGreater(signs["typikon.vigil"].yMax, make_tarvel.CENTRE_Y + 200)
        doxology = signs["typikon.doxology"]
        arc = first_contour(glyf, doxology)
        self.assertLess(max(x for x, _ in arc) - min(x for x, _ in arc),
                        (max(y for _, y in arc) - min(y for _, y in arc)) * 0.6)
        self.assertEqual(min(x for x, _ in arc), doxology.xMin)

    def test_the_added_code_points_have_outlines_of_their_own(self):
        cmap = self.font.getBestCmap()
        glyf = self.font["glyf"]
        glyphs = self.font.getGlyphSet()
        classes = self.font["GDEF"].table.GlyphClassDef.classDefs
        notdef = glyf[".notdef"].getCoordinates(glyf)[0]
        self.assertEqual(len(list(added())), 69)
        for code, combining in added():
            label = "U+%04X" % code
            self.assertIn(code, cmap, label)
            name = cmap[code]
            for table in self.font["cmap"].tables:  # the BMP ones, for older readers
                if table.isUnicode():
                    self.assertEqual(table.cmap.get(code), name, (label, table.format))
            glyph = glyf[name]
            self.assertGreater(glyph.numberOfContours, 0, label)
            self.assertNotEqual(list(glyph.getCoordinates(glyf)[0]), list(notdef), label)
            area = AreaPen(glyphs)
            glyphs[name].draw(area)
            self.assertGreater(abs(area.value), 1500, label)  # ink, not a hairline
            self.assertGreater(glyph.yMax - glyph.yMin, 40, label)
            advance = self.font["hmtx"][name][0]
            if combining:  # hangs over the letter before it, as Tarvel's marks do
                self.assertEqual(advance, 0, label)
                self.assertLess(glyph.xMin, 0, label)
                self.assertEqual(classes.get(name), 3, label)
            else:
                self.assertGreaterEqual(glyph.xMin, 0, label)
                self.assertGreaterEqual(advance, glyph.xMax, label)
                self.assertLess(advance, 1400, label)
        # Letters stand on the baseline and keep to the letters' height: the
        # narrow o is Tarvel's o, narrower.
        o, narrow = glyf[cmap[0x043E]], glyf[cmap[0x1C82]]
        self.assertEqual((narrow.yMin, narrow.yMax), (o.yMin, o.yMax))
        self.assertLess(narrow.xMax - narrow.xMin, (o.xMax - o.xMin) * 0.7)
        for code in (0xA68D, 0xA697, 0xA699, 0x1C83, 0xA66D):
            glyph = glyf[cmap[code]]
            self.assertLess(abs(glyph.yMax - o.yMax), 60, "U+%04X" % code)

    def test_the_metadata_says_what_the_font_holds(self):
        os2, head = self.font["OS/2"], self.font["head"]
        codes = set()
        for table in self.font["cmap"].tables:
            if table.isUnicode():
                codes.update(table.cmap)
        self.assertEqual(os2.usFirstCharIndex, min(codes))
        self.assertEqual(os2.usLastCharIndex, min(max(codes), 0xFFFF))
        self.assertEqual(max(codes), 0x1F543)
        self.assertEqual(os2.usWeightClass, 400)
        self.assertEqual(self.font["name"].getDebugName(2), "Regular")
        version = re.match(r"Version (\d+\.\d+);", self.font["name"].getDebugName(5))
        self.assertTrue(version)
        self.assertAlmostEqual(head.fontRevision, float(version.group(1)), places=3)
        self.assertIn(version.group(0)[:-1], self.font["name"].getDebugName(3))
        ranges = os2.getUnicodeRanges()
        self.assertEqual(ranges, intersectUnicodeRanges(codes))
        # Cyrillic (and its extensions), General and Supplemental Punctuation,
        # marks for symbols, Private Use, and the planes past the BMP.
        self.assertLessEqual({9, 31, 34, 57, 60}, ranges)

    def test_a_psalm_shapes_with_no_missing_glyph(self):
        glyphs = shape(COMMITTED, PSALM)
        self.assertGreater(len(glyphs), 60)  # marks may compose with their letters
        self.assertNotIn(0, glyphs)
        # The line does ask for what the source lacked.
        self.assertIn(0, shape(make_tarvel.SOURCE, PSALM))
        for code in (0x0482, 0xA67E, 0x00B7, 0x2058, 0x2E2A, 0xA66E, 0x2056):
            self.assertIn(chr(code), PSALM)

    def test_the_names_are_tarvel(self):
        names = self.font["name"]
        for name_id in (1, 4, 6):
            self.assertEqual(names.getDebugName(name_id), "Tarvel", name_id)
        self.assertIn("Daniel Johnson", names.getDebugName(0))  # the original copyright stays
        self.assertIn("Open Font License", names.getDebugName(13))
        self.assertNotIn("Triod", " ".join(str(r) for r in names.names if r.nameID in (1, 4, 6, 16)))


if __name__ == "__main__":
    unittest.main()
