#!/usr/bin/python3
"""Builds the fonts Vorda000 (Greek) and Vorda001 (Hebrew and signs).

Usage: generate_fonts.py GLYPH_TABLE OUTPUT_FOLDER

GLYPH_TABLE is what build/bin/vorda-glyphs prints: the program's own table of
glyph code -> Unicode, the single source of both layouts. Each glyph is taken
from a free font of Debian's packages: DejaVu Serif for Vorda000 (regular,
bold, italic, bold italic), DejaVu Sans for Vorda001 (Hebrew; points are put
on a dotted circle). The fonts map their glyph codes as the code points
U+0020-U+00FF, which is how the program stores text in these faces.

DejaVu fonts are derived from Bitstream Vera; their licence lets derived
fonts be distributed under new names, which is why these are called Vorda000
and Vorda001 (see LICENSE-DejaVu.txt beside this script). Run it by hand
after the glyph table changes; its output is committed.
"""
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphComponent
from glyph_table import read_table

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
STYLES = [
    # (style name, file suffix, Vorda000 source, Vorda001 source)
    ("Regular", "", "DejaVuSerif.ttf", "DejaVuSans.ttf"),
    ("Bold", "-Bold", "DejaVuSerif-Bold.ttf", "DejaVuSans-Bold.ttf"),
    ("Italic", "-Italic", "DejaVuSerif-Italic.ttf", "DejaVuSans-Oblique.ttf"),
    ("Bold Italic", "-BoldItalic", "DejaVuSerif-BoldItalic.ttf", "DejaVuSans-BoldOblique.ttf"),
]
DOTTED_CIRCLE = 0x25CC


def is_mark(text):
    return len(text) == 1 and unicodedata.combining(text) != 0


def build(face, style, suffix, source, glyphs, output):
    font = TTFont(DEJAVU + source, recalcTimestamp=False)  # the same output every run
    cmap = font.getBestCmap()
    needed = {".notdef"}
    wanted = {}  # code -> glyph name, or ("mark", name) for points on a circle
    for code, text in sorted(glyphs.items()):
        if len(text) != 1 or ord(text) not in cmap:
            raise SystemExit(f"{face}: no single glyph for code {code:02X} ({text!r}) in {source}")
        name = cmap[ord(text)]
        needed.add(name)
        wanted[code] = ("mark", name) if is_mark(text) else name
    if any(isinstance(v, tuple) for v in wanted.values()):
        needed.add(cmap[DOTTED_CIRCLE])

    options = subset.Options()
    options.glyph_names = True
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "kern", "FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=sorted(needed))
    subsetter.subset(font)

    glyf = font["glyf"]
    hmtx = font["hmtx"]
    order = font.getGlyphOrder()
    circle = cmap[DOTTED_CIRCLE] if DOTTED_CIRCLE in cmap else None
    final = {}
    for code, target in wanted.items():
        if isinstance(target, str):
            final[code] = target
            continue
        mark = target[1]
        name = f"{mark}.oncircle"
        if name not in glyf.glyphs:
            advance = hmtx[circle][0]
            # Centre the point on the circle, whatever side its outline lies on.
            mark_glyph = glyf[mark]
            mark_glyph.recalcBounds(glyf)
            circle_glyph = glyf[circle]
            circle_glyph.recalcBounds(glyf)
            shift = round((circle_glyph.xMin + circle_glyph.xMax) / 2 - (mark_glyph.xMin + mark_glyph.xMax) / 2)
            composite = Glyph()
            composite.numberOfContours = -1
            composite.components = []
            for component_name, x in ((circle, 0), (mark, shift)):
                component = GlyphComponent()
                component.glyphName = component_name
                component.x, component.y = x, 0
                component.flags = 0x0001 | 0x0002  # word arguments, x/y values
                composite.components.append(component)
            glyf.glyphs[name] = composite
            order.append(name)
            hmtx[name] = (advance, 0)
        final[code] = name
    font.setGlyphOrder(order)
    glyf.glyphOrder = order

    for table in font["cmap"].tables:
        table.cmap = {code: name for code, name in final.items()} if table.isUnicode() else {}
    font["cmap"].tables = [t for t in font["cmap"].tables if t.isUnicode()]
    font["OS/2"].ulCodePageRange1 = 1  # Latin 1: the fonts declare character set 0
    font["OS/2"].ulCodePageRange2 = 0
    font["OS/2"].usFirstCharIndex = min(final)
    font["OS/2"].usLastCharIndex = max(final)

    names = font["name"]
    full = face if style == "Regular" else f"{face} {style}"
    postscript = face + ("-" + style.replace(" ", "") if style != "Regular" else "")
    for record in list(names.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    for name_id, value in ((1, face), (2, style), (3, f"Quell: {full}"), (4, full), (6, postscript)):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    names.setName(f"{full} is made from DejaVu fonts for the Vorda dictionary; "
                  "DejaVu changes are in the public domain, Bitstream Vera is (c) 2003 Bitstream, Inc.",
                  10, 3, 1, 0x409)
    font.save(output)


def write_fonts(table, folder):
    """Every style of both faces of the glyph table `table`, into `folder`."""
    for style, suffix, serif, sans in STYLES:
        build("Vorda000", style, suffix, serif, table["Vorda000"], f"{folder}/Vorda000{suffix}.ttf")
        build("Vorda001", style, suffix, sans, table["Vorda001"], f"{folder}/Vorda001{suffix}.ttf")


def main():
    write_fonts(read_table(sys.argv[1]), sys.argv[2])


if __name__ == "__main__":
    main()
