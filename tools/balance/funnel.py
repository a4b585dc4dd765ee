#!/usr/bin/python3
"""The level funnel of a live game: reads analytics logs and shows where players drop.

Give it folders: every `*.jsonl` file under them is read (a player's data folder keeps its log in
`analytics/`, the collector's files are the same lines), so many data folders or one folder of
collected files both work. A player is an installation (`instance_id`); a level counts as reached
when its `game_start` was logged. The `game_end` events give the outcome (`fail`, and `outcome`,
`cause` where logged) and the seconds (`game_time`).

    tools/balance/funnel.py --out /tmp/funnel ~/.local/share/wreckcrew /tmp/collected

writes `funnel.csv` (per level: installations that reached it, attempts, wins, win rate, median
seconds, losses by cause) and `funnel.png` (installations reaching each level, win rate and median
time per level). Lines that are not event records are counted and skipped.
"""
import argparse
import csv
import json
import os
import statistics
import sys


def records(folders):
    bad = 0
    for folder in folders:
        for dirpath, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith(".jsonl"):
                    continue
                with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                    for line in f:
                        line = line.strip()
                        if not line:
                            continue
                        try:
                            r = json.loads(line)
                        except ValueError:
                            bad += 1
                            continue
                        if isinstance(r, dict) and isinstance(r.get("event"), str):
                            yield r, None
                        else:
                            bad += 1
    yield None, bad


def params(record):
    out = {}
    for p in record.get("params") or []:
        if isinstance(p, dict) and isinstance(p.get("name"), str):
            out[p["name"]] = p.get("value")
    return out


def level_of(value):
    return value if isinstance(value, int) and not isinstance(value, bool) and value >= 1 else None


def funnel(folders):
    reached, attempts, ends = {}, {}, {}
    bad = 0
    for r, skipped in records(folders):
        if r is None:
            bad = skipped
            break
        p = params(r)
        level = level_of(p.get("game_stage"))
        if level is None:
            continue
        who = r.get("instance_id") or "?"
        if r["event"] == "game_start":
            reached.setdefault(level, set()).add(who)
            attempts[level] = attempts.get(level, 0) + 1
        elif r["event"] == "game_end":
            won = p.get("fail") == 0
            seconds = p.get("game_time")
            ends.setdefault(level, []).append({"won": won, "cause": p.get("cause") or "",
                                              "seconds": seconds if isinstance(seconds, (int, float)) else None})
    rows = []
    for level in sorted(set(reached) | set(ends)):
        done = ends.get(level, [])
        wins = sum(e["won"] for e in done)
        times = [e["seconds"] for e in done if e["seconds"] is not None]
        rows.append({"level": level, "installations": len(reached.get(level, ())), "attempts": attempts.get(level, 0),
                     "ended": len(done), "won": wins, "win_rate": round(wins / len(done), 3) if done else "",
                     "median_seconds": round(statistics.median(times), 1) if times else "",
                     "shot_down": sum(e["cause"] == "shot_down" for e in done),
                     "touched_building": sum(e["cause"] == "touched_building" for e in done)})
    return rows, bad


def plot(rows, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib.ticker import MaxNLocator

    levels = [r["level"] for r in rows]
    fig, axes = plt.subplots(3, 1, figsize=(8, 8), sharex=True)
    axes[0].bar(levels, [r["installations"] for r in rows], color="#1f77b4")
    axes[0].set(ylabel="installations", title="Installations that reached each level")
    rated = [r for r in rows if r["win_rate"] != ""]
    axes[1].plot([r["level"] for r in rated], [r["win_rate"] for r in rated], marker="o", ms=3, color="#2ca02c")
    axes[1].set(ylabel="win rate", ylim=(-0.05, 1.05), title="Attempts won")
    timed = [r for r in rows if r["median_seconds"] != ""]
    axes[2].plot([r["level"] for r in timed], [r["median_seconds"] for r in timed], marker="o", ms=3, color="#d62728")
    axes[2].set(ylabel="seconds", xlabel="level number", title="Median time of an attempt")
    for ax in axes:
        ax.xaxis.set_major_locator(MaxNLocator(integer=True))
    fig.tight_layout()
    fig.savefig(os.path.join(out, "funnel.png"), dpi=100)
    plt.close(fig)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("folders", nargs="+", help="data folders or folders of collected analytics files")
    ap.add_argument("--out", default="funnel-out")
    ap.add_argument("--no-plot", action="store_true")
    a = ap.parse_args()
    for folder in a.folders:
        if not os.path.isdir(folder):
            ap.error("no folder %s" % folder)
    rows, bad = funnel(a.folders)
    os.makedirs(a.out, exist_ok=True)
    with open(os.path.join(a.out, "funnel.csv"), "w", newline="", encoding="utf-8") as f:
        w = csv.DictWriter(f, fieldnames=["level", "installations", "attempts", "ended", "won", "win_rate",
                                          "median_seconds", "shot_down", "touched_building"])
        w.writeheader()
        w.writerows(rows)
    if rows and not a.no_plot:
        plot(rows, a.out)
    if bad:
        print("funnel: %d lines were not event records; skipped" % bad, file=sys.stderr)
    print("funnel: %d levels, %d installations -> %s" % (len(rows), max((r["installations"] for r in rows), default=0),
                                                         a.out))
    return 0 if rows else 1


if __name__ == "__main__":
    sys.exit(main())
