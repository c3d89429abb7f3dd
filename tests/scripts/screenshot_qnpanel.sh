#!/bin/sh
# Runs a user's first project in QNPanel as the editor's Emulate command
# does, on a virtual X server: qn_demoruntime makes and builds the project
# with the editor's code and prepares the emulator's folder, a libmodbus
# server stands in for the device, and the screenshot of the panel's screen
# must show the built screen (its buttons), not a blank page. Then the
# device refuses the bit button's coil and a touch on the button must bring
# up the communication-error banner.
#
# usage: screenshot_qnpanel.sh <qn_demoruntime> <QNPanel> <qnp_modbus_peer> [picture.png] [English|Chinese]
# Exit status: 0 shown, 1 blank or not started, 77 no Xvfb (skipped).
DEMO="$(readlink -f "$1")"
PANEL="$(readlink -f "$2")"
PEER="$(readlink -f "$3")"
PICTURE="$4"
LANGUAGE="${5:-English}"
HERE="$(cd "$(dirname "$0")" && pwd)"
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xwd >/dev/null 2>&1; then
  echo "Xvfb or xwd is not installed: skipped"
  exit 77
fi

WORK="$(mktemp -d)"
XVFB_PID=""
APP_PID=""
PEER_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  [ -n "$PEER_PID" ] && kill "$PEER_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# The device: a libmodbus server on a free port of 127.0.0.1.
mkfifo "$WORK/peer.in"
"$PEER" tcp-server <"$WORK/peer.in" >"$WORK/peer.out" 2>&1 &
PEER_PID=$!
exec 4>"$WORK/peer.in"
for _ in $(seq 1 300); do
  grep -q '^PORT' "$WORK/peer.out" 2>/dev/null && break
  sleep 0.1
done
PORT="$(sed -n 's/^PORT //p' "$WORK/peer.out")"
if [ -z "$PORT" ]; then
  echo "the Modbus server did not start:"; cat "$WORK/peer.out"
  exit 1
fi

if ! QT_QPA_PLATFORM=offscreen "$DEMO" "$WORK/app" "$PORT" "$LANGUAGE" >"$WORK/arguments" 2>"$WORK/demo.log"; then
  echo "the project could not be built:"; cat "$WORK/demo.log"
  exit 1
fi

. "$HERE/xvfb.sh"
start_xvfb "$WORK" 800x480x24 || exit 1

# The emulator's command line, one argument a line (some are empty).
arg() { sed -n "$1p" "$WORK/arguments"; }
cd "$WORK/app" && QT_QPA_PLATFORM=xcb "$PANEL" "$(arg 1)" "$(arg 2)" "$(arg 3)" "$(arg 4)" "$(arg 5)" "$(arg 6)" \
  >"$WORK/panel.log" 2>&1 &
APP_PID=$!

status=0
XWD_CHECK="$HERE/xwd_check.py"
wait_for_picture "$WORK" "$APP_PID" "$WORK/panel.log" 64 "$PICTURE" || status=1
[ "$status" = 0 ] || { echo "the panel's screen shows no built screen"; cat "$WORK/panel.log"; exit 1; }

# A press the device refuses: the device answers every write of coil 0
# with an exception, a touch on the bit button (centre 100, 70) writes it,
# and the communication-error banner (220 wide at the top centre) comes up
# and names the write: the device answers the reads, so its one line (no
# link error beside it) makes the 220 x 30 pixels at the top centre mostly
# black.
if ! command -v xdotool >/dev/null 2>&1; then
  echo "xdotool is not installed: the refused press is not tried"
  exit 0
fi
echo "refuse co 0" >&4
xdotool mousemove 100 70 mousedown 1 sleep 0.1 mouseup 1
banner=1
_until=$(($(date +%s) + 60))
while [ "$(date +%s)" -lt "$_until" ]; do
  # a collapsed banner shows one second in two: look more often than that
  sleep 0.2
  xwd -root -silent >"$WORK/screen.xwd" 2>/dev/null || continue
  if python3 "$XWD_CHECK" "$WORK/screen.xwd" --dark 290 0 220 30 75 >"$WORK/check.log"; then
    banner=0
    break
  fi
done
cat "$WORK/check.log"
[ -n "$PICTURE" ] && python3 "$XWD_CHECK" "$WORK/screen.xwd" 1 "${PICTURE%.png}-refused.png" >/dev/null
if [ "$banner" != 0 ] || ! grep -q "write of bit 0 refused" "$WORK/panel.log"; then
  echo "the refused press shows no banner:"; cat "$WORK/panel.log"
  exit 1
fi
exit 0
