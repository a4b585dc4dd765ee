#!/usr/bin/env bash
# Records the real mixer output of a bot's level-1 win in a window twice (the whole mix, then the same
# level with "sfx_mute" stored, i.e. the music alone) and measures both with sox: RMS, peak, and the share
# of 10 ms blocks whose peak reaches the limiter's ceiling (0.98).
#
#   tools/measure_mix.sh [BINARY] [DISPLAY]      (defaults: build/release/wreckcrew, :99)
#
# With MIX_KEEP=DIR the recordings stay in DIR as mix.wav and music.wav.
#
# Needs Xvfb, sox and sqlite3. Uses SDL's disk audio driver, which writes the device's float stereo
# stream to a file at the pace of real time.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-build/release/wreckcrew}
DISPLAY_NUM=${2:-:99}
CEILING=0.98
W="$(mktemp -d)"
XVFB_PID=
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$W"
}
trap cleanup EXIT

if ! xdpyinfo -display "$DISPLAY_NUM" >/dev/null 2>&1; then
  Xvfb "$DISPLAY_NUM" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  XVFB_PID=$!
  sleep 1
fi

# record NAME SFX_MUTE: plays level 1 with the bot in a fresh data folder and keeps the raw stream.
record() {
  local name=$1 mute=$2 data="$W/$1-data"
  mkdir -p "$data"
  sqlite3 "$data/prefs.sqlite" \
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
     INSERT INTO prefs VALUES('sfx_mute', 0, '$mute');"
  DISPLAY=$DISPLAY_NUM SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$W/$name.raw" \
    "$BIN" --autoplay --levels 1 --seed 1 --data-dir "$data" --report "$W/$name.json" >"$W/$name.log" 2>&1
  grep -q '"outcome": *"won"' "$W/$name.json" || { echo "$name: level 1 was not won" >&2; cat "$W/$name.json" >&2; exit 1; }
}

# measure NAME: RMS and peak (dBFS) of the whole stream, and blocks at the ceiling.
measure() {
  # The disk driver takes the rate the game asks for.
  local raw="$W/$1.raw" rate=48000
  local fmt=(-t raw -e floating-point -b 32 -c 2 -r "$rate")
  local stats
  stats=$(sox "${fmt[@]}" "$raw" -n stats 2>&1)
  local rms peak seconds
  rms=$(awk '/^RMS lev dB/ { print $4 }' <<<"$stats")
  peak=$(awk '/^Pk lev dB/ { print $4 }' <<<"$stats")
  seconds=$(awk '/^Length s/ { print $3 }' <<<"$stats")
  # 10 ms blocks: the largest absolute sample of each block (both channels).
  local blocks
  blocks=$(sox "${fmt[@]}" "$raw" -t dat - | awk -v block=$((rate / 100)) -v ceiling=$CEILING '
    /^;/ { next }
    { l = $2 < 0 ? -$2 : $2; r = $3 < 0 ? -$3 : $3; m = l > r ? l : r; if (m > peak) peak = m
      if (++i == block) { n++; if (peak >= ceiling - 1e-4) at++; if (peak > 1) over++; i = 0; peak = 0 } }
    END { print n + 0, at + 0, over + 0 }')
  read -r n at clip <<<"$blocks"
  printf '%-6s %7.1f s  RMS %6.1f dBFS  peak %6.1f dBFS  blocks at the ceiling %5d / %d (%.2f %%)  over full scale %d\n' \
    "$1" "$seconds" "$rms" "$peak" "$at" "$n" "$(awk "BEGIN { print 100 * $at / ($n > 0 ? $n : 1) }")" "$clip"
  echo "$rms" >"$W/$1.rms"
  [ -z "${MIX_KEEP:-}" ] || { mkdir -p "$MIX_KEEP" && sox "${fmt[@]}" "$raw" -e signed-integer -b 16 "$MIX_KEEP/$1.wav"; }
}

record mix 0
record music 1
measure mix
measure music
awk -v a="$(cat "$W/mix.rms")" -v b="$(cat "$W/music.rms")" \
  'BEGIN { printf "whole mix over the music alone: %.1f dB\n", a - b }'
