#!/usr/bin/python3
"""Checks the committed fonts against the program's glyph table.

Usage: test_fonts.py VORDA_GLYPHS FONT_FOLDER
Every code of both layouts maps to a real glyph (not the missing-glyph box)
in each style; the face names are Vorda000 and Vorda001; the glyph at each
Vorda000 code is the DejaVu Serif glyph of the Unicode character the table
names (and the points of Vorda001 stand on a dotted circle).
"""
import subprocess
import sys

from fontTools.ttLib import TTFont

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
STYLES = [("", "Regular", "DejaVuSerif.ttf", "DejaVuSans.ttf"),
          ("-Bold", "Bold", "DejaVuSerif-Bold.ttf", "DejaVuSans-Bold.ttf"),
          ("-Italic", "Italic", "DejaVuSerif-Italic.ttf", "DejaVuSans-Oblique.ttf"),
          ("-BoldItalic", "Bold Italic", "DejaVuSerif-BoldItalic.ttf", "DejaVuSans-BoldOblique.ttf")]


def main():
    output = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    table = {"Vorda000": {}, "Vorda001": {}}
    for line in output.splitlines():
        fields = line.split("\t")
        table[fields[0]][int(fields[1], 16)] = fields[2]
    failures = []
    checked = 0
    for suffix, style, serif, sans in STYLES:
        for face, source in (("Vorda000", serif), ("Vorda001", sans)):
            font = TTFont(f"{sys.argv[2]}/{face}{suffix}.ttf")
            source_cmap = TTFont(DEJAVU + source).getBestCmap()
            name = font["name"]
            if name.getDebugName(1) != face or name.getDebugName(2) != style:
                failures.append(f"{face}{suffix}: names {name.getDebugName(1)!r} {name.getDebugName(2)!r}")
            cmap = font.getBestCmap()
            glyf = font["glyf"]
            for code, text in table[face].items():
                checked += 1
                glyph_name = cmap.get(code)
                if glyph_name is None or glyph_name == ".notdef":
                    failures.append(f"{face}{suffix} {code:02X}: no glyph")
                    continue
                glyph = glyf[glyph_name]
                if code != 0x20 and glyph.numberOfContours == 0:
                    failures.append(f"{face}{suffix} {code:02X}: empty glyph")
                expected = source_cmap.get(ord(text))
                if glyph_name != expected and glyph_name != f"{expected}.oncircle":
                    failures.append(f"{face}{suffix} {code:02X}: {glyph_name}, expected {expected} ({text})")
            extra = set(cmap) - set(table[face])
            if extra:
                failures.append(f"{face}{suffix}: codes outside the table {sorted(extra)}")
    for failure in failures:
        print(failure)
    print(f"{checked - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
