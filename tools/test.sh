#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, checks the layout and the names of the whole tree, builds
# the sanitizer build and runs every test, then the thread-owning layers under ThreadSanitizer and the
# fuzz targets for a short run each.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --tests
jobs=$(nproc)
cmake --preset debug >/dev/null
# Layout (.clang-format) and names (.clang-tidy per layer); needs only the configured compile commands.
bash tools/check_style.sh --all
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
# The layers that own threads again under ThreadSanitizer, so that a data race fails the run.
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"
# The readers of outside data under libFuzzer, a short fixed number of runs each.
bash tools/fuzz.sh
