#!/usr/bin/env bash
# Rebuilds the bundled data set from the Debian packages:
#   1. exports the McMaster, Elam and Cromer-Mann tables into data/*.txt
#      (libxray-absorption-perl, libxray-scattering-perl);
#   2. fits the elements McMaster lacks, and the regions where its table only
#      repeats another region's fit, to xraylib (libxrl-dev) into
#      data/xraylib_fits.txt and data/xraylib_fit_residuals.txt;
#   3. chooses the M1..M4 and N1..N3 jump ratios that follow xraylib across
#      each sub-shell interval into data/xraylib_jump_ratios.txt;
#   4. writes param/*.bin from data/ with make_param.
# Step 4 alone turns the committed data/ into the committed param/ byte for
# byte; steps 1 to 3 give the same text again with the same packages.
# The build directory may be chosen with KAVLOR_DATA_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KAVLOR_DATA_BUILD_DIR:-build/make-data}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKAVLOR_BENCH=OFF >/dev/null
cmake --build "$build" --target make_param fit_missing_elements choose_jump_ratios -j 4 >/dev/null

perl tools/export_tables.pl data
"$build/tools/fit_missing_elements" data
"$build/tools/choose_jump_ratios" data
"$build/tools/make_param" data param
echo "param/ rebuilt from data/:"
ls -l param
