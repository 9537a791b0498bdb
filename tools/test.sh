#!/usr/bin/env bash
# Checks that the C++ files are formatted, then builds and runs every test:
# once plainly, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)

echo "=== format"
bash tools/format.sh --check

for preset in default sanitize; do
  echo "=== $preset build"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

echo "=== fuzz: a short bounded run of every fuzz target"
bash tools/fuzz.sh 20
