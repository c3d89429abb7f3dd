#!/bin/sh
# Starts QNTouch under a virtual X server with a fresh application folder,
# takes a screenshot of the screen and checks that it is not blank.
#
# usage: screenshot_mainwindow.sh <QNTouch binary> [picture.png]
# Exit status: 0 shown, 1 blank or not started, 77 no Xvfb (skipped).
BIN="$1"
PICTURE="$2"
HERE="$(cd "$(dirname "$0")" && pwd)"
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xwd >/dev/null 2>&1; then
  echo "Xvfb or xwd is not installed: skipped"
  exit 77
fi
if [ ! -x "$BIN" ]; then
  echo "no program at $BIN"
  exit 1
fi

WORK="$(mktemp -d)"
XVFB_PID=""
APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  [ -n "$APP_PID" ] && wait "$APP_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

. "$HERE/xvfb.sh"
start_xvfb "$WORK" 1280x800x24 || exit 1

# A home of its own: the editor makes the user's documents folder.
mkdir -p "$WORK/app" "$WORK/home"
HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" QNTOUCH_APP_DIR="$WORK/app" QT_QPA_PLATFORM=xcb \
  "$BIN" >"$WORK/app.log" 2>&1 &
APP_PID=$!

# Wait for the window to be painted.
status=0
XWD_CHECK="$HERE/xwd_check.py"
wait_for_picture "$WORK" "$APP_PID" "$WORK/app.log" 16 "$PICTURE" || status=1
[ "$status" = 0 ] || echo "the screen stayed blank"
exit $status
