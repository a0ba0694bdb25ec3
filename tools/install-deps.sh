#!/usr/bin/env bash
# Installs the Debian packages that are missing.
#   install-deps.sh run   what building and running the program needs (make run)
#   install-deps.sh test  that, plus the tests' peers and tools (make test)
# mpg123 carries libout123's sound-device modules for the tic-tac.
# The tests' time server (chrony) replaces the machine's own time service, so it
# is never installed for `make run`.
set -euo pipefail
mode=${1:-test}
pkgs="pkgconf cmake make g++ qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5svg5-dev qttools5-dev qttools5-dev-tools
libphonon4qt5-dev phonon4qt5 phonon4qt5-backend-gstreamer gstreamer1.0-plugins-good
libqca-qt5-2-dev nettle-dev libqdjango-dev libmpg123-dev mpg123 libao-dev
libx11-dev libxi-dev openssl zlib1g-dev fonts-liberation fonts-dejavu-core fonts-comic-neue
lame sox xvfb xauth"
if [ "$mode" = test ]; then
  # wine and the mingw-w64 C cross compiler: Quillet.scr and its tests.
  # QCA's OpenSSL provider: the reference the documents' cipher is checked against.
  # openbox: the window manager of the tests that type into the program on Xvfb.
  # fuse3 and libfuse3-dev: a file system that does not answer, for the tests of files on a dead mount.
  pkgs="$pkgs libqca-qt5-2-plugins chrony faketime sqlite3 x11-apps imagemagick xdotool xclip openbox dbus-daemon wine wine64 gcc-mingw-w64-x86-64
fuse3 libfuse3-dev"
elif [ "$mode" != run ]; then
  echo "usage: $0 run|test" >&2
  exit 2
fi
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO apt-get update -qq
# Phonon's -dev and its back-end go in one command (the -dev alone pulls the null back-end).
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
