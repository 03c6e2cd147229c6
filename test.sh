#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build; then builds the browser version and runs
# its tests in headless chromium.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

mkdir -p build build-sanitize
# Both builds compile their sources in batches (DECKMARCH_UNITY, on by default) and use ccache
# when there is one. The normal build runs each benchmark once too (as timings they mean nothing
# here) and builds the tools.
run_suite build -DCMAKE_BUILD_TYPE=Release -DDECKMARCH_BENCH=ON
./build/deckmarch --validate
echo "test.sh: normal build and tests took ${SECONDS} s"
# -O1 keeps the debug checks and the sanitizers' reports while running the whole fights several
# times faster than -O0; line tables alone (-g1) still put file and line in every report, at a
# fraction of full debug information's build time; short allocation stacks keep the address
# checker's bookkeeping cheap. The benchmarks and tools are the normal build's alone.
ASAN_OPTIONS=detect_leaks=1:malloc_context_size=10 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DDECKMARCH_SANITIZE=ON \
  -DDECKMARCH_BENCH=OFF -DDECKMARCH_TOOLS=OFF
echo "test.sh: sanitizer build and tests done at ${SECONDS} s"

# The browser tests say why they are skipped when there is no chromium or no browser build.
if command -v emcmake > /dev/null; then
  scripts/build-web.sh
else
  echo "No emscripten: the browser version is not built (scripts/install-deps.sh installs it)."
fi
node --test tests/web/
