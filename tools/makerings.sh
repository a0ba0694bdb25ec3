#!/usr/bin/env bash
# Makes the predefined sounds of Rings/ (short tone melodies) into the folder
# given as the only argument, with sox and lame.
set -euo pipefail
out="$1"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# melody <name> <note:seconds> ...: plucked notes with a soft fade, joined.
melody() {
  local name="$1"; shift
  local parts=() i=0
  for step in "$@"; do
    local note="${step%%:*}" length="${step##*:}"
    local part="$work/$name-$i.wav"
    if [ "$note" = rest ]; then
      sox -n -r 44100 -c 2 -b 16 "$part" trim 0 "$length"
    else
      sox -n -r 44100 -c 2 -b 16 "$part" synth "$length" pluck "$note" synth "$length" sine mix "$note" \
          fade q 0.01 "$length" 0.08 gain -8
    fi
    parts+=("$part")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$work/$name.wav" reverb 30 norm -3
  lame --quiet -b 128 "$work/$name.wav" "$out/$name.mp3"
}

melody "Reminder" E5:0.18 G5:0.18 C6:0.45
melody "Event" C5:0.2 E5:0.2 G5:0.2 C6:0.2 G5:0.2 C6:0.5
melody "Happy Birthday" G4:0.27 G4:0.13 A4:0.4 G4:0.4 C5:0.4 B4:0.8 \
                        G4:0.27 G4:0.13 A4:0.4 G4:0.4 D5:0.4 C5:0.8
