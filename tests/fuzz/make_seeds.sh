#!/usr/bin/env bash
# Rebuilds the seed corpora that come from the repository's own inputs:
#  - data_files: the bundled param/ files (the whole set, its first records,
#    the set without its last file, five empty files), joined by the
#    separator "=KAVLOR=" as data_files_fuzzer.cpp reads them;
#  - resource: every dialog template with its text resource, joined the same
#    way, and every menu template.
# The other seeds (formulas, energy files) are written by hand.
#
#   bash tests/fuzz/make_seeds.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

separator='=KAVLOR='

# --- data_files
files=(param quilvane edges lines pelsik)
# Bytes of one framed record of each file: 4 + fields + 4.
record_bytes=(38 26 38 42 116)
out=tests/fuzz/corpus/data_files
mkdir -p "$out"

for name in "${files[@]}"; do
  if grep -qF -- "$separator" "param/$name.bin"; then
    echo "param/$name.bin holds the separator $separator; choose another one" >&2
    exit 1
  fi
done

# join <first records or "all"> <number of files>
join() {
  local records=$1 count=$2 i
  for ((i = 0; i < count; i++)); do
    ((i > 0)) && printf '%s' "$separator"
    if [[ $records == all ]]; then
      cat "param/${files[i]}.bin"
    else
      head -c $((records * record_bytes[i])) "param/${files[i]}.bin"
    fi
  done
}

join all 5 > "$out/bundled"
join 3 5 > "$out/bundled_first_3_records"
join 1 4 > "$out/bundled_first_record_no_pelsik"
join 0 5 > "$out/five_empty_files"

# --- resource
out=tests/fuzz/corpus/resource
mkdir -p "$out"
for template in resources/dialogs/*.rc; do
  id=$(basename "$template" .rc)
  text=resources/dialogs/$id.txt
  {
    cat "$template"
    if [[ -f $text ]]; then
      printf '%s' "$separator"
      cat "$text"
    fi
  } > "$out/dialog_$id"
done
for template in resources/menus/*.rc; do
  cp "$template" "$out/menu_$(basename "$template" .rc)"
done
