#!/usr/bin/python3
# Gives the browser build its version, once everything else of the site is built: the digest
# (SHA-256) of each file packages.json lists goes into it ("digests"), and the version, a digest of
# those and of the service worker, into packages.json ("version") and into SITE/sw.js, written
# from the worker's source with the version in place of @VERSION@. The same files give the same
# version on any machine, at any time; a changed one gives a new version, which the worker takes
# whole (src/app/web/sw.js). Files are written only when they change.
#   version-web.py SITE SW_SOURCE
import hashlib
import json
import pathlib
import sys


def write(path, text):
    if not path.is_file() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: version-web.py SITE SW_SOURCE")
    site, worker_source = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    listing = site / "packages.json"
    manifest = json.loads(listing.read_text(encoding="utf-8"))
    manifest.pop("version", None)
    digests = {}
    for name in manifest["files"]:
        if name == "packages.json":
            continue  # it carries the version, which stands for it
        path = site / name
        if not path.is_file():
            sys.exit(f"version-web.py: {path}, listed in packages.json, is missing")
        digests[name] = hashlib.sha256(path.read_bytes()).hexdigest()
    manifest["digests"] = digests
    worker = worker_source.read_text(encoding="utf-8")
    if "@VERSION@" not in worker:
        sys.exit(f"version-web.py: {worker_source} has no @VERSION@ to put the version in")
    version = hashlib.sha256((json.dumps(manifest, sort_keys=True) + worker).encode("utf-8")).hexdigest()[:16]
    manifest["version"] = version
    write(listing, json.dumps(manifest, indent=1) + "\n")
    write(site / "sw.js", worker.replace("@VERSION@", version))


main()
