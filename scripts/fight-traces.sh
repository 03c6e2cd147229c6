#!/usr/bin/env bash
# Plays fights and campaigns of fixed seeds headless with the automatic player and checks that
# each --trace is the one recorded, byte for byte: a change to how the fight is built must not
# change how it plays. The suite replays the few whole traces kept in tests/data/traces; this
# script checks every seed against their digests, the campaigns also with every frame run
# (--every-frame): skipping the frames in which nothing happens must not change a line.
#
#   scripts/fight-traces.sh [check|record] [BUILD_DIR]     (default: check build)
#
# record writes the digests and the suite's traces anew: only after a change that is meant to
# change what happens in play (new rules, new content), with the reason in its commit.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-check}
build=${2:-build}
fights=${FIGHTS:-100}
campaigns=${CAMPAIGNS:-30}
kept_fights=4     # whole traces kept for the suite
kept_campaigns=1
game="$build/deckmarch"
traces=tests/data/traces
[ -x "$game" ] || { echo "fight-traces.sh: no $game; build first" >&2; exit 2; }
case "$mode" in check|record) ;; *) echo "fight-traces.sh: check or record, not $mode" >&2; exit 2 ;; esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() {  # name, then the game's arguments
  local name=$1; shift
  "$game" --headless --autoplay --assets assets --trace "$work/$name.jsonl" "$@" > /dev/null 2>&1 ||
    { echo "fight-traces.sh: $name did not play to its end" >&2; exit 1; }
}
for seed in $(seq 1 "$fights"); do play "fight-$seed" --scene FightScene --seed "$seed"; done
for seed in $(seq 1 "$campaigns"); do play "campaign-$seed" --seed "$seed"; done
(cd "$work" && sha256sum $(ls -- *.jsonl | sort -V)) > "$work/digests"
if [ "$mode" = check ] && [ "$campaigns" -gt 0 ]; then
  mkdir "$work/every-frame"
  for seed in $(seq 1 "$campaigns"); do play "every-frame/campaign-$seed" --seed "$seed" --every-frame; done
  (cd "$work/every-frame" && sha256sum $(ls -- *.jsonl | sort -V)) > "$work/every-frame-digests"
fi

if [ "$mode" = record ]; then
  mkdir -p "$traces"
  rm -f "$traces"/*.jsonl
  cp "$work/digests" "$traces/sha256sums"
  for seed in $(seq 1 $kept_fights); do cp "$work/fight-$seed.jsonl" "$traces/"; done
  for seed in $(seq 1 $kept_campaigns); do cp "$work/campaign-$seed.jsonl" "$traces/"; done
  echo "fight-traces.sh: recorded $fights fights and $campaigns campaigns"
  exit 0
fi
# Only the seeds asked for this time are compared (FIGHTS=10 checks the first ten).
if ! diff <(cut -d' ' -f3 "$work/digests" | while read -r f; do grep " $f\$" "$traces/sha256sums" || echo "none  $f"; done) \
          "$work/digests" > "$work/changed"; then
  echo "fight-traces.sh: these runs play differently from their recorded traces:" >&2
  grep '^>' "$work/changed" | awk '{print "  " $3}' >&2
  exit 1
fi
if [ "$campaigns" -gt 0 ] && ! diff <(grep ' campaign-' "$work/digests") "$work/every-frame-digests" > "$work/changed"; then
  echo "fight-traces.sh: these campaigns play differently with every frame run than with frames skipped:" >&2
  grep '^>' "$work/changed" | awk '{print "  " $3}' >&2
  exit 1
fi
# The same seeds one after another in one process, each fight after the first set back in place,
# play as when each is loaded afresh.
if [ -x "$build/deckmarch_tests" ] &&
   ! DECKMARCH_REUSED_FIGHTS=$fights "$build/deckmarch_tests" --gtest_filter='ReusedFightTest.*' > "$work/reused.log" 2>&1; then
  echo "fight-traces.sh: fights set back in place play differently from fresh ones:" >&2
  grep -E 'seed|Failure' "$work/reused.log" >&2
  exit 1
fi
echo "fight-traces.sh: $fights fights and $campaigns campaigns play as recorded, the campaigns with every frame run too," \
  "and $fights fights set back in place as fresh ones"
