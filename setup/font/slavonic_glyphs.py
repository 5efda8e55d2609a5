"""The Church-Slavonic code points that Triod Postnaja lacks, added to Tarvel:
the numeric signs, Cyrillic Extended-B and -C letters, the spacing kavyka and
payerok, and the dotted Slavonic punctuation. Letters of plain Cyrillic shape
come from Noto Serif (Debian's fonts-noto-core, SIL Open Font License 1.1),
scaled to Tarvel's x-height or cap height; the o variants, the punctuation and
the combining marks are built from Tarvel's own glyphs, so that they share its
weight and its marks' placement."""

import math
import unicodedata

from fontTools.misc.transform import Transform
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

import shapes

NOTO = "/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf"

# Taken from Noto Serif: the thousands sign and the letters whose shapes are
# plain Cyrillic ones, variants that Tarvel's letters cannot be bent into.
BORROWED = ([0x0482, 0x1C80, 0x1C81] + list(range(0x1C83, 0x1C89))
            + list(range(0xA680, 0xA698)) + list(range(0xA69A, 0xA69E)))

# Noto Serif's stems, scaled, are 90 units wide, Tarvel's 103: each borrowed
# outline is drawn twice, the copy this far to the right, which widens the
# upright strokes alone, as Tarvel's broad-nib letters have them.
BOLDER = 13
SIDE = 50  # side bearing of the built letters and punctuation
DOT_STEP = (150, 154)  # the dot grid: Tarvel's colon puts its dots 307 apart

# Dotted punctuation: (code point, dots at (column, row) of DOT_STEP).
DOTS = [
    (0x00B7, [(0, 1.3)]),
    (0x2056, [(0, 1), (1, 0), (1, 2)]),
    (0x2058, [(1, 0), (0, 1), (2, 1), (1, 2)]),
    (0x2059, [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)]),
    (0x205A, [(0, 0), (0, 2)]),
    (0x205B, [(1, 0), (0, 1.5), (2, 1.5), (1, 3)]),
    (0x205C, [(0, 0), (2, 0), (0, 2), (2, 2)]),  # with a cross between them
    (0x205D, [(0, 0), (0, 1), (0, 2)]),
    (0x2E2A, [(0, 2), (2, 2), (1, 0)]),
    (0x2E2B, [(1, 2), (0, 0), (2, 0)]),
    (0x2E2C, [(0, 0), (2, 0), (0, 2), (2, 2)]),
    (0x2E2D, [(1, 0), (0, 1), (1, 1), (2, 1), (1, 2)]),
]

# Enclosing numeric signs round the letter before them: (code point, ornament,
# how many round the ring).
ENCLOSING = [
    (0x0488, "comma", 8),
    (0x0489, "wave", 8),
    (0x20DD, "ring", 0),
    (0xA670, "dot", 12),
    (0xA671, "cross", 8),
    (0xA672, "ray", 16),
]
RING = (-260, 250, 430)  # centre x, centre y and radius, round a lowercase letter
STROKE = 60


def glyph_name(code):
    return "uni%04X" % code


class Builder:
    """Adds outlines to a TTFont under uniXXXX names, mapped in every Unicode
    cmap, with advance widths and bounds set."""

    def __init__(self, font):
        self.font = font
        self.glyphs = font.getGlyphSet()
        self.cmap = font.getBestCmap()
        self.marks = []

    def outline(self, pen, name, transform, glyphs=None):
        """Draws the glyph `name` (of Tarvel, or of `glyphs`) decomposed and
        transformed into `pen`."""
        glyphs = glyphs or self.glyphs
        recording = DecomposingRecordingPen(glyphs)
        glyphs[name].draw(recording)
        recording.replay(TransformPen(pen, transform))

    def of(self, code):
        return self.cmap[code]

    def bounds(self, name):
        glyph = self.font["glyf"][name]
        return glyph.xMin, glyph.yMin, glyph.xMax, glyph.yMax

    def add(self, code, draw, advance=None, mark=False):
        """Makes the glyph of `code` from `draw(pen)`; without `advance` the
        glyph gets SIDE on both sides, a mark gets none (it hangs left)."""
        pen = TTGlyphPen(None)
        draw(pen)
        glyph = pen.glyph()
        if glyph.numberOfContours > 0:
            glyph.coordinates.toInt()
        name = glyph_name(code)
        table = self.font["glyf"]
        table[name] = glyph
        glyph.recalcBounds(table)
        if mark:
            advance = 0
            self.marks.append(name)
        elif advance is None:
            shift = SIDE - glyph.xMin
            glyph.coordinates.translate((shift, 0))
            glyph.recalcBounds(table)
            advance = glyph.xMax + SIDE
        self.font["hmtx"][name] = (round(advance), glyph.xMin)
        for subtable in self.font["cmap"].tables:
            if subtable.isUnicode():
                subtable.cmap[code] = name
        self.cmap[code] = name


def add_borrowed(builder, noto):
    """Noto Serif's letters, lowercase to Tarvel's x-height and the rest to
    its cap height, each with its own side bearings scaled."""
    glyphs = noto.getGlyphSet()
    source = noto.getBestCmap()
    ours, theirs = builder.font["OS/2"], noto["OS/2"]
    for code in BORROWED:
        lower = unicodedata.category(chr(code)) in ("Ll", "Lm", "Po", "So")
        scale = (ours.sxHeight / theirs.sxHeight if lower
                 else ours.sCapHeight / theirs.sCapHeight)
        name = source[code]
        def draw(pen, name=name, scale=scale):
            for shift in (0, BOLDER):
                builder.outline(pen, name, Transform(scale, 0, 0, scale, shift, 0), glyphs)
        builder.add(code, draw, advance=noto["hmtx"][name][0] * scale + BOLDER)


def dot(builder, pen, x, y, size=1.0):
    """Tarvel's full stop, centred on (x, y)."""
    xMin, yMin, xMax, yMax = builder.bounds(builder.of(0x2E))
    cx, cy = (xMin + xMax) / 2, (yMin + yMax) / 2
    builder.outline(pen, builder.of(0x2E),
                    Transform(size, 0, 0, size, x - cx * size, y - cy * size))


def add_punctuation(builder):
    """Dots of Tarvel's full stop on a grid whose rows are its colon's."""
    radius = (builder.bounds(builder.of(0x2E))[2] - builder.bounds(builder.of(0x2E))[0]) / 2
    for code, places in DOTS:
        def draw(pen, places=places, code=code):
            for column, row in places:
                dot(builder, pen, column * DOT_STEP[0], radius + row * DOT_STEP[1])
            if code == 0x205C:
                shapes.cross(pen, DOT_STEP[0], round(radius + DOT_STEP[1]),
                             round(DOT_STEP[1] * 1.2), STROKE * 2 // 3)
        builder.add(code, draw)


def add_o_variants(builder):
    """The narrow o, the eyed o's and the double o's, all from Tarvel's o and
    O: the eyes are its full stop, the double ones share a side stroke."""
    capital, small = 0x041E, 0x043E
    for code, base, eyes, double in ((0xA668, capital, 1, False), (0xA669, small, 1, False),
                                     (0xA66A, capital, 2, False), (0xA66B, small, 2, False),
                                     (0xA66C, capital, 1, True), (0xA66D, small, 1, True),
                                     (0xA698, capital, 0, True), (0xA699, small, 0, True)):
        builder.add(code, lambda pen, base=base, eyes=eyes, double=double:
                    eyed_o(builder, pen, base, eyes, double))
    xMin = builder.bounds(builder.of(small))[0]
    narrow = 0.6
    builder.add(0x1C82, lambda pen: builder.outline(
        pen, builder.of(0x043E), Transform(narrow, 0, 0, 1, xMin * (1 - narrow), 0)))
    builder.add(0xA66E, lambda pen: multiocular(builder, pen))


def eyed_o(builder, pen, base, eyes, double):
    """Tarvel's o or O with one eye or two in its middle; a double one is two
    of them sharing the stroke between."""
    name = builder.of(base)
    xMin, yMin, xMax, yMax = builder.bounds(name)
    width = xMax - xMin
    overlap = width * 0.12  # about the o's stroke: the two share it
    copies = [0, width - overlap] if double else [0]
    cy = (yMin + yMax) / 2
    for shift in copies:
        builder.outline(pen, name, Transform(1, 0, 0, 1, shift, 0))
        centre = xMin + shift + width / 2
        if eyes == 1:
            dot(builder, pen, centre, cy, 0.8)
        elif eyes == 2:
            for side in (-1, 1):
                dot(builder, pen, centre + side * width * 0.18, cy, 0.7)


def multiocular(builder, pen):
    """Seven eyes: a small monocular o in the middle and six round it."""
    name = builder.of(0x043E)
    xMin, yMin, xMax, yMax = builder.bounds(name)
    scale = 0.42
    w, h = (xMax - xMin) * scale, (yMax - yMin) * scale
    cx, cy = 0, 340
    places = [(0, 0)] + [(math.cos(math.pi / 3 * i) * w * 0.95,
                          math.sin(math.pi / 3 * i) * h * 0.85) for i in range(6)]
    for dx, dy in places:
        x, y = cx + dx, cy + dy
        builder.outline(pen, name, Transform(scale, 0, 0, scale,
                                             x - (xMin + xMax) / 2 * scale,
                                             y - (yMin + yMax) / 2 * scale))
        dot(builder, pen, x, y, 0.45)


def add_spacing_marks(builder):
    """Kavyka and payerok standing on their own: Tarvel's combining ones
    (U+A67C, U+A67D) at the same height, with side bearings of their own."""
    for code, combining in ((0xA67E, 0xA67C), (0xA67F, 0xA67D)):
        builder.add(code, lambda pen, combining=combining: builder.outline(
            pen, builder.of(combining), Transform()))


def add_combining_letters(builder):
    """Ef and iotified e above the letter, scaled and placed as Tarvel's
    combining de (U+2DE3) is from its de."""
    de = builder.bounds(builder.of(0x0434))
    small = builder.bounds(builder.of(0x2DE3))
    scale = (small[3] - small[1]) / (de[3] - de[1])
    rise = small[1] - de[1] * scale
    centre = (small[0] + small[2]) / 2
    for code, letter in ((0xA69E, 0x0444), (0xA69F, 0x0465)):
        xMin, _, xMax, _ = builder.bounds(builder.of(letter))
        shift = centre - (xMin + xMax) / 2 * scale
        builder.add(code, lambda pen, letter=letter, shift=shift: builder.outline(
            pen, builder.of(letter), Transform(scale, 0, 0, scale, shift, rise)), mark=True)


def add_enclosing(builder):
    """Numeric signs round a letter: ornaments on a ring centred where
    Tarvel's marks hang, over the letter before them."""
    cx, cy, r = RING
    for code, ornament, count in ENCLOSING:
        def draw(pen, ornament=ornament, count=count):
            if ornament == "ring":
                shapes.circle(pen, cx, cy, r, True)
                shapes.circle(pen, cx, cy, r - STROKE, False)
            for i in range(count):
                angle = 2 * math.pi * i / count + math.pi / 2
                x, y = cx + r * math.cos(angle), cy + r * math.sin(angle)
                outward = Transform().rotate(angle - math.pi / 2)
                if ornament == "comma":
                    ornament_glyph(builder, pen, 0x2C, x, y, outward.rotate(math.pi), 0.8)
                elif ornament == "wave":
                    ornament_glyph(builder, pen, 0x0487, x, y, outward, 0.45)
                elif ornament == "dot":
                    dot(builder, pen, x, y, 0.6)
                elif ornament == "cross":
                    shapes.cross(pen, round(x), round(y), 45, 30)
                elif ornament == "ray":
                    inner, outer = r - 40, r + 40
                    shapes.bar(pen, cx + inner * math.cos(angle), cy + inner * math.sin(angle),
                               cx + outer * math.cos(angle), cy + outer * math.sin(angle), 34)
        builder.add(code, draw, mark=True)


def ornament_glyph(builder, pen, code, x, y, turn, scale):
    """Tarvel's glyph of `code`, scaled and turned about its centre, centred on (x, y)."""
    xMin, yMin, xMax, yMax = builder.bounds(builder.of(code))
    centre = Transform(1, 0, 0, 1, -(xMin + xMax) / 2, -(yMin + yMax) / 2)
    t = Transform(1, 0, 0, 1, x, y).transform(turn).scale(scale).transform(centre)
    builder.outline(pen, builder.of(code), t)


def add_all(font, noto_path=NOTO):
    """Adds every glyph of this module to `font`; returns the names of the new
    combining marks, which the caller classes as marks."""
    builder = Builder(font)
    add_borrowed(builder, TTFont(noto_path))
    add_punctuation(builder)
    add_o_variants(builder)
    add_spacing_marks(builder)
    add_combining_letters(builder)
    add_enclosing(builder)
    return builder.marks
