#!/usr/bin/env bash
# Builds the game for the browser into build-web/: index.html, deckmarch.js, deckmarch.wasm, the
# data packages (deckmarch-NAME.data, the assets and fonts), packages.json, which lists them and
# every file of the site with its digest and the build's version, and sw.js, the service worker
# of that version; then prints their sizes on disk and as sent (brotli).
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
# Each file also goes as FILE.br beside it, brotli at its best, which scripts/serve-web.mjs sends
# to browsers that take it; the sizes printed are on disk and as sent.
node --input-type=module - "$site" <<'JS'
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants } from "node:zlib";
const site = process.argv[2];
const kb = (n) => Math.round(n / 1024);
let disk = 0, sent = 0;
for (const name of [...JSON.parse(readFileSync(join(site, "packages.json"), "utf8")).files, "sw.js"]) {
  const file = join(site, name);
  const body = readFileSync(file);
  const br = brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length } });
  writeFileSync(file + ".br", br);
  disk += body.length;
  sent += br.length;
  console.log(`${name.padEnd(24)} ${String(kb(body.length)).padStart(6)} KB  (${kb(br.length)} KB brotli)`);
}
console.log(`${"everything".padEnd(24)} ${String(kb(disk)).padStart(6)} KB  (${kb(sent)} KB brotli)`);
JS
