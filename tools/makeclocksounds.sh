#!/usr/bin/env bash
# Makes the clock's sounds with sox and lame: ticking loops into TicTacs/ and
# hour calls into Cuckoos/, below the folder given as the only argument.
set -euo pipefail
out="$1"
mkdir -p "$out/TicTacs" "$out/Cuckoos"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ticking <name> <tic Hz> <tac Hz>: one second, a click at 0 and at 0.5 s.
ticking() {
  local name="$1" tic="$2" tac="$3"
  sox -n -r 44100 -c 2 -b 16 "$work/tic.wav" synth 0.03 pluck "$tic" fade q 0.001 0.03 0.025 gain -3
  sox -n -r 44100 -c 2 -b 16 "$work/tac.wav" synth 0.03 pluck "$tac" fade q 0.001 0.03 0.025 gain -3
  sox -n -r 44100 -c 2 -b 16 "$work/gap.wav" trim 0 0.47
  sox "$work/tic.wav" "$work/gap.wav" "$work/tac.wav" "$work/gap.wav" "$work/$name.wav"
  lame --quiet -b 128 "$work/$name.wav" "$out/TicTacs/$name.mp3"
}

# call <name> <high> <low>: the two notes of a cuckoo, softly faded.
call() {
  local name="$1" high="$2" low="$3"
  sox -n -r 44100 -c 2 -b 16 "$work/hi.wav" synth 0.16 sine "$high" fade q 0.01 0.16 0.05
  sox -n -r 44100 -c 2 -b 16 "$work/lo.wav" synth 0.24 sine "$low" fade q 0.01 0.24 0.12
  sox -n -r 44100 -c 2 -b 16 "$work/pause.wav" trim 0 0.06
  sox "$work/hi.wav" "$work/pause.wav" "$work/lo.wav" "$work/$name.wav" gain -4
  lame --quiet -b 128 "$work/$name.wav" "$out/Cuckoos/$name.mp3"
}

ticking "Mantel Clock" 2200 1700
ticking "Pocket Watch" 3400 3000
call "Cuckoo" 660 523
call "Wooden Bird" 784 622
