# Sourced by the checks that run the editor or the panel on a virtual X server.
#
# start_xvfb <work folder> <width>x<height>x<depth>
# Starts Xvfb on a free display (it writes the number it took to fd 3), sets
# XVFB_PID and exports DISPLAY; returns 1 when the server did not start.
# -noreset keeps the root window's properties when the client that set them
# leaves.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp -noreset 3>"$1/display" 2>"$1/xvfb.log" &
  XVFB_PID=$!
  # generous: a busy machine starts it late, an idle one at once
  for _ in $(seq 1 300); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$1/display" ]; then
    echo "Xvfb did not start:"; cat "$1/xvfb.log"
    return 1
  fi
  DISPLAY=":$(head -n 1 "$1/display")"
  export DISPLAY
}

# wait_for_picture <work folder> <program pid> <program log> <min colours> [picture.png]
# Retries once a second, for 120 s by the clock (a busy machine slows each
# try down, so the tries are not counted), until a screenshot of the root
# window holds at least <min colours> distinct colours (xwd_check.py), then
# writes one more settled shot to picture.png when given. Returns 1 when the
# program ended or the screen stayed poorer; prints the check's last line.
wait_for_picture() {
  _status=1
  _until=$(($(date +%s) + 120))
  while [ "$(date +%s)" -lt "$_until" ]; do
    sleep 1
    if ! kill -0 "$2" 2>/dev/null; then
      echo "the program ended early:"; cat "$3"
      return 1
    fi
    xwd -root -silent >"$1/screen.xwd" 2>/dev/null || continue
    if python3 "$XWD_CHECK" "$1/screen.xwd" "$4" >"$1/check.log"; then
      _status=0
      break
    fi
  done
  cat "$1/check.log" 2>/dev/null
  if [ "$_status" = 0 ] && [ -n "$5" ]; then
    sleep 2
    xwd -root -silent >"$1/screen.xwd" && python3 "$XWD_CHECK" "$1/screen.xwd" "$4" "$5" >/dev/null
  fi
  return $_status
}
