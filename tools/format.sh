#!/usr/bin/env bash
# Formats every tracked C++ file with the committed .clang-format.
#   tools/format.sh           rewrites the files that differ
#   tools/format.sh --check   changes nothing; lists the files that differ
#                             and fails when there is one
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
case "${1-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: tools/format.sh [--check]" >&2; exit 2 ;;
esac

mapfile -t files < <(git ls-files -- '*.cpp' '*.hpp' '*.h' '*.cc')

if ! $check; then
  clang-format -i -- "${files[@]}"
  exit 0
fi

differ=()
for file in "${files[@]}"; do
  clang-format -- "$file" | cmp -s - "$file" || differ+=("$file")
done
if [ ${#differ[@]} -gt 0 ]; then
  echo "These files differ from clang-format's output ($(clang-format --version)):" >&2
  printf '  %s\n' "${differ[@]}" >&2
  echo "tools/format.sh rewrites them." >&2
  exit 1
fi
echo "format: all ${#files[@]} C++ files match clang-format"
