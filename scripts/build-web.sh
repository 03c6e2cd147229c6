#!/usr/bin/env bash
# Builds the game for the browser into build-web/: index.html, deckmarch.js, deckmarch.wasm and
# deckmarch.data (the assets and fonts), then prints their sizes as sent (gzip) and on disk.
# Installs what is missing first (emscripten is one of scripts/install-deps.sh's packages).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="$root/build-web"
"$root/scripts/install-deps.sh"
# Debian's emscripten runs on the JavaScript packages Debian keeps there.
export NODE_PATH=/usr/share/nodejs
# ccache, when there is one, keeps the compiled sources for a build from scratch; the
# precompiled header is cached only with these allowances.
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
emcmake cmake -S "$root" -B "$site/cmake" -DCMAKE_BUILD_TYPE=Release -DDECKMARCH_WEB_SITE="$site" "${launcher[@]}" \
  > "$site.configure.log" 2>&1 || { cat "$site.configure.log"; exit 1; }
cmake --build "$site/cmake" -j "${JOBS:-$(nproc)}"
total=0
zipped=0
for f in index.html deckmarch.js deckmarch.wasm deckmarch.data; do
  size=$(stat -c %s "$site/$f")
  gz=$(gzip -c "$site/$f" | wc -c)
  total=$((total + size))
  zipped=$((zipped + gz))
  printf '%-16s %8d KB  (%d KB gzip)\n' "$f" $((size / 1024)) $((gz / 1024))
done
printf '%-16s %8d KB  (%d KB gzip)\n' "everything" $((total / 1024)) $((zipped / 1024))
