#!/usr/bin/env bash
# Instructions a whole headless campaign costs, from the start of the process to the victory
# screen (seed 1 by default), with the frames in which nothing happens skipped as --autoplay
# does and with every frame run (--every-frame), counted by callgrind on one core; and how many
# times fewer the skipping run takes.
#
#   bench/campaign-instructions.sh [BUILD_DIR] [SEED]     (default: build 1)
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${2:-1}
command -v valgrind > /dev/null || { echo "campaign-instructions.sh: needs valgrind" >&2; exit 2; }
game="${1:-build}/deckmarch"
[ -x "$game" ] || { echo "campaign-instructions.sh: no $game; build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() {  # name, then the game's extra arguments; prints the instructions
  local name=$1; shift
  taskset -c 0 valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" \
    "$game" --headless --autoplay --assets assets --seed "$seed" "$@" > "$work/$name.log" 2>&1 ||
    { echo "campaign-instructions.sh: the $name campaign did not play to its end" >&2; exit 1; }
  grep '^summary:' "$work/$name.out" | awk '{print $2}'
}
skipping=$(count skipping)
every=$(count every-frame --every-frame)
frames=$(grep '^autoplay: .* frames, ' "$work/skipping.log" | tail -1 | sed 's/^autoplay: //')
awk -v s="$skipping" -v e="$every" -v f="$frames" 'BEGIN {
  printf "campaign-instructions.sh: %s; %.1f M instructions skipping, %.1f M with every frame run: %.2fx\n",
         f, s / 1e6, e / 1e6, e / s }'
