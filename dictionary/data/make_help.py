#!/usr/bin/env python3
"""Writes the dictionary's help files (RTF) from their sources in help/.

Source markup, one paragraph per block of lines:
  "= text"   the title;  "== text"  a heading;  "- text"  a list item;
  {b:...} bold, {i:...} italic, {g:...} Greek typed in the Vorda000
  transcription (shown in the font Vorda000; for files read by other
  programs written as Unicode Greek instead, {u:...}), {u:...} Unicode text
  in a Unicode font.
Files read in the program's article view use Vorda000 for Greek; vorda.rtf
is opened by the desktop's word processor and uses only Unicode.

  make_help.py OUTDIR           writes every file
  make_help.py --check OUTDIR   exits 1 when a committed file differs
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = ["readme", "vorda", "whatsnew", "letterport", "extend", "troubleshooting"]

HEAD = ("{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}"
        "{\\f1\\fnil\\fcharset0 Vorda000;}{\\f2\\froman\\fcharset0 Times New Roman;}}\n"
        "{\\colortbl;\\red0\\green0\\blue128;}\n")


def escape(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            n = ord(ch)
            out.append("\\u%d?" % (n if n < 32768 else n - 65536))
    return "".join(out)


def inline(text):
    out = ""
    pos = 0
    for m in re.finditer(r"\{([gbiu]):(.*?)\}(?=[\s,.:;—)»]|$)", text):
        out += escape(text[pos:m.start()])
        kind, body = m.group(1), m.group(2)
        if kind == "g":
            out += "{\\f1 " + escape(body) + "}"
        elif kind == "u":
            out += "{\\f2 " + escape(body) + "}"
        elif kind == "b":
            out += "{\\b " + escape(body) + "}"
        else:
            out += "{\\i " + escape(body) + "}"
        pos = m.end()
    return out + escape(text[pos:])


def render(source):
    rtf = HEAD
    for block in re.split(r"\n\s*\n", source.strip()):
        text = " ".join(line.strip() for line in block.splitlines())
        if text.startswith("== "):
            rtf += "\\pard\\sb120\\sa60\\f0\\fs26\\b\\cf1 " + inline(text[3:]) + "\\b0\\cf0\\par\n"
        elif text.startswith("= "):
            rtf += "\\pard\\sa120\\f0\\fs32\\b\\cf1 " + inline(text[2:]) + "\\b0\\cf0\\par\n"
        elif text.startswith("- "):
            rtf += "\\pard\\li360\\sa40\\f0\\fs22 \\u8226? " + inline(text[2:]) + "\\par\n"
        else:
            rtf += "\\pard\\sa80\\f0\\fs22 " + inline(text) + "\\par\n"
    return rtf + "}\n"


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    outdir = args[0] if args else HERE
    stale = []
    for name in SOURCES:
        with open(os.path.join(HERE, "help", name + ".txt"), encoding="utf-8") as f:
            rtf = render(f.read())
        path = os.path.join(outdir, name + ".rtf")
        if check:
            try:
                with open(path, encoding="ascii") as f:
                    if f.read() != rtf:
                        stale.append(path)
            except OSError:
                stale.append(path)
        else:
            with open(path, "w", encoding="ascii") as f:
                f.write(rtf)
    if stale:
        print("not what make_help.py writes: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
