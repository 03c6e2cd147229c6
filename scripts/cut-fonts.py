#!/usr/bin/python3
# Cuts the game's fonts down to the glyphs it draws, for the browser build: printable ASCII (the
# digits among it), every character of the texts in the data files (assets/**/*.json), and the
# characters the code writes in its own texts (non-ASCII characters and \u escapes in string
# literals under src/). Fails, naming the file, the place in it and the character, when a data
# file uses a character that a font does not have, so no text is drawn with a box.
#   cut-fonts.py ASSETS SRC OUT_DIR FONT...
# Needs Debian's fonttools (scripts/install-deps.sh); run with the system's python3.
import json
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def data_texts(assets):
    """(file, place, text) for every string in the data files."""
    def walk(value, place):
        if isinstance(value, str):
            yield place, value
        elif isinstance(value, dict):
            for key, item in value.items():
                yield from walk(item, f"{place}.{key}" if place else key)
        elif isinstance(value, list):
            for i, item in enumerate(value):
                yield from walk(item, f"{place}[{i}]")

    for path in sorted(assets.rglob("*.json")):
        try:
            document = json.loads(path.read_text(encoding="utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as e:
            sys.exit(f"{path}: not a JSON file in UTF-8 ({e})")
        for place, text in walk(document, ""):
            yield path.relative_to(assets.parent), place, text


def code_characters(src):
    literal = re.compile(r'"(?:[^"\\\n]|\\.)*"')
    escape = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")
    found = set()
    for path in src.rglob("*"):
        if path.suffix not in (".cpp", ".h"):
            continue
        for line in path.read_text(encoding="utf-8").splitlines():
            code = line.split("//", 1)[0]
            for text in literal.findall(code):
                if "Log::" in code:
                    continue  # log lines go to the console, not the screen
                found.update(ch for ch in text if ord(ch) > 0x7E)
                found.update(chr(int(a or b, 16)) for a, b in escape.findall(text))
    return found


def main():
    if len(sys.argv) < 5:
        sys.exit("usage: cut-fonts.py ASSETS SRC OUT_DIR FONT...")
    assets, src, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    fonts = [pathlib.Path(f) for f in sys.argv[4:]]
    texts = list(data_texts(assets))
    wanted = {chr(c) for c in range(0x20, 0x7F)} | code_characters(src)
    for _, _, text in texts:
        wanted.update(ch for ch in text if ch >= " ")
    out.mkdir(parents=True, exist_ok=True)
    missing = []
    for font in fonts:
        target = out / font.name
        options = subset.Options()
        options.hinting = False  # the glyphs are rasterised unhinted
        options.layout_features = ["kern"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.drop_tables += ["FFTM"]  # the font tool's time stamps
        face = subset.load_font(str(font), options)
        cut = subset.Subsetter(options)
        cut.populate(unicodes=[ord(ch) for ch in wanted])
        cut.subset(face)
        subset.save_font(face, str(target), options)
        has = set(TTFont(str(target)).getBestCmap())
        for file, place, text in texts:
            for ch in sorted({ch for ch in text if ch >= " "}):
                if ord(ch) not in has:
                    missing.append(f"{file}: {place}: the character {ch!r} (U+{ord(ch):04X}) is not in the font {font.name}")
    if missing:
        sys.exit("\n".join(missing))


main()
