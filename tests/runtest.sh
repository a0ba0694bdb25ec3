#!/usr/bin/env bash
# Runs one test program in a private environment: a fresh HOME and XDG folders,
# offscreen Qt, pinned time zone and locale. Everything is removed afterwards.
set -u
scratch=$(mktemp -d /tmp/quillet-test.XXXXXX)
# A mount a test left inside (a file system that does not answer) is taken
# away lazily first, so the removal never waits on it.
unmount_left() {
  awk -v d="$scratch/" 'index($2, d) == 1 {print $2}' /proc/self/mounts | while read -r m; do
    fusermount3 -u -z "$m" 2>/dev/null || umount -l "$m" 2>/dev/null
  done
}
trap 'unmount_left; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/config"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home"
export QUILLET_PRIVATE_HOME="$HOME"
export XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export TZ="${TZ:-Europe/Berlin}"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export PHONON_GST_AUDIOSINK=fake
# The tic-tac player plays paced silence.
export QUILLET_TICTAC_OUTPUT="${QUILLET_TICTAC_OUTPUT:-null}"
# System actions refuse to act while this is set.
export QUILLET_TEST=1
if [ -z "${QUILLET_SETTINGS_KEY:-}" ]; then
  here=$(cd "$(dirname "$0")/.." && pwd)
  QUILLET_SETTINGS_KEY=$(sed -n 's/^SettingsKey=//p' "$here/resources/quillet.ini" | tr -d '\r')
  export QUILLET_SETTINGS_KEY
fi
unset DISPLAY WAYLAND_DISPLAY
cd "$scratch"
"$@"
