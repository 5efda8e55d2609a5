#!/usr/bin/python3
"""Draws specimen.png: every code of Vorda000 and Vorda001 in a grid with its
hexadecimal code, so that a person can check the glyphs at a glance.

Usage: make_specimen.py GLYPH_TABLE FONT_FOLDER OUTPUT_PNG
(GLYPH_TABLE is what build/bin/vorda-glyphs prints.) Needs python3-pil.
"""
import sys

from glyph_table import read_table
from PIL import Image, ImageDraw, ImageFont

CELL_W, CELL_H, COLUMNS = 58, 70, 16
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def draw(table, folder, output):
    """The specimen of the glyph table `table` with the fonts in `folder`, as the PNG `output`."""
    rows = (0x100 - 0x20) // COLUMNS
    block_h = 40 + rows * CELL_H
    image = Image.new("RGB", (COLUMNS * CELL_W + 20, 2 * block_h + 20), "white")
    draw = ImageDraw.Draw(image)
    label = ImageFont.truetype(LABEL_FONT, 11)
    title = ImageFont.truetype(LABEL_FONT, 18)
    for block, face in enumerate(("Vorda000", "Vorda001")):
        glyph_font = ImageFont.truetype(f"{folder}/{face}.ttf", 34)
        top = 10 + block * block_h
        draw.text((10, top + 8), f"{face}: {len(table[face])} glyphs", font=title, fill="black")
        for code in range(0x20, 0x100):
            row, column = divmod(code - 0x20, COLUMNS)
            x, y = 10 + column * CELL_W, top + 40 + row * CELL_H
            has = code in table[face]
            draw.rectangle([x, y, x + CELL_W - 1, y + CELL_H - 1], outline="#999999",
                           fill="white" if has else "#e8e8e8")
            draw.text((x + 3, y + 2), f"{code:02X}", font=label, fill="#c00000" if has else "#999999")
            if has:
                draw.text((x + CELL_W / 2, y + 44), chr(code), font=glyph_font, fill="black", anchor="mm")
    image.save(output)


def main():
    draw(read_table(sys.argv[1]), sys.argv[2], sys.argv[3])


if __name__ == "__main__":
    main()
