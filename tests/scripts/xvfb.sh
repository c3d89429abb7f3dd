# Sourced by the checks that run the editor on a virtual X server.
#
# start_xvfb <work folder> <width>x<height>x<depth>
# Starts Xvfb on a free display (it writes the number it took to fd 3), sets
# XVFB_PID and exports DISPLAY; returns 1 when the server did not start.
# -noreset keeps the root window's properties when the client that set them
# leaves.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp -noreset 3>"$1/display" 2>"$1/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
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
