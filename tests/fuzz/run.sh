#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in build-fuzz/ and runs each for SECONDS
# (default 60), at most 4 at once. Corpora start from the shipped files and grow in
# build-fuzz/corpus/NAME/; crashes land in build-fuzz/findings/NAME/. Copy a finding into
# tests/fuzz/findings/NAME/ once it is fixed: the suite replays that folder.
#   tests/fuzz/run.sh 600            every target for ten minutes
#   tests/fuzz/run.sh 60 png ogg     only these
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(scene asset script map tutorial page wav ogg png commandline json)
if ! command -v clang++ > /dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a > /dev/null 2>&1; then
  echo "Fuzzing needs Debian's clang and libclang-rt-14-dev (apt-get install clang libclang-rt-14-dev)." >&2
  exit 2
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDECKMARCH_FUZZ=ON \
  -DDECKMARCH_BENCH=OFF > build-fuzz.configure.log 2>&1 || { cat build-fuzz.configure.log; exit 1; }
cmake --build build-fuzz -j 4 --target "${targets[@]/#/fuzz_}"

# The folders of seeds: the shipped files of each kind. libFuzzer reads them (and the kept
# findings) as further corpora and writes new inputs only into the first one.
seeds_of() {
  case $1 in
    scene) echo assets/scenes ;;
    asset) echo assets/data assets/resources ;;
    script) echo tests/fuzz/seeds/script ;;
    map) echo assets/scenes ;;
    tutorial) echo assets/data/tutorial ;;
    page) echo tests/fuzz/seeds/page ;;
    wav) echo assets/sounds ;;
    ogg) echo tests/data/audio tests/fuzz/seeds/ogg ;;
    png) echo assets/art ;;
    commandline) echo tests/fuzz/seeds/commandline ;;
    json) echo assets ;;
  esac
  [ -d "tests/fuzz/findings/$1" ] && echo "tests/fuzz/findings/$1"
  true
}

run_one() {
  local name=$1 corpus=build-fuzz/corpus/$1 findings=build-fuzz/findings/$1
  mkdir -p "$corpus" "$findings"
  # Inputs are capped at 256 KB and 2 GB of memory: larger is refused before it is decoded.
  # shellcheck disable=SC2046
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
    build-fuzz/tests/fuzz/fuzz_"$name" -max_total_time="$seconds" -max_len=262144 -rss_limit_mb=2048 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" $(seeds_of "$name") > build-fuzz/"$name".log 2>&1 || true
  local runs
  runs=$(grep -o "stat::number_of_executed_units: *[0-9]*" build-fuzz/"$name".log | grep -o "[0-9]*$" || echo 0)
  echo "$name: $runs executions, $(ls "$findings" | wc -l) findings (log: build-fuzz/$name.log)"
}

running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ $running -ge 4 ]; then wait -n; running=$((running - 1)); fi
done
wait
