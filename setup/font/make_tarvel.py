#!/usr/bin/python3
"""Builds Tarvel.ttf, the Church-Slavonic font of Setup, from Triod Postnaja
(Debian's fonts-triod-postnaja; SIL Open Font License 1.1, with no reserved
font name): the family is renamed "Tarvel", and the six service-rank signs of
the Typikon are added as glyphs at fixed Private Use code points. The output
is the same bytes at every run.

    make_tarvel.py [SOURCE.ttf] OUTPUT.ttf
"""

import math
import sys

from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/triod-postnaja/TriodPostnaja.ttf"
FAMILY = "Tarvel"
VERSION = "Version 1.0; Triod Postnaja 20110805 with the Typikon signs"

# The six signs: code point, glyph name, what it marks (the calendar's
# abbreviations page), and how it is drawn.
SIGNS = [
    (0xF500, "typikon.great", "великий (двунадесятый) праздник", "cross circle"),
    (0xF501, "typikon.vigil", "средний праздник, служба с бдением", "cross arc"),
    (0xF502, "typikon.polyeleos", "средний праздник, служба с полиелеем", "cross"),
    (0xF503, "typikon.doxology", "малый праздник, служба со славословием", "dots arc"),
    (0xF504, "typikon.six", "малый праздник, служба на шесть", "dots arc"),
    (0xF505, "typikon.ordinary", "рядовая служба, без знака", "dot"),
]

ADVANCE = 900  # font units; the em is 1024
SIDE = 70  # side bearing
STROKE = 78


def circle(pen, cx, cy, r, clockwise):
    """A circle of eight quadratic arcs (TrueType: outer contours clockwise)."""
    step = -math.pi / 4 if clockwise else math.pi / 4
    far = r / math.cos(math.pi / 8)
    pen.moveTo((round(cx + r), round(cy)))
    for i in range(8):
        middle = step * (i + 0.5)
        end = step * (i + 1)
        pen.qCurveTo(
            (round(cx + far * math.cos(middle)), round(cy + far * math.sin(middle))),
            (round(cx + r * math.cos(end)), round(cy + r * math.sin(end))),
        )
    pen.closePath()


def arc(pen, cx, cy, outer, inner):
    """The upper half of a ring, as one clockwise contour."""
    far = outer / math.cos(math.pi / 8)
    near = inner / math.cos(math.pi / 8)
    pen.moveTo((round(cx - outer), round(cy)))
    for i in range(4):  # over the top, left to right
        middle = math.pi - math.pi / 4 * (i + 0.5)
        end = math.pi - math.pi / 4 * (i + 1)
        pen.qCurveTo(
            (round(cx + far * math.cos(middle)), round(cy + far * math.sin(middle))),
            (round(cx + outer * math.cos(end)), round(cy + outer * math.sin(end))),
        )
    pen.lineTo((round(cx + inner), round(cy)))
    for i in range(4):  # and back under it
        middle = math.pi / 4 * (i + 0.5)
        end = math.pi / 4 * (i + 1)
        pen.qCurveTo(
            (round(cx + near * math.cos(middle)), round(cy + near * math.sin(middle))),
            (round(cx + inner * math.cos(end)), round(cy + inner * math.sin(end))),
        )
    pen.closePath()


def cross(pen, cx, cy, half):
    """An equal-armed cross, clockwise."""
    w = STROKE // 2
    points = [(-w, half), (w, half), (w, w), (half, w), (half, -w), (w, -w), (w, -half),
              (-w, -half), (-w, -w), (-half, -w), (-half, w), (-w, w)]
    pen.moveTo((cx + points[0][0], cy + points[0][1]))
    for x, y in points[1:]:
        pen.lineTo((cx + x, cy + y))
    pen.closePath()


def draw(shape):
    pen = TTGlyphPen(None)
    cx = ADVANCE // 2
    r = ADVANCE // 2 - SIDE  # the sign spans the cap height
    cy = 360
    if shape == "cross circle":
        circle(pen, cx, cy, r, True)
        circle(pen, cx, cy, r - STROKE, False)
        cross(pen, cx, cy, r - STROKE // 2)
    elif shape == "cross arc":  # its lower arm hangs below the arc
        arc(pen, cx, 160, r, r - STROKE)
        cross(pen, cx, 160 + (r - STROKE) * 2 // 5, (r - STROKE) * 3 // 5)
    elif shape == "cross":
        cross(pen, cx, cy, r - 40)
    elif shape == "dots arc":
        arc(pen, cx, 160, r, r - STROKE)
        dot = STROKE * 0.8
        for dx, dy in ((0, 0.55), (-0.4, 0.18), (0.4, 0.18)):
            circle(pen, cx + dx * r, 160 + dy * r, dot, True)
    elif shape == "dot":
        circle(pen, cx, 300, STROKE, True)
    return pen.glyph()


def rename(font):
    names = font["name"]
    copyright_ = names.getDebugName(0)
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    values = {
        0: copyright_ + " Tarvel: renamed, with the six Typikon signs added.",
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


def build(source, output):
    font = TTFont(source, recalcTimestamp=False)
    if "FFTM" in font:
        del font["FFTM"]
    rename(font)
    glyphs = font["glyf"]
    for code, name, _, shape in SIGNS:
        glyph = draw(shape)
        glyphs[name] = glyph  # appended to the glyph order too
        glyph.recalcBounds(glyphs)
        font["hmtx"][name] = (ADVANCE, glyph.xMin)
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap[code] = name
    font.setGlyphOrder(list(glyphs.glyphOrder))
    font["head"].modified = font["head"].created
    font.save(output)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if len(arguments) not in (1, 2):
        sys.exit(__doc__)
    build(arguments[0] if len(arguments) == 2 else SOURCE, arguments[-1])
