"""Reading the glyph table that build/bin/vorda-glyphs prints."""


def read_table(path):
    """{"Vorda000": {code: text}, "Vorda001": {code: text}} from the file at `path`."""
    table = {"Vorda000": {}, "Vorda001": {}}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            table[fields[0]][int(fields[1], 16)] = fields[2]
    return table
