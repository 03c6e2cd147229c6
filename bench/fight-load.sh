#!/usr/bin/env bash
# Instructions a fight's load costs in a process that has already played one (the world reset
# and the scene loaded, as --balance --scene does before each fight), counted by callgrind on
# one core: a worker's count less its parent's, over the fights it played.
#
#   bench/fight-load.sh [BUILD_DIR] [FIGHTS]     (default: build 20)
set -euo pipefail
cd "$(dirname "$0")/.."
fights=${2:-20}
command -v valgrind > /dev/null || { echo "fight-load.sh: needs valgrind" >&2; exit 2; }
[ -x "${1:-build}/deckmarch" ] || { echo "fight-load.sh: no ${1:-build}/deckmarch; build first" >&2; exit 2; }
build=$(cd "${1:-build}" && pwd)
assets=$(pwd)/assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && taskset -c 0 valgrind --tool=callgrind --trace-children=yes \
  --toggle-collect='dm::Engine::ResetKeepingAssets()' --toggle-collect='dm::SceneManager::LoadNow*' \
  "$build/deckmarch" --assets "$assets" --balance --scene --fights "$fights" --enemy Goblin \
  > /dev/null 2>&1)
# The parent loads the first fight; the worker, forked after it, inherits its count.
counts=$(grep -h '^summary:' "$work"/callgrind.out.* | awk '{print $2}' | sort -n)
parent=$(echo "$counts" | head -1)
worker=$(echo "$counts" | tail -1)
echo "fight-load.sh: a fight's load after the first: $(( (worker - parent) / fights )) instructions"
