#!/usr/bin/env bash
# Rebuilds the bundled data set from the Debian packages:
#   1. exports the McMaster, Elam and Cromer-Mann tables into data/*.txt
#      (libxray-absorption-perl, libxray-scattering-perl);
#   2. fits the elements McMaster lacks to xraylib (libxrl-dev) into
#      data/xraylib_fits.txt and data/xraylib_fit_residuals.txt;
#   3. writes param/*.bin from data/ with make_param.
# Step 3 alone turns the committed data/ into the committed param/ byte for
# byte; steps 1 and 2 give the same text again with the same packages.
# The build directory may be chosen with KAVLOR_DATA_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KAVLOR_DATA_BUILD_DIR:-build/make-data}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKAVLOR_BENCH=OFF >/dev/null
cmake --build "$build" --target make_param fit_missing_elements -j 4 >/dev/null

perl tools/export_tables.pl data
"$build/tools/fit_missing_elements" data
"$build/tools/make_param" data param
echo "param/ rebuilt from data/:"
ls -l param
