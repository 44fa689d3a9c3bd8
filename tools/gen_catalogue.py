#!/usr/bin/env python3
"""Writes data/d2items.dat, the shipped rune word catalogue, from the game's
tables kept in data/source/ (runes.tsv, runewords.tsv, itemtypes.tsv).

    python3 tools/gen_catalogue.py            # rewrite data/d2items.dat
    python3 tools/gen_catalogue.py --check    # exit 1 if the file is not current

The next patch is a table edit and one run of this script.
"""
import csv
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "data", "source")
TARGET = os.path.join(ROOT, "data", "d2items.dat")

PATCH = "Diablo II: Resurrected 3.1.91637 (Reign of the Warlock data, February 2026)"

# Category text names (as the program shows them) and their bits.
CATEGORIES = [
    ("Helms", 0x0001), ("Body Armors", 0x0002), ("Shields", 0x0004), ("Paladin shields", 0x0008),
    ("Axes", 0x0010), ("Claws", 0x0020), ("Clubs", 0x0040), ("Hammers", 0x0080), ("Maces", 0x0100),
    ("Missile Weapons", 0x0200), ("Polearms", 0x0400), ("Scepters", 0x0800),
    ("Staves (not Orbs)", 0x1000), ("Swords", 0x2000), ("Wands", 0x4000),
]
CATEGORY_BITS = dict(CATEGORIES)

# Socketable kinds of item outside the 15 categories, by the names the item
# type table uses; kinds with no sockets ("(0 sockets)") are left out.
OTHER_KINDS = {"Spears": "spears", "Amazon spears": "spears", "Daggers/knives": "daggers", "Sorceress orbs": "orbs"}
OTHER_ORDER = ["spears", "daggers", "orbs"]
# Daggers belong with swords ("Swords and Knives" in the game's type tree): a
# word made only in daggers is listed under Swords so that a search finds it.
DAGGER_HOME = "Swords"

# Facts the tables keep in their notes rather than in a column.
EXTRA_LINES = {
    "Holy Thunder": "Needs character level 24: its +3 to Holy Shock raises the requirement",
}

MAX_LINE = 997
MAX_NAME = 99
MAX_DESCRIPTION = 999
MAX_RUNE_TEXT = 99


def read_table(name):
    with open(os.path.join(SOURCE, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def join_words(words):
    return words[0] if len(words) == 1 else ", ".join(words[:-1]) + " and " + words[-1]


def item_types(codes, types_by_code):
    mask = 0
    others = set()
    for code in codes:
        row = types_by_code[code]
        for name in filter(None, (c.strip() for c in row["categories"].split(","))):
            mask |= CATEGORY_BITS[name]
        for kind in filter(None, (k.strip() for k in row["other_types_covered"].split(","))):
            if kind in OTHER_KINDS:
                others.add(OTHER_KINDS[kind])
    return mask, [k for k in OTHER_ORDER if k in others]


def notes_for(row):
    """Property lines that say where and in which games the word can be made."""
    lines = []
    if row["version"] == "D2R 3.x RotW":
        lines.append("Reign of the Warlock games only")
    ladder = row["ladder_only"]
    if ladder == "yes":
        lines.append("Ladder only")
    elif ladder.startswith("no (not craftable in ladder)"):
        lines.append("Non-ladder only: cannot be made in ladder games")
    return lines


def build_entries():
    rune_levels = {r["name"].upper(): int(r["required_level"]) for r in read_table("runes.tsv")}
    types_by_code = {t["code"]: t for t in read_table("itemtypes.tsv")}
    entries = []
    for row in read_table("runewords.tsv"):
        if row["version"] == "LoD":
            continue  # the older row of a word whose item types changed; the current row follows
        runes = row["runes"].split()
        level = max(rune_levels[r] for r in runes)
        if level != int(row["required_level"]):
            sys.exit("%s: the runes give level %d, the table says %s" % (row["name"], level, row["required_level"]))
        mask, others = item_types(row["itypes"].split(), types_by_code)
        first_lines = []
        if mask == 0 and others == ["daggers"]:
            mask = CATEGORY_BITS[DAGGER_HOME]
            first_lines.append("Only in daggers (listed under Swords)")
        elif others:
            first_lines.append("Also in " + join_words(others))
        extra = [EXTRA_LINES[row["name"]]] if row["name"] in EXTRA_LINES else []
        properties = first_lines + notes_for(row) + extra + [p.strip() for p in row["properties"].split(" | ")]
        entries.append({"level": level, "runes": runes, "mask": mask, "name": row["name"],
                        "properties": properties, "version": row["version"]})
    entries.sort(key=lambda e: (e["level"], e["name"], e["version"]))
    return entries


def format_line(entry):
    for text in [entry["name"]] + entry["properties"]:
        if ";" in text or "\n" in text or "\r" in text:
            sys.exit("%s: a ';' or line break inside a field: %r" % (entry["name"], text))
    if len(entry["name"]) > MAX_NAME:
        sys.exit("%s: name too long" % entry["name"])
    if sum(len(r) + 1 for r in entry["runes"]) > MAX_RUNE_TEXT:
        sys.exit("%s: runes too long" % entry["name"])
    description = "\r\n".join(entry["properties"])
    if len(description) > MAX_DESCRIPTION:
        sys.exit("%s: properties too long (%d)" % (entry["name"], len(description)))
    fields = [str(entry["level"]), str(len(entry["runes"]))] + entry["runes"] + [str(entry["mask"]), entry["name"]]
    line = ";".join(fields + entry["properties"])
    if len(line) > MAX_LINE:
        sys.exit("%s: line too long (%d)" % (entry["name"], len(line)))
    line.encode("cp1252")  # the program reads 8-bit text in the Windows code page
    return line


def header(count):
    lines = [
        "# Tolvane rune word catalogue: every rune word of " + PATCH + ".",
        "# %d rune words, the newest version of each; generated by tools/gen_catalogue.py" % count,
        "# from data/source/ (the game's Runes.txt, Misc.txt and ItemTypes.txt data). Edit the",
        "# tables there and run the generator instead of editing this file.",
        "#",
        "# One rune word per line, fields separated by ';':",
        "#   level;rune count;rune 1;...;rune n;item types;name;property 1;...;property n",
        "# level: the highest required level of its runes (Hel requires none).",
        "# runes: EL ELD TIR NEF ETH ITH TAL RAL ORT THUL AMN SOL SHAEL DOL HEL IO LUM KO FAL",
        "#        LEM PUL UM MAL IST GUL VEX OHM LO SUR BER JAH CHAM ZOD, in the word's order.",
        "# item types: the sum of the categories the word can be made in:",
    ]
    for name, bit in CATEGORIES:
        lines.append("#   %5d %s" % (bit, name))
    lines += [
        "# Spears, daggers and orbs have no category: a first property line says so.",
        "# properties: as the game shows them (without the runes' own socket bonuses),",
        "# one per field; ladder-only and one-mode words say so in a property line.",
        "# Lines starting with '#' are comments. Tolvane holds at most 100 rune words.",
    ]
    return lines


def render():
    entries = build_entries()
    lines = header(len(entries)) + [format_line(e) for e in entries]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def main():
    content = render()
    if "--check" in sys.argv[1:]:
        with open(TARGET, "rb") as f:
            current = f.read()
        if current != content:
            sys.exit("data/d2items.dat is not what tools/gen_catalogue.py writes from data/source/")
        return
    with open(TARGET, "wb") as f:
        f.write(content)


if __name__ == "__main__":
    main()
