#!/bin/sh
# Runs the rights check (rights.py) of QNPanel in one system language on its
# own virtual X server.
#
# usage: gui_rights.sh <qn_demoruntime> <QNPanel> <qnp_modbus_peer> <English|Chinese> <output folder>
# Exit status: 0 passed, 1 failed (screenshot and log in the output folder),
# 77 a tool is not installed (skipped).
HERE="$(cd "$(dirname "$0")" && pwd)"
PYTHON=/usr/bin/python3
if ! command -v Xvfb >/dev/null 2>&1 || [ ! -x "$PYTHON" ]; then
  echo "Xvfb or $PYTHON is not installed: skipped"
  exit 77
fi
# the pointer is moved through the X server's XTEST extension
if ! "$PYTHON" -c 'import ctypes.util, sys; sys.exit(not (ctypes.util.find_library("Xtst") and ctypes.util.find_library("X11")))'; then
  echo "libxtst6 is not installed: skipped"
  exit 77
fi

mkdir -p "$5"
WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

. "$HERE/../scripts/xvfb.sh"
start_xvfb "$WORK" 800x480x24 || exit 1
"$PYTHON" "$HERE/rights.py" "$(readlink -f "$1")" "$(readlink -f "$2")" "$(readlink -f "$3")" "$4" "$5"
