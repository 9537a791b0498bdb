#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz/ with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer (preset "fuzz") and runs
# each one for a bounded time. Fails on the first finding: a crash, a failed
# property, a sanitizer report, a leak, or an input that runs over 10 s.
#
#   bash tools/fuzz.sh [seconds per target]     (default 20)
#
# Each target starts from its seeds (tests/fuzz/corpus/<name>/) and the
# inputs that once failed (tests/fuzz/regressions/<name>/); what it learns
# stays in build/fuzz/corpus/<name>/ for the next run. A failing input is
# written to build/fuzz/findings/<name>/: once the fault is mended, copy it to
# tests/fuzz/regressions/<name>/ so the ordinary tests keep running it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
build=build/fuzz
targets=()
for source in tests/fuzz/*_fuzzer.cpp; do
  name=$(basename "$source" _fuzzer.cpp)
  targets+=("$name")
done

mkdir -p "$build"
cmake --preset fuzz > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]/%/_fuzzer}"

export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"

for name in "${targets[@]}"; do
  work="$build/corpus/$name"
  findings="$build/findings/$name"
  log="$build/logs/$name.log"
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  inputs=("$work" "tests/fuzz/corpus/$name")
  [[ -d tests/fuzz/regressions/$name ]] && inputs+=("tests/fuzz/regressions/$name")

  echo "=== fuzz $name, ${seconds} s"
  if ! "$build/tests/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$findings/" "${inputs[@]}" > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz $name: finding; the input is in $findings/ (full log: $log)" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
done
echo "=== fuzz: no finding in ${#targets[@]} targets"
