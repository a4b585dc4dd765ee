#!/usr/bin/python3
"""The balance lab: plays many headless levels with the bot and shows what a level table does.

Each run is one `wreckcrew --headless --autoplay --levels K --seed S --bot-strategy NAME --report FILE`
process with a fresh data folder, at most eight at a time. Two ways to choose what is played:

  runs from level 1   (`--levels K`): every run starts a new installation and plays K levels;
  a level sweep       (`--sweep A-B`): every run plays one level N of A..B, from the preferences of a
                      player who won every level before it first time ("LevelCount" N, and the rooms of
                      levels 1 .. N-1 in "DestroyRoomCount" and "MaxLayerCount").

The reports go into one CSV (one row per level played) and plots:

  win_rate.png      share of levels won per level number with a 90 % interval, one line per strategy
                    (and table); the runs per level in the legend
  level_time.png    seconds per level as a spread, won and lost levels apart
  margin.png        the platform's hit points left at a win (median and quartiles) per level
  loss_causes.png   what ended every lost level: shot down or touched the building
  unspent.png       share of the coins a level earned that were left unspent at its win
  rooms_time.png    rooms destroyed against the run's game time (runs from level 1 only)
  summary.txt       the per-level figures as text

`--replot levels.csv` draws the plots of an earlier run again without playing.

Run with Debian's Python (the shebang), which has matplotlib (`tools/setup.sh --tests` installs it).

An altered level table is given as an asset folder (`--assets DIR`) or as a table file (`--table FILE`,
copied over the shipped Configs/tblevel.json in a scratch asset folder); `--compare-assets` or
`--compare-table` adds a second table, and every plot then shows the two side by side, labelled by
the tables' file names.

    tools/balance/balance.py --sweep 1-30 --runs 20 --out docs/balance
    tools/balance/balance.py --runs 13 --levels 4 --out /tmp/runs
"""
import argparse
import csv
import json
import math
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STRATEGIES = ["greedy", "casual", "hammer", "passive", "random"]
TABLE = os.path.join("Configs", "tblevel.json")
FIELDS = ["table", "strategy", "seed", "order", "level", "outcome", "cause", "seconds", "coins", "coins_earned",
          "rooms_destroyed", "room_count", "platform_hp_left", "run_seconds"]
# The interval of a win rate: 90 % two-sided.
Z90 = 1.6449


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


def designed_rooms(table_file):
    """Rooms per designed level number ("Level1" ...) of a table file."""
    with open(table_file, encoding="utf-8") as f:
        records = {r["level_name"]: r for r in json.load(f)}
    out, n = {}, 1
    while "Level%d" % n in records:
        out[n] = len(records["Level%d" % n]["lst_room_data"])
        n += 1
    return out


def start_prefs(data, level, rooms):
    """The preferences of a player about to play `level` having won every level before it first time."""
    before = sum(rooms.get(k, 0) for k in range(1, level))
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite"))
    with db:
        db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                   "value TEXT NOT NULL) WITHOUT ROWID")
        for key, value in (("LevelCount", level), ("DestroyRoomCount", before), ("MaxLayerCount", before)):
            db.execute("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, 0, ?)", (key, str(value)))
    db.close()


def play(exe, label, assets, strategy, seed, levels, seconds_cap, start=None):
    """One run; `start` = (level, rooms per level) begins at that level instead of a new installation."""
    with tempfile.TemporaryDirectory(prefix="wreckcrew-balance-") as data:
        if start:
            start_prefs(data, *start)
        report = os.path.join(data, "report.json")
        cmd = [exe, "--headless", "--autoplay", "--levels", str(levels), "--seed", str(seed),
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
                     "outcome": lv["outcome"], "cause": lv.get("cause") or "", "seconds": round(lv["seconds"], 3),
                     "coins": lv["coins"], "coins_earned": lv.get("coins_earned", 0),
                     "rooms_destroyed": lv["rooms_destroyed"], "room_count": lv.get("room_count", 0),
                     "platform_hp_left": lv.get("platform_hp_left", 0), "run_seconds": round(clock, 3)})
    return rows, None


def wilson(won, n):
    """The 90 % Wilson interval of a win rate."""
    if n == 0:
        return 0.0, 0.0
    p = won / n
    d = 1 + Z90 * Z90 / n
    c = (p + Z90 * Z90 / (2 * n)) / d
    h = Z90 * math.sqrt(p * (1 - p) / n + Z90 * Z90 / (4 * n * n)) / d
    return max(0.0, c - h), min(1.0, c + h)


def quartiles(values):
    if len(values) < 2:
        return (values[0],) * 3 if values else (0, 0, 0)
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], statistics.median(values), q[2]


def per_level(rows):
    """{(table, strategy): {level: [rows]}}, only levels that ended."""
    out = {}
    for r in rows:
        if r["outcome"] in ("won", "lost"):
            out.setdefault((r["table"], r["strategy"]), {}).setdefault(r["level"], []).append(r)
    return out


def unspent_share(r):
    return r["coins"] / r["coins_earned"] if r["coins_earned"] > 0 else 0.0


def summary(rows):
    lines = ["table\tstrategy\tlevel\truns\twon\twin_rate\tci90_low\tci90_high\tmedian_s\tmedian_margin"
             "\tmedian_unspent\tshot_down\ttouched_building"]
    for (table, strategy), levels in sorted(per_level(rows).items(), key=lambda g: (g[0][0], STRATEGIES.index(g[0][1]))):
        for lv in sorted(levels):
            sel = levels[lv]
            won = [r for r in sel if r["outcome"] == "won"]
            lo, hi = wilson(len(won), len(sel))
            margin = statistics.median([r["platform_hp_left"] for r in won]) if won else ""
            unspent = "%.2f" % statistics.median([unspent_share(r) for r in won]) if won else ""
            lines.append("%s\t%s\t%d\t%d\t%d\t%.2f\t%.2f\t%.2f\t%.1f\t%s\t%s\t%d\t%d" % (
                table, strategy, lv, len(sel), len(won), len(won) / len(sel), lo, hi,
                statistics.median([r["seconds"] for r in sel]), margin, unspent,
                sum(r["cause"] == "shot_down" for r in sel), sum(r["cause"] == "touched_building" for r in sel)))
    return "\n".join(lines) + "\n"


def plots(rows, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib.ticker import MaxNLocator

    grouped = per_level(rows)
    groups = sorted(grouped, key=lambda g: (g[0], STRATEGIES.index(g[1])))
    tables = sorted({g[0] for g in groups})
    style = {t: s for t, s in zip(tables, ["-", "--", ":", "-."])}
    colours = dict(zip(STRATEGIES, ["#1f77b4", "#ff7f0e", "#d62728", "#7f7f7f", "#2ca02c"]))

    def name(g):
        return g[1] if len(tables) == 1 else "%s (%s)" % (g[1], g[0])

    def save(fig, ax, file, legend=True, integer_ticks=True):
        for a in (ax if isinstance(ax, (list, tuple)) else [ax]):
            if integer_ticks:
                a.xaxis.set_major_locator(MaxNLocator(integer=True))
            if legend and a.get_legend_handles_labels()[0]:
                a.legend(fontsize=7)
        fig.tight_layout()
        fig.savefig(os.path.join(out, file), dpi=100)
        plt.close(fig)

    fig, ax = plt.subplots(figsize=(8, 4.4))
    for g in groups:
        levels = sorted(grouped[g])
        n = [len(grouped[g][lv]) for lv in levels]
        rate = [sum(r["outcome"] == "won" for r in grouped[g][lv]) / len(grouped[g][lv]) for lv in levels]
        ci = [wilson(round(p * k), k) for p, k in zip(rate, n)]
        label = "%s (%s runs per level)" % (name(g), min(n) if min(n) == max(n) else "%d-%d" % (min(n), max(n)))
        ax.plot(levels, rate, style[g[0]], marker="o", ms=3, color=colours[g[1]], label=label)
        ax.fill_between(levels, [c[0] for c in ci], [c[1] for c in ci], color=colours[g[1]], alpha=0.15)
    ax.set(xlabel="level number", ylabel="win rate (band: 90 % interval)", title="Levels won", ylim=(-0.05, 1.05))
    save(fig, ax, "win_rate.png")

    fig, axes = plt.subplots(len(groups), 1, figsize=(8, 2.2 * len(groups) + 0.6), sharex=True, squeeze=False)
    axes = [a[0] for a in axes]
    for ax, g in zip(axes, groups):
        levels = sorted(grouped[g])
        for outcome, colour, shift in (("won", "#2ca02c", -0.2), ("lost", "#d62728", 0.2)):
            data = [[r["seconds"] for r in grouped[g][lv] if r["outcome"] == outcome] for lv in levels]
            keep = [(lv, d) for lv, d in zip(levels, data) if d]
            if keep:
                box = ax.boxplot([d for _, d in keep], positions=[lv + shift for lv, _ in keep], widths=0.35,
                                 patch_artist=True, showfliers=True, flierprops={"markersize": 2})
                for patch in box["boxes"]:
                    patch.set(facecolor=colour, alpha=0.5)
                ax.plot([], [], color=colour, lw=6, alpha=0.5, label=outcome)
        ax.axhspan(40, 120, color="#cccccc", alpha=0.25, lw=0)
        ax.set(ylabel="seconds", title="Level time: %s (grey: 40-120 s)" % name(g))
    axes[-1].set_xlabel("level number")
    ticks = sorted({lv for g in groups for lv in grouped[g]})
    for ax in axes:
        ax.set_xticks(ticks, [str(t) for t in ticks])
        ax.tick_params(axis="x", labelsize=7)
    save(fig, list(axes), "level_time.png", integer_ticks=False)

    fig, ax = plt.subplots(figsize=(8, 4.4))
    for g in groups:
        levels = [lv for lv in sorted(grouped[g]) if any(r["outcome"] == "won" for r in grouped[g][lv])]
        qs = [quartiles([r["platform_hp_left"] for r in grouped[g][lv] if r["outcome"] == "won"]) for lv in levels]
        ax.plot(levels, [q[1] for q in qs], style[g[0]], marker="o", ms=3, color=colours[g[1]], label=name(g))
        ax.fill_between(levels, [q[0] for q in qs], [q[2] for q in qs], color=colours[g[1]], alpha=0.15)
    ax.set(xlabel="level number", ylabel="platform hit points left",
           title="Margin at a win (median, band: quartiles)")
    save(fig, ax, "margin.png")

    fig, axes = plt.subplots(len(groups), 1, figsize=(8, 1.9 * len(groups) + 0.6), sharex=True, squeeze=False)
    axes = [a[0] for a in axes]
    for ax, g in zip(axes, groups):
        levels = sorted(grouped[g])
        shot = [sum(r["cause"] == "shot_down" for r in grouped[g][lv]) for lv in levels]
        touched = [sum(r["cause"] == "touched_building" for r in grouped[g][lv]) for lv in levels]
        ax.bar(levels, shot, color="#d62728", label="shot down")
        ax.bar(levels, touched, bottom=shot, color="#9467bd", label="touched the building")
        ax.set(ylabel="lost levels", title="Cause of each loss: %s" % name(g))
    axes[-1].set_xlabel("level number")
    save(fig, list(axes), "loss_causes.png")

    fig, ax = plt.subplots(figsize=(8, 4.4))
    for g in groups:
        if g[1] == "passive":
            continue
        levels = [lv for lv in sorted(grouped[g]) if any(r["outcome"] == "won" for r in grouped[g][lv])]
        ys = [statistics.median([unspent_share(r) for r in grouped[g][lv] if r["outcome"] == "won"]) for lv in levels]
        ax.plot(levels, ys, style[g[0]], marker="o", ms=3, color=colours[g[1]], label=name(g))
    ax.axhline(0.25, color="#999999", ls=":", lw=1)
    ax.set(xlabel="level number", ylabel="coins left / coins earned", ylim=(0, 1),
           title="Unspent coins at a win (median; dotted: a quarter)")
    save(fig, ax, "unspent.png")

    if any(r["order"] > 0 for r in rows):
        fig, ax = plt.subplots(figsize=(8, 4.4))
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
        save(fig, ax, "rooms_time.png")


def replot(table_csv, out):
    numbers = {"seed", "order", "level", "coins", "coins_earned", "rooms_destroyed", "room_count", "platform_hp_left"}
    with open(table_csv, encoding="utf-8") as f:
        rows = [{k: int(v) if k in numbers else float(v) if k in ("seconds", "run_seconds") else v
                 for k, v in r.items()} for r in csv.DictReader(f)]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "summary.txt"), "w", encoding="utf-8") as f:
        f.write(summary(rows))
    if rows:
        plots(rows, out)
    print("balance: %d levels replotted -> %s" % (len(rows), out))
    return 0 if rows else 1


def parse_sweep(text):
    first, _, last = text.partition("-")
    a, b = int(first), int(last or first)
    if a < 1 or b < a:
        raise ValueError("a range A-B with 1 <= A <= B")
    return range(a, b + 1)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--exe", default=os.path.join(ROOT, "build", "release", "wreckcrew"))
    ap.add_argument("--runs", type=int, default=20, help="seeds per strategy and table (per level in a sweep)")
    ap.add_argument("--levels", type=int, default=2, help="levels per run from level 1")
    ap.add_argument("--sweep", help="A-B: play every level of A..B on its own instead")
    ap.add_argument("--first-seed", type=int, default=1)
    ap.add_argument("--strategies", default="greedy,casual,passive")
    ap.add_argument("--assets", help="asset folder with an altered level table")
    ap.add_argument("--table", help="an altered level table file")
    ap.add_argument("--compare-assets", help="a second asset folder, shown side by side")
    ap.add_argument("--compare-table", help="a second level table file, shown side by side")
    ap.add_argument("--seconds", type=float, default=1800.0, help="game-time cap of one run")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--out", default="balance-out")
    ap.add_argument("--replot", metavar="CSV", help="draw the plots of an earlier run's levels.csv instead of playing")
    a = ap.parse_args()
    if a.replot:
        return replot(a.replot, a.out)

    strategies = [s for s in a.strategies.split(",") if s]
    for s in strategies:
        if s not in STRATEGIES:
            ap.error("unknown strategy %s (known: %s)" % (s, ", ".join(STRATEGIES)))
    try:
        sweep = parse_sweep(a.sweep) if a.sweep else None
    except ValueError as e:
        ap.error("--sweep: %s" % e)
    if not os.access(a.exe, os.X_OK):
        ap.error("no executable at %s (build the release preset)" % a.exe)
    scratch = tempfile.mkdtemp(prefix="wreckcrew-tables-")
    try:
        tables = []
        for role, folder, table in (("A", a.assets, a.table), ("B", a.compare_assets, a.compare_table)):
            if folder and table:
                ap.error("give an asset folder or a table, not both")
            if table:
                if not os.path.isfile(table):
                    ap.error("no table file %s" % table)
                label = os.path.basename(table)
                folder = table_folder(os.path.abspath(table), os.path.join(scratch, role))
            else:
                label = os.path.basename(os.path.normpath(folder)) if folder else "tblevel.json"
            if role == "A" or folder:
                if any(label == t[0] for t in tables):
                    label += " (" + role + ")"
                tables.append((label, folder))
        if any(f for _, f in tables) and not supports_assets(a.exe):
            ap.error("%s has no --assets option: build a version that has it to try another table" % a.exe)

        jobs = []
        for label, folder in tables:
            rooms = designed_rooms(os.path.join(folder or os.path.join(ROOT, "assets"), TABLE)) if sweep else {}
            for s in strategies:
                for k in range(a.runs):
                    if sweep:
                        jobs += [(label, folder, s, a.first_seed + k, 1, (lv, rooms)) for lv in sweep]
                    else:
                        jobs.append((label, folder, s, a.first_seed + k, a.levels, None))
        rows, errors = [], []
        with ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:  # each job is its own process
            for got, err in pool.map(lambda j: play(a.exe, j[0], j[1], j[2], j[3], j[4], a.seconds, j[5]), jobs):
                rows += got
                if err:
                    errors.append(err)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    os.makedirs(a.out, exist_ok=True)
    rows.sort(key=lambda r: (r["table"], STRATEGIES.index(r["strategy"]), r["level"], r["seed"], r["order"]))
    with open(os.path.join(a.out, "levels.csv"), "w", newline="", encoding="utf-8") as f:
        w = csv.DictWriter(f, fieldnames=FIELDS)
        w.writeheader()
        w.writerows(rows)
    with open(os.path.join(a.out, "summary.txt"), "w", encoding="utf-8") as f:
        f.write(summary(rows))
    for e in errors:
        print("balance: run failed:", e, file=sys.stderr)
    if rows:
        plots(rows, a.out)
    print("balance: %d runs, %d levels, %d failed runs -> %s" % (len(jobs), len(rows), len(errors), a.out))
    return 1 if errors or not rows else 0


if __name__ == "__main__":
    sys.exit(main())
