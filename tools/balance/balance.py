#!/usr/bin/python3
"""The balance lab: plays many headless levels with the bot and shows what a level table does.

Each run is one `wreckcrew --headless --scene Game --autoplay --levels K --seed S --bot-strategy NAME
--report FILE` process with a fresh data folder (saved progress changes the level played), all cores
busy. The reports go into one CSV (one row per level played) and plots:

  win_rate.png      share of levels won per level number, one line per strategy (and table)
  level_time.png    mean seconds per level number (won and lost levels)
  coins.png         coins at the end of each level, per strategy (box plot)
  rooms_time.png    rooms destroyed against the run's game time, per strategy

Run with Debian's Python (the shebang), which has matplotlib (`tools/setup.sh --tests` installs it).

An altered level table is given as an asset folder (`--assets DIR`) or as a table file (`--table FILE`,
copied over the shipped Configs/tblevel.json in a scratch asset folder); `--compare-assets` or
`--compare-table` adds a second table, and every plot then shows the two side by side.

    tools/balance/balance.py --runs 13 --levels 4 --out docs/balance
"""
import argparse
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STRATEGIES = ["greedy", "hammer", "passive", "random"]
TABLE = os.path.join("Configs", "tblevel.json")


def supports_assets(exe):
    out = subprocess.run([exe, "--help"], capture_output=True, text=True)
    return "--assets" in (out.stdout + out.stderr)


def table_folder(table, scratch):
    """A scratch asset folder: the shipped assets (linked) with `table` as the level table."""
    src = os.path.join(ROOT, "assets")
    dst = os.path.join(scratch, "assets")
    for dirpath, dirnames, filenames in os.walk(src):
        rel = os.path.relpath(dirpath, src)
        os.makedirs(os.path.join(dst, rel), exist_ok=True)
        for f in filenames:
            target = os.path.join(dst, rel, f)
            if os.path.normpath(os.path.join(rel, f)) == TABLE:
                shutil.copyfile(table, target)
            else:
                os.symlink(os.path.join(dirpath, f), target)
    return dst


def play(exe, label, assets, strategy, seed, levels, seconds_cap):
    with tempfile.TemporaryDirectory(prefix="wreckcrew-balance-") as data:
        report = os.path.join(data, "report.json")
        cmd = [exe, "--headless", "--scene", "Game", "--autoplay", "--levels", str(levels), "--seed", str(seed),
               "--bot-strategy", strategy, "--report", report, "--data-dir", data, "--log-level", "error",
               "--seconds", str(seconds_cap)]
        if assets:
            cmd += ["--assets", assets]
        done = subprocess.run(cmd, capture_output=True, text=True)
        if not os.path.exists(report):
            return [], "%s %s seed %d: exit %d %s" % (label, strategy, seed, done.returncode, done.stderr.strip()[:200])
        with open(report, encoding="utf-8") as f:
            r = json.load(f)
    rows, clock = [], 0.0
    for k, lv in enumerate(r.get("levels", [])):
        clock += lv["seconds"]
        rows.append({"table": label, "strategy": strategy, "seed": seed, "order": k, "level": lv["level"],
                     "outcome": lv["outcome"], "seconds": round(lv["seconds"], 3), "coins": lv["coins"],
                     "rooms_destroyed": lv["rooms_destroyed"], "run_seconds": round(clock, 3)})
    return rows, None


def plots(rows, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib.ticker import MaxNLocator

    groups = sorted({(r["table"], r["strategy"]) for r in rows}, key=lambda g: (g[0], STRATEGIES.index(g[1])))
    tables = sorted({r["table"] for r in rows})
    style = {t: s for t, s in zip(tables, ["-", "--", ":", "-."])}
    colours = dict(zip(STRATEGIES, ["#1f77b4", "#d62728", "#7f7f7f", "#2ca02c"]))

    def name(g):
        return g[1] if len(tables) == 1 else "%s (%s)" % (g[1], g[0])

    def per_level(g, value):
        levels = sorted({r["level"] for r in rows if (r["table"], r["strategy"]) == g})
        ys = []
        for lv in levels:
            sel = [r for r in rows if (r["table"], r["strategy"]) == g and r["level"] == lv]
            ys.append(value(sel))
        return levels, ys

    fig, ax = plt.subplots(figsize=(7, 4.2))
    for g in groups:
        xs, ys = per_level(g, lambda sel: sum(r["outcome"] == "won" for r in sel) / len(sel))
        ax.plot(xs, ys, style[g[0]], marker="o", color=colours[g[1]], label=name(g))
    ax.set(xlabel="level number", ylabel="win rate", title="Levels won", ylim=(-0.05, 1.05))
    ax.xaxis.set_major_locator(MaxNLocator(integer=True))
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "win_rate.png"), dpi=110)

    fig, ax = plt.subplots(figsize=(7, 4.2))
    for g in groups:
        xs, ys = per_level(g, lambda sel: sum(r["seconds"] for r in sel) / len(sel))
        ax.plot(xs, ys, style[g[0]], marker="o", color=colours[g[1]], label=name(g))
    ax.set(xlabel="level number", ylabel="seconds (mean)", title="Time per level")
    ax.xaxis.set_major_locator(MaxNLocator(integer=True))
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "level_time.png"), dpi=110)

    fig, ax = plt.subplots(figsize=(7, 4.2))
    data = [[r["coins"] for r in rows if (r["table"], r["strategy"]) == g] for g in groups]
    ax.boxplot(data)
    ax.set_xticks(range(1, len(groups) + 1), [name(g) for g in groups], fontsize=8)
    ax.set(ylabel="coins", title="Coins at the end of a level")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "coins.png"), dpi=110)

    fig, ax = plt.subplots(figsize=(7, 4.2))
    for g in groups:
        first = True
        for seed in sorted({r["seed"] for r in rows if (r["table"], r["strategy"]) == g}):
            run = sorted((r for r in rows if (r["table"], r["strategy"], r["seed"]) == (*g, seed)),
                         key=lambda r: r["order"])
            xs, ys, total = [0.0], [0], 0
            for r in run:
                total += r["rooms_destroyed"]
                xs.append(r["run_seconds"])
                ys.append(total)
            ax.plot(xs, ys, style[g[0]], color=colours[g[1]], alpha=0.35, label=name(g) if first else None)
            first = False
    ax.set(xlabel="game seconds into the run", ylabel="rooms destroyed (total)",
           title="Rooms destroyed over time (each line one run, points at level ends)")
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "rooms_time.png"), dpi=110)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--exe", default=os.path.join(ROOT, "build", "release", "wreckcrew"))
    ap.add_argument("--runs", type=int, default=25, help="seeds per strategy (and table)")
    ap.add_argument("--levels", type=int, default=2, help="levels per run")
    ap.add_argument("--first-seed", type=int, default=1)
    ap.add_argument("--strategies", default=",".join(STRATEGIES))
    ap.add_argument("--assets", help="asset folder with an altered level table")
    ap.add_argument("--table", help="an altered level table file")
    ap.add_argument("--compare-assets", help="a second asset folder, shown side by side")
    ap.add_argument("--compare-table", help="a second level table file, shown side by side")
    ap.add_argument("--seconds", type=float, default=1800.0, help="game-time cap of one run")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--out", default="balance-out")
    a = ap.parse_args()

    strategies = [s for s in a.strategies.split(",") if s]
    for s in strategies:
        if s not in STRATEGIES:
            ap.error("unknown strategy %s (known: %s)" % (s, ", ".join(STRATEGIES)))
    if not os.access(a.exe, os.X_OK):
        ap.error("no executable at %s (build the release preset)" % a.exe)
    scratch = tempfile.mkdtemp(prefix="wreckcrew-tables-")
    try:
        tables = []
        for label, folder, table in (("A", a.assets, a.table), ("B", a.compare_assets, a.compare_table)):
            if folder and table:
                ap.error("give an asset folder or a table, not both")
            if table:
                if not os.path.isfile(table):
                    ap.error("no table file %s" % table)
                folder = table_folder(os.path.abspath(table), os.path.join(scratch, label))
            if label == "A" or folder:
                tables.append(("shipped" if label == "A" and not folder else label, folder))
        if any(f for _, f in tables) and not supports_assets(a.exe):
            ap.error("%s has no --assets option: build a version that has it to try another table" % a.exe)

        jobs = [(label, folder, s, a.first_seed + k) for label, folder in tables for s in strategies
                for k in range(a.runs)]
        rows, errors = [], []
        with ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:  # each job is its own process
            for got, err in pool.map(lambda j: play(a.exe, j[0], j[1], j[2], j[3], a.levels, a.seconds), jobs):
                rows += got
                if err:
                    errors.append(err)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    os.makedirs(a.out, exist_ok=True)
    rows.sort(key=lambda r: (r["table"], STRATEGIES.index(r["strategy"]), r["seed"], r["order"]))
    with open(os.path.join(a.out, "levels.csv"), "w", newline="", encoding="utf-8") as f:
        w = csv.DictWriter(f, fieldnames=["table", "strategy", "seed", "order", "level", "outcome", "seconds",
                                          "coins", "rooms_destroyed", "run_seconds"])
        w.writeheader()
        w.writerows(rows)
    for e in errors:
        print("balance: run failed:", e, file=sys.stderr)
    if rows:
        plots(rows, a.out)
    print("balance: %d runs, %d levels, %d failed runs -> %s" % (len(jobs), len(rows), len(errors), a.out))
    return 1 if errors or not rows else 0


if __name__ == "__main__":
    sys.exit(main())
