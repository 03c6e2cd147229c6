#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window. Extra arguments go to the
# game (for example: ./play.sh --headless --frames 300, or ./play.sh --size 720x1280).
# ./play.sh --web [PORT] builds the browser version instead and serves it on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  scripts/build-web.sh
  exec node scripts/serve-web.mjs build-web "${2:-8080}"
fi
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > build.configure.log 2>&1 || { cat build.configure.log; exit 1; }
cmake --build build -j "$(nproc)" --target deckmarch_app
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<'TEXT'
No display here, so no window can open. Instead:
  ./play.sh --headless                           play without a window (600 frames)
  ./play.sh --headless --script input.jsonl      ... with pointer input from a file
  ./play.sh --screenshot shot.png --frames 120   see the game: a picture of frame 120
TEXT
  exit 2
fi
exec ./build/deckmarch "$@"
