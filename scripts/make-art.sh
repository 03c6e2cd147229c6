#!/usr/bin/env bash
# Rebuilds the picture generator and redraws every picture in assets/art, and the browser page's
# app icons in src/app/web.
# Usage: scripts/make-art.sh [--contact FILE]   (FILE: a sheet of all pictures, for review)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build/artgen}"
cmake -S "$root/tools/artgen" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j8
"$build/artgen" "$root/assets/art" --icons "$root/src/app/web" "$@"
