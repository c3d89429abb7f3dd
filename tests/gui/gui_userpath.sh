#!/bin/sh
# Runs the user-path check (userpath.py) for one interface language on its
# own virtual X server and D-Bus session; QN_GUI_SCENARIO names another
# scenario of this folder to run in its place (recovery.py).
#
# usage: gui_userpath.sh <QNTouch binary> <Chinese|English> <output folder> [<QNPanelReceiver binary>]
# Exit status: 0 passed, 1 failed (screenshot and log in the output folder),
# 77 a tool is not installed (skipped).
BIN="$1"
LANGUAGE="$2"
OUT="$3"
RECEIVER="$4"
HERE="$(cd "$(dirname "$0")" && pwd)"
# Debian's python, which has pyatspi; a python earlier on PATH may not.
PYTHON=/usr/bin/python3

for tool in Xvfb xprop xdotool xclip openbox dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done
if ! "$PYTHON" -c 'import pyatspi' >/dev/null 2>&1; then
  echo "python3-pyatspi is not installed: skipped"
  exit 77
fi
# the pointer and keyboard are moved through the X server's XTEST extension
if ! "$PYTHON" -c 'import ctypes.util, sys; sys.exit(not ctypes.util.find_library("Xtst"))'; then
  echo "libxtst6 is not installed: skipped"
  exit 77
fi
if [ ! -x "$BIN" ]; then
  echo "no program at $BIN"
  exit 1
fi

mkdir -p "$OUT"
WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# The screen is large enough for the whole frame beside the docks.
. "$HERE/../scripts/xvfb.sh"
start_xvfb "$WORK" 1600x1000x24 || exit 1

dbus-run-session -- "$PYTHON" "$HERE/${QN_GUI_SCENARIO:-userpath.py}" "$BIN" "$LANGUAGE" "$OUT" $RECEIVER
status=$?
exit $status
