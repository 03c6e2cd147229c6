#!/usr/bin/env bash
# Installs every Debian package Deckmarch needs to build, test and run, and the npm packages of the
# browser tests. Does nothing when all are there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libepoxy-dev libglm-dev libopenal-dev libstb-dev libvorbis-dev libogg-dev
  nlohmann-json3-dev libspdlog-dev libcli11-dev
  libgoogle-perftools-dev  # tcmalloc, the allocator of the desktop builds
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri libegl1 libegl-mesa0 libgles2
  emscripten vorbis-tools chromium  # the browser build (its sounds in Ogg) and its tests
  fonttools optipng  # the browser build's fonts cut to the glyphs the game draws, its pictures recompressed
  clang libclang-rt-14-dev  # the fuzz targets (tests/fuzz/run.sh)
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node and npm may come from another source than Debian's packages; any will do.
command -v npm > /dev/null || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
# The browser tests drive the system's chromium through puppeteer-core (it downloads no browser);
# bench/lighthouse.mjs runs the auditor in it.
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -f "$root/node_modules/puppeteer-core/package.json" ] || [ ! -f "$root/node_modules/lighthouse/package.json" ]; then
  (cd "$root" && npm ci --no-audit --no-fund --loglevel=error)
fi
