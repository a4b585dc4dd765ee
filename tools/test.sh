#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds the sanitizer build and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
