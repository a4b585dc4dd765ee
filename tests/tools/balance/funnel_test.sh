#!/bin/bash
# The level funnel read from the analytics logs of a batch of bot runs: three installations (one that
# wins, two that lose), one collected file with a broken line.
set -eu
source_dir=$1
game=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # name strategy levels
    "$game" --headless --autoplay --seed 1 --bot-strategy "$2" --levels "$3" --data-dir "$work/$1" \
        --log-level error >/dev/null 2>&1
}
run greedy greedy 2 &
run passive passive 1 &
run casual casual 1 &
wait
echo 'not an event record' >>"$work/passive/analytics/$(ls "$work/passive/analytics" | head -1)"
python3 "$source_dir/tools/balance/funnel.py" --no-plot --out "$work/out" "$work/greedy" "$work/passive" \
    "$work/casual" 2>"$work/err"
grep -q "1 lines were not event records" "$work/err"
python3 - "$work/out/funnel.csv" <<'PY'
import csv, sys
rows = {int(r["level"]): r for r in csv.DictReader(open(sys.argv[1]))}
one, two = rows[1], rows[2]
assert one["installations"] == "3", one
assert one["attempts"] == "3" and one["ended"] == "3", one
assert one["won"] == "2" and one["win_rate"] == "0.667", one
assert int(one["touched_building"]) + int(one["shot_down"]) == 1, one  # the passive player's loss
assert float(one["median_seconds"]) > 20, one
assert two["installations"] == "1" and two["won"] == "1", two
print("funnel ok")
PY
