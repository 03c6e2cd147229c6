#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Extra arguments go to the game
# (for example: ./play.sh --headless --frames 300).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > build.configure.log 2>&1 || { cat build.configure.log; exit 1; }
cmake --build build -j "$(nproc)" --target deckmarch_app
if [ $# -eq 0 ]; then set -- --headless; fi
exec ./build/deckmarch "$@"
