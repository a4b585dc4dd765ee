#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds the release build and plays the game.
# Without a display the game says so and plays offscreen with the bot in a throw-away data folder,
# printing its report. Only what playing needs is installed, and the benchmarks are not built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release -DWRECKCREW_BENCH=OFF >/dev/null
cmake --build --preset release -j "$(nproc)" >&2
exec ./build/release/wreckcrew "$@"
