# Sourced. open_work_folder makes `work`, a folder removed on exit, and `pids`, the processes
# ended and waited for on exit; print_logs shows the end of each log in it, and fail ends a test
# with them.
open_work_folder() {
  work=$(mktemp -d)
  # The program's translation memory and settings stay in the work folder too.
  export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
  pids=()
  trap end_work EXIT
}

end_work() {
  # Waiting for each to end keeps a dying X server from answering the next run's first client.
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}

# Says what failed, with the logs and a screenshot into `out`, and ends the test.
fail() {
  echo "FAIL: $*" >&2
  print_logs
  [ -n "${DISPLAY:-}" ] && import -window root "$out/failure.png" 2>/dev/null || true
  exit 1
}

# The first shown window of that title, within 60 s. A window going away while xdotool walks the
# tree makes one search fail now and then: it is asked again.
window_named() {
  local id
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Clicks at a point given in twips inside the window's client area.
click_twips() {
  xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1
}

print_logs() {
  for log in "$work"/*.log; do
    [ -f "$log" ] && { echo "--- $(basename "$log")"; tail -30 "$log"; } >&2
  done
}

# start_x_session starts an X server of its own (Xvfb, 1280x1024 at 96 dpi) with openbox on it, exports
# DISPLAY, and adds both to the array `pids` for the caller's cleanup. Needs `work` (a folder)
# and `fail`.
start_x_session() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  wait_for "Xvfb" test -s "$work/display"
  export DISPLAY=":$(cat "$work/display")"
  export QT_QPA_PLATFORM=xcb
  wait_for "the X server" xdpyinfo
  # openbox has now and then not come up on a loaded machine: it gets a few tries.
  local attempt
  for attempt in 1 2 3; do
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    pids+=($!)
    poll 200 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' && return 0
    echo "openbox did not come up (attempt $attempt)" >>"$work/openbox.log"
    kill "${pids[-1]}" 2>/dev/null || true
  done
  fail "openbox did not start"
}

# Polls a command every 0.1 s, at most TENTHS times; its status is whether it succeeded.
poll() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to 60 s for a command to succeed (a first start may build the font cache).
wait_for() {
  local what=$1
  shift
  poll 600 "$@" || fail "timed out waiting for $what"
}
