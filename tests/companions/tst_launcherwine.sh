#!/usr/bin/env bash
# The screen-saver launcher under wine, on a private Xvfb, in one fresh wine
# prefix below the test's HOME: tst_launcherwine.sh <Quillet.scr> <renderer stand-in>
set -u
scr="$1"
renderer="$2"
fail=0
check() { if eval "$2"; then echo "PASS   : $1"; else echo "FAIL!  : $1"; fail=1; fi; }

exec {fdpipe}<> <(:)
Xvfb -displayfd "$fdpipe" -nolisten tcp -screen 0 800x600x24 >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 -u "$fdpipe" display || { echo "FAIL!  : no Xvfb"; kill "$xvfb"; exit 1; }
export DISPLAY=":$display"
export WINEPREFIX="$HOME/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() { wineserver -k >/dev/null 2>&1; kill "$xvfb" 2>/dev/null; }
trap cleanup EXIT

# One prefix for every case, made once.
timeout 240 wineboot -i >/dev/null 2>&1
timeout 60 wineserver -w
drive="$WINEPREFIX/drive_c"
key='HKCU\Software\Varneth Software\Quillet'

setpath() { timeout 60 wine reg add "$key" /v path /t REG_SZ /d "$1" /f >/dev/null 2>&1; }
# Runs the launcher in full screen until the renderer's report is there (or
# a few seconds pass), then ends it; the library's window would stay.
fullscreen() {
  local report="$1" wait="$2"
  rm -f "$report"
  wine "$scr" /s >/dev/null 2>&1 &
  local launcher=$!
  for _ in $(seq 1 $((wait * 10))); do [ -f "$report" ] && break; sleep 0.1; done
  sleep 0.3
  kill "$launcher" 2>/dev/null
  wineserver -k >/dev/null 2>&1
  wait "$launcher" 2>/dev/null
}

mkdir -p "$drive/suite" "$drive/lonely"
cp "$renderer" "$drive/suite/Screensaver.exe"

setpath 'C:\suite\app.exe'
fullscreen "$drive/suite/renderer-ran.txt" 60
# The report's lines, without their carriage returns.
line() { tr -d '\r' < "$drive/suite/renderer-ran.txt" 2>/dev/null | grep -qixF "$1"; }
check "full screen starts the renderer in the value's folder" 'line "folder C:\suite"'
check "the renderer gets no arguments" 'line "command \"C:\suite\Screensaver.exe\"" || line "command C:\suite\Screensaver.exe"'

setpath 'C:\suite\'
fullscreen "$drive/suite/renderer-ran.txt" 30
check "a trailing backslash names the same folder" '[ -f "$drive/suite/renderer-ran.txt" ]'

setpath 'app.exe'
fullscreen "$drive/suite/renderer-ran.txt" 4
check "a value without a backslash starts nothing" '[ ! -f "$drive/suite/renderer-ran.txt" ]'

setpath 'C:\lonely\app.exe'
fullscreen "$drive/lonely/renderer-ran.txt" 4
check "a folder without the renderer starts nothing" '[ ! -f "$drive/lonely/renderer-ran.txt" ]'

timeout 60 wine reg delete "$key" /f >/dev/null 2>&1
fullscreen "$drive/suite/renderer-ran.txt" 4
check "without the key nothing starts" '[ ! -f "$drive/suite/renderer-ran.txt" ]'

timeout 60 wine "$scr" /c >/dev/null 2>&1
code=$?
check "configuration ends by itself without a window" '[ "$code" = 0 ]'

exit "$fail"
