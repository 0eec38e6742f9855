#!/usr/bin/python3
"""Cuts the game's fonts down to the characters it can write, for the page's download.

Those characters are every one in the language files, every one that the code writes (a character or an escape such
as \\u00a0 in a source file) and printable ASCII. The fonts and the folders they are found in are read from the table
in src/platform/text/fonts.cpp, so that a font added there is cut too. A face of a collection becomes a font file of
its own, "<name>-<face>.otf", which the page opens as face 0.
"""

import argparse
import pathlib
import re
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FONT_TABLE = pathlib.Path("platform/text/fonts.cpp")
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def characters(texts: pathlib.Path, code: pathlib.Path) -> set[int]:
    found = set(range(0x20, 0x7F))
    for path in sorted(texts.glob("*.txt")):
        found.update(ord(c) for c in path.read_text(encoding="utf-8"))
    for path in sorted([*code.rglob("*.cpp"), *code.rglob("*.h")]):
        source = path.read_text(encoding="utf-8")
        found.update(ord(c) for c in source if ord(c) > 0x7F)
        for short, long in ESCAPE.findall(source):
            found.add(int(short or long, 16))
    # Line ends and tabs are no glyphs.
    return {c for c in found if c >= 0x20}


def font_table(code: pathlib.Path) -> tuple[list[tuple[str, int]], list[str]]:
    """The (file, face) pairs and the folders of the game's font table."""
    source = (code / FONT_TABLE).read_text(encoding="utf-8")
    table = re.search(r"kFiles\{\{(.*?)\}\};", source, re.DOTALL)
    table = table.group(1) if table else ""
    files = [(name, int(face or 0)) for name, face in re.findall(r'\{"([^"]+\.tt[fc])"(?:,\s*(\d+))?\}', table)]
    folders = re.findall(r'"(/usr/share/fonts[^"]*)"', source)
    # Every font file named in the table must be a row that was understood, or the page would lack that font.
    named = re.findall(r'"([^"]+\.(?:ttf|ttc|otf))"', table)
    if not files or not folders or len(named) != len(files):
        sys.exit(f"subset_fonts: the font table in {code / FONT_TABLE} is not as expected")
    return files, folders


def web_name(name: str, face: int) -> str:
    return f"{name[:-4]}-{face}.otf" if name.endswith(".ttc") else name


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, required=True, help="the folder to write files/ into")
    parser.add_argument("--texts", type=pathlib.Path, required=True, help="the language files' folder")
    parser.add_argument("--code", type=pathlib.Path, required=True, help="the game's src/ folder")
    arguments = parser.parse_args()

    wanted = characters(arguments.texts, arguments.code)
    files, folders = font_table(arguments.code)
    out = arguments.out / "files"
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)

    options = subset.Options()
    options.layout_features = ["*"]  # Arabic and Nastaliq join through many features.
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    for name, face in dict.fromkeys(files):
        source = next((pathlib.Path(f) / name for f in folders if (pathlib.Path(f) / name).exists()), None)
        if source is None:
            sys.exit(f"subset_fonts: the font {name} is not installed")
        font = TTFont(source, fontNumber=face, lazy=False)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=wanted)
        subsetter.subset(font)
        font.save(out / web_name(name, face))
        font.close()
    total = sum(f.stat().st_size for f in out.iterdir())
    print(f"subset_fonts: {len(wanted)} characters, {len(files)} faces, {total / 1e6:.1f} MB")


if __name__ == "__main__":
    main()
