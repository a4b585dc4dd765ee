#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target over its seed corpus.
#   tools/fuzz.sh            a short fixed number of runs per target (CI)
#   tools/fuzz.sh RUNS       that many runs per target (docs/HARDENING.md gives the long run)
# New inputs go to a scratch folder, so the seed corpus in tests/fuzz/corpus stays as committed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-2000}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in build/fuzz/tests/fuzz/*Fuzz; do
  name=$(basename "$target")
  mkdir -p "$scratch/$name"
  echo "fuzz: $name, $runs runs"
  "$target" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$scratch/$name" "tests/fuzz/corpus/$name" 2>"$scratch/$name.log" || { tail -50 "$scratch/$name.log"; exit 1; }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$scratch/$name.log" | tr '\n' ' '
  echo
done
