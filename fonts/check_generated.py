#!/usr/bin/python3
"""Checks that the committed fonts and specimen.png are what generate_fonts.py
and make_specimen.py make now from the program's glyph table.

Usage: check_generated.py VORDA_GLYPHS FONT_FOLDER
Both generators give the same bytes at every run (the fonts keep their
sources' timestamps), so any difference means a committed file is stale:
`make fonts` writes them again. Exit status 1 names the stale files.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_fonts import STYLES, write_fonts  # noqa: E402
from glyph_table import read_table  # noqa: E402
from make_specimen import draw  # noqa: E402


def same_bytes(a, b):
    try:
        with open(a, "rb") as made, open(b, "rb") as committed:
            return made.read() == committed.read()
    except OSError:
        return False


def main():
    program, folder = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as fresh:
        table_file = os.path.join(fresh, "glyphs.tsv")
        with open(table_file, "w", encoding="utf-8") as out:
            subprocess.run([program], check=True, stdout=out)
        table = read_table(table_file)
        write_fonts(table, fresh)
        # The specimen drawn with the committed fonts: it must show them.
        draw(table, folder, os.path.join(fresh, "specimen.png"))
        names = [f"{face}{suffix}.ttf" for _, suffix, _, _ in STYLES
                 for face in ("Vorda000", "Vorda001")] + ["specimen.png"]
        stale = [n for n in names if not same_bytes(os.path.join(fresh, n), os.path.join(folder, n))]
    for name in stale:
        print(f"stale: {name} (run make fonts and commit the result)")
    print(f"{len(names) - len(stale)} of {len(names)} files are what the generators make")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
