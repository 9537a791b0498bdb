#!/usr/bin/env bash
# Builds Kavlor and starts it from the repository root, on the bundled param/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target kavlor
exec build/default/ui/kavlor
