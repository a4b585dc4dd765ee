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

# Music: a cheerful 64 s piece in C major at 120 bpm (eighth notes of 0.25 s, bars of 2 s), in four
# sections of eight bars so that minutes of play do not repeat one phrase: the theme (A), a second tune
# over other chords (B), a lighter arpeggio break (C) and the theme again with the full beat (A'). A
# plucked melody over a bouncing bass, soft chord pads and a small drum kit. Every note is cut to its
# slot, so the piece is exactly 64 s and loops without a gap. Rendered at 22050 Hz (nothing in it needs
# more) to keep the file small; normalised to -3 dBFS like the effects, the mix sets its level.
MUSIC_RATE=22050
mpart() {  # like part, at the music's rate
  local name=$1
  shift
  sox -R -V1 -n -r $MUSIC_RATE -c 1 -e floating-point -b 32 "$T/$name.wav" "$@"
}
note() {  # note NAME LENGTH VOICE FREQ GAIN; a FREQ of "." is a rest
  if [ "$4" = "." ]; then
    mpart "$1" synth "$2" sine 0 vol 0
  else
    mpart "$1" synth "$2" "$3" "$4" gain "$5" fade l 0.005 "$2" "$(awk "BEGIN { print $2 * 0.7 }")"
  fi
}
hz() {
  [ "$1" = "." ] && { echo .; return; }
  awk -v n="$1" 'BEGIN { split("C C# D D# E F F# G G# A A# B", names, " "); l = substr(n, 1, length(n) - 1);
  o = substr(n, length(n)); for (i = 1; i <= 12; i++) if (names[i] == l) s = i - 10; print 440 * 2 ^ ((s + (o - 4) * 12) / 12) }'
}
# Eight bars of melody per line, eight eighths per bar.
mel_A="E5 G5 C6 G5 A5 G5 E5 D5  C5 E5 A5 E5 G5 E5 C5 A4  A4 C5 F5 C5 A5 G5 F5 E5  D5 G5 B5 G5 D6 B5 A5 G5
       E5 G5 C6 G5 A5 G5 E5 G5  A5 C6 E6 C6 A5 G5 E5 C5  F5 A5 C6 A5 G5 F5 E5 D5  B4 D5 G5 F5 E5 D5 C5 ."
mel_B="A5 . A5 G5 F5 . E5 F5  G5 . G5 F5 E5 . D5 E5  G5 . G5 F5 E5 D5 E5 G5  A5 . C6 B5 A5 . E5 .
       F5 . F5 E5 D5 . F5 A5  G5 . B5 A5 G5 F5 D5 B4  C5 E5 G5 C6 E6 C6 G5 E5  C6 . . . G5 . E5 ."
mel_C="A4 C5 E5 A5 E5 C5 A4 E4  F4 A4 C5 F5 C5 A4 F4 C5  C5 E5 G5 C6 G5 E5 C5 G4  G4 B4 D5 G5 D5 B4 G4 D5
       A4 C5 E5 A5 C6 A5 E5 C5  F4 A4 C5 F5 A5 F5 C5 A4  C5 E5 G5 C6 E6 C6 G5 E5  D5 G5 B5 D6 B5 G5 . ."
chords_A="C Am F G C Am F G"
chords_B="F G Em Am Dm G C C"
chords_C="Am F C G Am F C G"
# Split on blanks and line breaks alike (no note is a glob pattern).
# shellcheck disable=SC2206
melody=($mel_A $mel_B $mel_C $mel_A)
# shellcheck disable=SC2206
chords=($chords_A $chords_B $chords_C $chords_A)
[ ${#melody[@]} -eq 256 ] && [ ${#chords[@]} -eq 32 ] || { echo "music: ${#melody[@]} eighths, ${#chords[@]} bars" >&2; exit 1; }
drums=(light light light light light light light light  full full full full full full full full
       light light light light light light light light  full full full full full full full full)
declare -A bass_of=([C]="C3 C3 G2 G2" [Am]="A2 A2 E2 E2" [F]="F2 F2 C3 C3" [G]="G2 G2 D3 D3"
                    [Em]="E2 E2 B2 B2" [Dm]="D3 D3 A2 A2")
declare -A pad_of=([C]="C4 E4 G4" [Am]="A3 C4 E4" [F]="F3 A3 C4" [G]="G3 B3 D4" [Em]="E3 G3 B3" [Dm]="D3 F3 A3")

mel=()
for i in "${!melody[@]}"; do note "mel$i" 0.25 pluck "$(hz "${melody[$i]}")" -14; mel+=("$T/mel$i.wav"); done
sox -R -V1 "${mel[@]}" "$T/music_melody.wav"
bs=()
pads=()
for i in "${!chords[@]}"; do
  c=${chords[$i]}
  j=0
  for b in ${bass_of[$c]}; do note "bass${i}_$j" 0.5 triangle "$(hz "$b")" -12; bs+=("$T/bass${i}_$j.wav"); j=$((j + 1)); done
  read -r a b2 c3 <<<"${pad_of[$c]}"
  mpart "pad$i" synth 2 sine "$(hz "$a")" synth 2 sine mix "$(hz "$b2")" synth 2 sine mix "$(hz "$c3")" gain -22 fade h 0.2 2 0.3
  pads+=("$T/pad$i.wav")
done
sox -R -V1 "${bs[@]}" "$T/music_bass.wav"
sox -R -V1 "${pads[@]}" "$T/music_pads.wav"
# The kit, one bar each: a falling-sine kick, a noise clap, closed hats on the eighths.
mpart kick synth 0.18 sine 130:45 gain -4 fade l 0 0.18 0.17
mpart clap synth 0.12 whitenoise gain -10 bandpass 1500 1q fade l 0 0.12 0.11
mpart hat synth 0.04 whitenoise gain -18 highpass 6000 fade l 0 0.04 0.04
hits() {  # hits NAME SOUND TIMES...: one 2 s bar with SOUND at each time
  local name=$1 sound=$2 ins=()
  shift 2
  for at in "$@"; do sox -R -V1 "$T/$sound.wav" "$T/${name}_$at.wav" pad "$at"; ins+=("$T/${name}_$at.wav"); done
  [ ${#ins[@]} -gt 1 ] && ins=(-m "${ins[@]}")
  sox -R -V1 "${ins[@]}" "$T/$name.wav" pad 0 2 trim 0 2
}
hits full_kick kick 0 1
hits full_clap clap 0.5 1.5
hits full_hat hat 0 0.25 0.5 0.75 1 1.25 1.5 1.75
hits light_kick kick 0
hits light_hat hat 0.25 0.75 1.25 1.75
sox -R -V1 -m "$T/full_kick.wav" "$T/full_clap.wav" "$T/full_hat.wav" "$T/full.wav"
sox -R -V1 -m -v 0.8 "$T/light_kick.wav" "$T/light_hat.wav" "$T/light.wav"
kit=()
for d in "${drums[@]}"; do kit+=("$T/$d.wav"); done
sox -R -V1 "${kit[@]}" "$T/music_drums.wav"
sox -R -V1 -m -v 1.0 "$T/music_melody.wav" -v 0.9 "$T/music_bass.wav" -v 0.8 "$T/music_pads.wav" -v 0.7 "$T/music_drums.wav" \
  -r $MUSIC_RATE -c 1 -e signed-integer -b 16 "$OUT/music_loop.wav" trim 0 64 gain -n -3
