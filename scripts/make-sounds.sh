#!/usr/bin/env bash
# Rebuilds the synthesiser and rewrites every sound in assets/sounds/ (the results are committed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build/sfxgen}"
cmake -S "$root/tools/sfxgen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j8
"$build/sfxgen" "$root/assets/sounds"
