#!/usr/bin/env bash
# Synthesises every game sound with sox into assets/Sound/<name>.wav (16-bit PCM, mono, 44100 Hz).
# Repeatable: the noise generators are seeded (-R), so a rerun gives the same files.
# Parts are built as 32-bit float files in a scratch folder and mixed; each sound is normalised to a
# -3 dBFS peak at the end, so no stage clips.
set -euo pipefail

# WRECKCREW_CONTENT_OUT writes them under another assets folder (the reproduction test).
OUT="${WRECKCREW_CONTENT_OUT:-$(cd "$(dirname "$0")/.." && pwd)/assets}/Sound"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
mkdir -p "$OUT"

RATE=44100
# Make a float part from nothing: part NAME effects...
part() {
  local name=$1
  shift
  sox -R -V1 -n -r $RATE -c 1 -e floating-point -b 32 "$T/$name.wav" "$@"
}
# Write a finished sound: finish NAME [sox input list] -- effects...
finish() {
  local name=$1
  shift
  local inputs=()
  while [ "$1" != "--" ]; do inputs+=("$1"); shift; done
  shift
  sox -R -V1 "${inputs[@]}" -r $RATE -c 1 -e signed-integer -b 16 "$OUT/$name.wav" "$@" gain -n -3
}

# Drill: a high sawtooth whine, buzzing at the motor rate, over a low motor hum.
part drill_whine synth 0.8 sawtooth 1150:1260 synth 0.8 square mix 2310:2520 gain -8 tremolo 95 55 overdrive 8 \
  highpass 600 lowpass 7000
part drill_hum synth 0.8 square 95:105 gain -8 lowpass 500
finish drill -m -v 0.8 "$T/drill_whine.wav" -v 0.5 "$T/drill_hum.wav" -- fade h 0.03 0.8 0.08

# Chainsaw: two detuned low sawtooths chopped into a rattle, with a band of noise for the chain.
part saw_engine synth 1.0 sawtooth 118:126 synth 1.0 sawtooth mix 121:130 gain -8 tremolo 27 85 overdrive 20 lowpass 3500
part saw_chain synth 1.0 pinknoise gain -8 tremolo 27 90 bandpass 1800 1.5q
finish chain_saw -m -v 0.8 "$T/saw_engine.wav" -v 0.5 "$T/saw_chain.wav" -- fade h 0.02 1.0 0.1

# Hammer: a dull falling thump with a short thud, then the clank of inharmonic metal partials.
part ham_thump synth 0.4 sine 95:45 gain -6 fade l 0 0.4 0.39 lowpass 300
part ham_thud synth 0.12 brownnoise gain -6 lowpass 250 fade l 0 0.12 0.12
part ham_clank synth 0.35 sine 1240 synth 0.35 sine mix 1873 synth 0.35 sine mix 2690 synth 0.35 sine mix 3410 gain -6 fade l 0 0.35 0.34 pad 0.006
finish hammer -m -v 1.0 "$T/ham_thump.wav" -v 0.8 "$T/ham_thud.wav" -v 0.35 "$T/ham_clank.wav" -- \
  pad 0 0.05 fade t 0 0.45 0.05

# Bomb: a noise crack, a falling sub-bass boom and a decaying low rumble as the tail.
part bomb_crack synth 0.05 whitenoise gain -6 lowpass 3000 fade l 0 0.05 0.05
part bomb_sub synth 0.6 sine 80:30 gain -6 fade l 0 0.6 0.58
part bomb_tail synth 1.4 brownnoise gain -6 lowpass 180 lowpass 180 fade l 0.005 1.4 1.35
finish bomb -m -v 0.6 "$T/bomb_crack.wav" -v 1.0 "$T/bomb_sub.wav" -v 1.0 "$T/bomb_tail.wav" -- \
  reverb 50 50 70 fade t 0 1.4 0.2

# Room explosion: a blast, then a longer, deeper rumble than the bomb with debris clattering down over it.
part room_blast synth 0.2 brownnoise gain -6 lowpass 1500 fade l 0 0.2 0.19
part room_rumble synth 2.5 brownnoise gain -6 lowpass 120 lowpass 120 fade q 0.02 2.5 2.2
part room_sub synth 1.5 sine 55:25 gain -6 fade l 0 1.5 1.45
debris=()
i=0
for hit in 0.30:1400:1.0 0.42:900:0.9 0.55:2200:0.8 0.71:1200:0.8 0.86:1700:0.7 1.02:800:0.7 \
           1.20:2500:0.6 1.37:1100:0.5 1.60:1900:0.45 1.85:950:0.35 2.05:1500:0.3; do
  IFS=: read -r at freq vol <<<"$hit"
  part "debris$i" synth 0.06 whitenoise gain -6 bandpass "$freq" 2q fade l 0 0.06 0.06 pad "$at"
  debris+=(-v "$vol" "$T/debris$i.wav")
  i=$((i + 1))
done
sox -R -V1 -m "${debris[@]}" -e floating-point -b 32 "$T/room_debris.wav"
finish room_explosion -m -v 0.8 "$T/room_blast.wav" -v 1.0 "$T/room_rumble.wav" -v 0.9 "$T/room_sub.wav" -v 0.6 "$T/room_debris.wav" -- \
  reverb 40 50 80 fade t 0 2.5 0.3

# Slingshot: a quick stretch-release "thwip" and a plucked band whose pitch sags as it settles.
part sling_thwip synth 0.12 sine 1400:300 gain -6 fade l 0 0.12 0.11
part sling_twang synth 0.4 pluck 190 gain -6 bend 0.02,-500,0.3 lowpass 4500
finish slingshot -m -v 0.6 "$T/sling_thwip.wav" -v 1.0 "$T/sling_twang.wav" -- fade t 0 0.4 0.05

# Gunfire: a bright noise crack with a short low body and a little room.
part fire_crack synth 0.25 whitenoise gain -6 highpass 800 fade l 0 0.25 0.24
part fire_body synth 0.1 sine 180:60 gain -6 fade l 0 0.1 0.1
finish fire -m -v 1.0 "$T/fire_crack.wav" -v 0.8 "$T/fire_body.wav" -- pad 0 0.1 reverb 25 50 30 fade t 0 0.35 0.08

# Ricochets: an impact tick and a falling whistle; the two variants differ in pitch, length and wobble.
part rico_tick synth 0.02 whitenoise gain -6 highpass 2000 fade l 0 0.02 0.02
part rico1_whistle synth 0.44 sine 3200/1400 gain -6 tremolo 45 30 fade q 0.01 0.44 0.3 pad 0.01
part rico2_whistle synth 0.54 sine 2600/900 synth 0.54 sine mix 2630/915 gain -6 tremolo 28 45 fade q 0.01 0.54 0.4 pad 0.01
finish bullet_1 -m -v 0.7 "$T/rico_tick.wav" -v 1.0 "$T/rico1_whistle.wav" -- fade t 0 0.45 0.02
finish bullet_2 -m -v 0.7 "$T/rico_tick.wav" -v 1.0 "$T/rico2_whistle.wav" -- fade t 0 0.55 0.02

# Button click: a crisp tick, a few milliseconds of high noise on a very short tone.
part click_noise synth 0.006 whitenoise gain -6 highpass 3000
part click_tone synth 0.04 sine 2200 gain -6 fade l 0 0.04 0.038
finish button_click -m -v 0.7 "$T/click_noise.wav" -v 1.0 "$T/click_tone.wav" --

# One minute passed: two strikes of a small bell, the second a fifth higher; the upper, inharmonic
# partials are quieter and die sooner than the fundamental.
bell=()
for strike in 0:1318.5:1.0 0.25:1975.5:0.8; do
  IFS=: read -r at f0 vol <<<"$strike"
  for p in 1:1.0:0.8 2:0.5:0.6 2.76:0.35:0.4 5.4:0.15:0.2; do
    IFS=: read -r ratio weight decay <<<"$p"
    name="bell_${at}_${ratio}"
    part "$name" synth "$decay" sine "$(awk "BEGIN { print $f0 * $ratio }")" gain -6 fade l 0 "$decay" "$decay" pad "$at"
    bell+=(-v "$(awk "BEGIN { print $vol * $weight }")" "$T/$name.wav")
  done
done
finish one_min_passed -m "${bell[@]}" -- pad 0 1 trim 0 1.0

# Wind: soft swells of band-limited noise; four variants in colour, length and motion.
finish windflower -n -- synth 1.5 pinknoise gain -6 bandpass 700 0.8q lowpass 1500 fade h 0.6 1.5 0.8
finish windflower01 -n -- synth 1.6 pinknoise gain -6 bandpass 500 0.7q flanger 0 3 0 60 0.3 fade h 0.7 1.6 0.8
finish windflower02 -n -- synth 1.4 brownnoise gain -6 bandpass 1000 0.9q fade h 0.5 1.4 0.8
finish windflower03 -n -- synth 1.7 pinknoise gain -6 bandpass 850 1.2q tremolo 1.5 30 fade h 0.8 1.7 0.8

# Music: a cheerful four-bar loop in C major at 120 bpm (eighth notes of 0.25 s): a plucked melody
# over a bouncing bass and soft chord pads (C, A minor, F, G). Every note is cut to its slot, so the
# loop is exactly 8 s and joins without a gap; quieter than the effects (peak -9 dBFS).
note() {  # note NAME LENGTH VOICE FREQ GAIN
  part "$1" synth "$2" "$3" "$4" gain "$5" fade l 0.005 "$2" "$(awk "BEGIN { print $2 * 0.7 }")"
}
melody=(E5 G5 C6 G5 A5 G5 E5 D5  C5 E5 A5 E5 G5 E5 C5 A4  A4 C5 F5 C5 A5 G5 F5 E5  D5 G5 B5 G5 D6 B5 A5 G5)
bass=(C3 C3 G2 G2 A2 A2 E2 E2  F2 F2 C3 C3 G2 G2 D3 D3)
chords=("C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4")
hz() { awk -v n="$1" 'BEGIN { split("C C# D D# E F F# G G# A A# B", names, " "); l = substr(n, 1, length(n) - 1);
  o = substr(n, length(n)); for (i = 1; i <= 12; i++) if (names[i] == l) s = i - 10; print 440 * 2 ^ ((s + (o - 4) * 12) / 12) }'; }
mel=()
for i in "${!melody[@]}"; do note "mel$i" 0.25 pluck "$(hz "${melody[$i]}")" -14; mel+=("$T/mel$i.wav"); done
sox -R -V1 "${mel[@]}" "$T/music_melody.wav"
bs=()
for i in "${!bass[@]}"; do note "bass$i" 0.5 triangle "$(hz "${bass[$i]}")" -12; bs+=("$T/bass$i.wav"); done
sox -R -V1 "${bs[@]}" "$T/music_bass.wav"
pads=()
for i in "${!chords[@]}"; do
  read -r a b c <<<"${chords[$i]}"
  part "pad$i" synth 2 sine "$(hz "$a")" synth 2 sine mix "$(hz "$b")" synth 2 sine mix "$(hz "$c")" gain -22 fade h 0.2 2 0.3
  pads+=("$T/pad$i.wav")
done
sox -R -V1 "${pads[@]}" "$T/music_pads.wav"
sox -R -V1 -m -v 1.0 "$T/music_melody.wav" -v 0.9 "$T/music_bass.wav" -v 0.8 "$T/music_pads.wav" \
  -r $RATE -c 1 -e signed-integer -b 16 "$OUT/music_loop.wav" trim 0 8 gain -n -9
