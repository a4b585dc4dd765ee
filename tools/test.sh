#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds the sanitizer build and runs every test, then
# the fuzz targets for a short run each.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --tests
jobs=$(nproc)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
# The readers of outside data under libFuzzer, a short fixed number of runs each.
bash tools/fuzz.sh
