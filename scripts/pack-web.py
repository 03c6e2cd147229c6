#!/usr/bin/python3
# Packs the browser build's files into the data packages the page fetches, in this order:
#   menu    every data file (scenes, data, resources: small), the fonts, and the pictures the
#           loading screen and the menu show: what the menu needs to be usable;
#   map     the pictures the map and the end of the campaign show besides those (the cards and
#           the enemies among them, for the fight card and the deck viewer, and those the code
#           names);
#   fight   every other picture (the fight's, the cards' from their resource folder);
#   sounds  every sound.
# The page fetches the packages its first scene needs before the game starts, the others while the
# player is on the menu. A scene waits for every package up to the one that lists it (a fight for
# the map's and the fight's), none for the sounds: a sound asked for before it has arrived is silent.
# Writes SITE/deckmarch-NAME.data (the files one after another) and SITE/packages.json: the
# packages with their files (path in the game, offset and size), the scenes each is the last
# package of, and the list of every file of the site (scripts/version-web.py then adds their
# digests and the build's version).
#   pack-web.py SITE ASSETS [SOURCE@PATH ...]    (SOURCE@PATH: a file packed at another path, or
#                                                 in place of the asset at that path)
import json
import pathlib
import re
import sys

PICTURES = {".png", ".jpg", ".jpeg"}
SOUNDS = {".wav", ".ogg"}
ORDER = [
    ("menu", ["LoadingScene", "MenuScene"]),
    ("map", ["MapScene", "WinScene"]),
    ("fight", None),  # every other scene
    ("sounds", []),
]
# Folders whose files a package's scenes show without naming them: the map's fight card shows the
# enemy and what a win gives, its deck viewer every card of the deck and of the rewards.
SHOWN_BY = {"map": ["resources/CardPlayerPrefabs", "data/enemies", "data/rewards"]}
# Pictures the game's code names (a kind's shape on any card face) go with the map's, whose deck
# viewer shows card faces too.
CODE_PICTURE = re.compile(r'"(art/[^"]+\.(?:png|jpg|jpeg))"')


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings(item)


def named_in_code(source):
    """The asset files (relative paths) that the C++ sources under `source` name as literals."""
    return {m for f in sorted(source.rglob("*.cpp")) for m in CODE_PICTURE.findall(f.read_text(encoding="utf-8"))}


def reached(assets, scenes, folders):
    """The asset files (relative paths) that the scenes' files and the folders' files name, and
    those their files name."""
    seen, todo = set(), [f"scenes/{name}.json" for name in scenes]
    for folder in folders:
        todo += sorted(p.relative_to(assets).as_posix() for p in (assets / folder).rglob("*.json"))
    while todo:
        rel = todo.pop()
        if rel in seen or not (assets / rel).is_file():
            continue
        seen.add(rel)
        if rel.endswith(".json"):
            for text in strings(json.loads((assets / rel).read_text(encoding="utf-8"))):
                path = text.split("#", 1)[0]
                if path and not path.startswith("/") and ".." not in path:
                    todo.append(path)
    return seen


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: pack-web.py SITE ASSETS [SOURCE@PATH ...]")
    site, assets = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = {}  # path in the game -> source file
    for source in sorted(p for p in assets.rglob("*") if p.is_file()):
        files["/assets/" + source.relative_to(assets).as_posix()] = source
    for mapping in sys.argv[3:]:
        source, path = mapping.rsplit("@", 1)
        files[path] = pathlib.Path(source)
    all_scenes = sorted(p.stem for p in (assets / "scenes").glob("*.json"))
    named = {name for _, scenes in ORDER if scenes for name in scenes}
    placed, packages = set(), []
    for name, scenes in ORDER:
        scenes = scenes if scenes is not None else [s for s in all_scenes if s not in named]
        shown = reached(assets, scenes, SHOWN_BY.get(name, []))
        if name == "map":
            shown |= named_in_code(assets.parent / "src")
        pictures = {"/assets/" + rel for rel in shown}

        def belongs(path):
            suffix = pathlib.PurePosixPath(path).suffix.lower()
            if name == "menu":
                return suffix not in PICTURES | SOUNDS or path in pictures
            if name == "sounds":
                return suffix in SOUNDS
            return suffix in PICTURES and (path in pictures or name == "fight")

        mine = [path for path in sorted(files) if path not in placed and belongs(path)]
        placed.update(mine)
        data = bytearray()
        listed = []
        for path in mine:
            body = files[path].read_bytes()
            listed.append({"path": path, "offset": len(data), "size": len(body)})
            data += body
        file = f"deckmarch-{name}.data"
        (site / file).write_bytes(data)
        packages.append({"name": name, "file": file, "bytes": len(data), "scenes": scenes, "files": listed})
    left = sorted(set(files) - placed)
    if left:
        sys.exit("pack-web.py: no package for " + ", ".join(left))
    site_files = ["index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png", "deckmarch.js", "deckmarch.wasm",
                  "packages.json"] + [p["file"] for p in packages]
    manifest = {"files": site_files, "packages": packages}
    (site / "packages.json").write_text(json.dumps(manifest, indent=1) + "\n", encoding="utf-8")


main()
