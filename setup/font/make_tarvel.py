#!/usr/bin/python3
"""Builds Tarvel.ttf, the Church-Slavonic font of Setup, from Triod Postnaja
(Debian's fonts-triod-postnaja; SIL Open Font License 1.1, with no reserved
font name): the family is renamed "Tarvel", the six service-rank signs of the
Typikon are added at their Unicode code points and, for older documents, at
Private Use ones, and slavonic_glyphs.py adds the Church-Slavonic code points
the source lacks. The output is the same bytes at every run.

    make_tarvel.py [SOURCE.ttf] OUTPUT.ttf
"""

import math
import sys

from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

import shapes
import slavonic_glyphs

SOURCE = "/usr/share/fonts/truetype/triod-postnaja/TriodPostnaja.ttf"
FAMILY = "Tarvel"
REVISION = "1.1"  # head.fontRevision says the same
VERSION = "Version %s; Triod Postnaja 20110805 with the Typikon signs" % REVISION

# The six signs: the Private Use code point documents were written with, the
# Unicode one where Unicode has the sign (both map to the glyph), glyph name,
# what it marks (the calendar's abbreviations page), and how it is drawn.
# The sign of the service on six is the doxology's printed black: Unicode
# does not tell the two apart, so only the doxology's gets U+1F543.
SIGNS = [
    (0xF500, 0x1F540, "typikon.great", "великий (двунадесятый) праздник", "circled cross"),
    (0xF501, 0x1F541, "typikon.vigil", "средний праздник, служба с бдением", "cross half circle"),
    (0xF502, 0x1F542, "typikon.polyeleos", "средний праздник, служба с полиелеем", "cross"),
    (0xF503, 0x1F543, "typikon.doxology", "малый праздник, служба со славословием",
     "dots semicircle"),
    (0xF504, None, "typikon.six", "малый праздник, служба на шесть", "dots semicircle"),
    (0xF505, None, "typikon.ordinary", "рядовая служба, без знака", "dot"),
]

ADVANCE = 900  # font units; the em is 1024
SIDE = 70  # side bearing
STROKE = 78
CENTRE_Y = 360  # of the signs: the middle of the cap height


def cross_pommee(pen, cx, cy, half):
    """A cross whose arms end in balls, as the Typikon prints it."""
    ball = STROKE * 0.85
    shapes.cross(pen, cx, cy, round(half - ball), STROKE)
    for dx, dy in ((0, 1), (1, 0), (0, -1), (-1, 0)):
        shapes.circle(pen, cx + dx * (half - ball), cy + dy * (half - ball), ball, True)


def draw(shape):
    pen = TTGlyphPen(None)
    cx = ADVANCE // 2
    r = ADVANCE // 2 - SIDE  # the sign spans the cap height
    cy = CENTRE_Y
    if shape == "circled cross":
        shapes.circle(pen, cx, cy, r, True)
        shapes.circle(pen, cx, cy, r - STROKE, False)
        cross_pommee(pen, cx, cy, r - STROKE - 20)
    elif shape == "cross half circle":  # the lower half of the circle, under the arms
        shapes.half_ring(pen, cx, cy, r, r - STROKE, 0)
        cross_pommee(pen, cx, cy, r - STROKE - 40)
    elif shape == "cross":
        cross_pommee(pen, cx, cy, r - 20)
    elif shape == "dots semicircle":  # open to the right, the dots inside it
        left = cx + r // 3 - r
        shapes.half_ring(pen, cx + r // 3, cy, r, r - STROKE, 3 * math.pi / 2)
        # The notch at its left: a counter-clockwise wedge inside the stroke
        # cancels the ring's ink there.
        notch = STROKE * 11 // 20
        pen.moveTo((left + 3, cy + notch))
        pen.lineTo((left + 3, cy - notch))
        pen.lineTo((left + STROKE * 3 // 4, cy))
        pen.closePath()
        dot = STROKE * 0.9
        for dx, dy in ((-0.35, 0.4), (-0.35, -0.4), (0.25, 0)):
            shapes.circle(pen, cx + r // 3 + dx * r, cy + dy * r, dot, True)
    elif shape == "dot":
        shapes.circle(pen, cx, 300, STROKE, True)
    return pen.glyph()


def rename(font):
    names = font["name"]
    copyright_ = names.getDebugName(0)
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    values = {
        0: copyright_ + " Tarvel: renamed, with the Typikon signs and Church-Slavonic"
        " glyphs added, some from Noto Serif (Copyright 2015 Google LLC, SIL Open Font"
        " License 1.1).",
        1: FAMILY,
        2: "Regular",
        3: FAMILY + " : " + VERSION,
        4: FAMILY,
        5: VERSION,
        6: FAMILY,
    }
    for record in names.names:
        if record.nameID in values:
            record.string = values[record.nameID]


def map_code(font, code, name):
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap[code] = name


def add_full_cmaps(font):
    """Code points past U+FFFF need format 12 subtables (Windows and Unicode
    full repertoire) beside the format 4 ones, which cannot hold them."""
    cmap = font["cmap"]
    if any(t.format == 12 for t in cmap.tables):
        return
    mapping = dict(font.getBestCmap())
    for platform, encoding in ((0, 4), (3, 10)):
        table = CmapSubtable.newSubtable(12)
        table.platformID, table.platEncID, table.language = platform, encoding, 0
        table.cmap = dict(mapping)
        cmap.tables.append(table)
    cmap.tables.sort(key=lambda t: (t.platformID, t.platEncID, t.language))


def class_marks(font, names):
    """The new combining marks are marks to GDEF, so lookups that skip marks
    skip them too."""
    classes = font["GDEF"].table.GlyphClassDef.classDefs
    for name in names:
        classes[name] = 3


def fix_metadata(font):
    """What the source font says wrongly or what the additions change: the
    weight of a Regular, the revision of the version string, the first and last
    code point and the Unicode ranges of the cmap."""
    os2 = font["OS/2"]
    os2.usWeightClass = 400
    font["head"].fontRevision = float(REVISION)
    os2.updateFirstAndLastCharIndex(font)  # fontTools leaves an unloaded table's as it was
    os2.recalcUnicodeRanges(font)


def build(source, output):
    font = TTFont(source, recalcTimestamp=False)
    if "FFTM" in font:
        del font["FFTM"]
    rename(font)
    glyphs = font["glyf"]
    for private, code, name, _, shape in SIGNS:
        glyph = draw(shape)
        glyphs[name] = glyph  # appended to the glyph order too
        glyph.recalcBounds(glyphs)
        font["hmtx"][name] = (ADVANCE, glyph.xMin)
        map_code(font, private, name)
    marks = slavonic_glyphs.add_all(font)
    class_marks(font, marks)
    add_full_cmaps(font)
    for _, code, name, _, _ in SIGNS:  # only the full cmaps take them
        if code is not None:
            for table in font["cmap"].tables:
                if table.format == 12:
                    table.cmap[code] = name
    font.setGlyphOrder(list(glyphs.glyphOrder))
    fix_metadata(font)
    font["head"].modified = font["head"].created
    font.save(output)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if len(arguments) not in (1, 2):
        sys.exit(__doc__)
    build(arguments[0] if len(arguments) == 2 else SOURCE, arguments[-1])
