#!/usr/bin/env bash
# A crash loses no edit: the real program, in a real X server, takes an edit and is killed with
# kill -9; started again on the same file it offers the edit back, and Save writes it. Its lock
# on the file, left behind by the killed process, is taken over without a question. Text typed
# and never stored is kept too, a moment after the last key.
# Usage: recovery.sh QUILLOMAT_BINARY OUTPUT_FOLDER
set -euo pipefail

binary=$1
out=$2
mkdir -p "$out"
rm -f "$out"/*.png
source "$(dirname "$0")/xsession.sh"
open_work_folder

# The main window of process PID, once it shows. Windows of killed processes may still be going
# away meanwhile, which makes a single search fail now and then: it is asked again.
window_of() {
  local id
  for _ in $(seq 600); do
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "^Quillomat  0.1 by Brannock\$" \
      2>/dev/null | head -1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

start_and_load() {
  "$binary" "$work/Language.ini" >>"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
  win=$(window_of "$app") || fail "the main window did not appear"
  wait_for "the frame" sh -c "xprop -id $win _NET_FRAME_EXTENTS | grep -q ="
  click_twips "$win" $((7560 + 500)) $((120 + 120))
}

# Started again, the window offers the kept edits: Enter brings them back, and Save writes the
# line EXPECTED (a pattern). WHAT names the edits in a failure.
bring_back_and_save() {
  local expected=$1 what=$2
  start_and_load
  question=$(window_named "Unsaved changes") || fail "$what was not offered"
  [ -z "${3:-}" ] || import -window root "$3"
  xdotool windowactivate --sync "$question" key Return
  wait_for "the question to close" sh -c "! xdotool search --onlyvisible --name '^Unsaved changes\$'"
  click_twips "$win" $((600 + 500)) $((4200 + 120))
  saved=$(window_named "Saved!") || fail "no Saved! message"
  xdotool windowactivate --sync "$saved" key Return
  grep -q "$expected" "$work/Language.ini.New" || fail "$what was not saved"
}

start_x_session
export XDG_DATA_HOME="$work/data"
printf '[Main]\r\n; Comment line\r\nTitle=Hello\r\nOpen=Open\r\n' >"$work/Language.ini"

# 1. An edit, stored with Enter, and a kill that gives the program no chance to save.
start_and_load
xdotool type --delay 20 "Gerettet"
xdotool key Return
wait_for "the unsaved edit to be kept" sh -c "ls '$work'/data/quillomat/recovery/*.json"
import -window root "$out/1-edited.png"
kill -9 "$app"
wait "$app" 2>/dev/null || true
[ ! -e "$work/Language.ini.New" ] || fail "the killed program saved"

# 2. Started again: the edit is offered back; Enter takes it; Save writes it.
bring_back_and_save "Title=Gerettet" "the kept edit" "$out/2-offered.png"
! ls "$work"/data/quillomat/recovery/*.json 2>/dev/null || fail "the saved edits are still kept"

# 3. Typed without Enter, then killed: the typing was kept all the same, and comes back.
xdotool windowactivate --sync "$win"
xdotool type --delay 20 "Tippen"
wait_for "the typing to be kept" sh -c "ls '$work'/data/quillomat/recovery/*.json"
kill -9 "$app"
wait "$app" 2>/dev/null || true
bring_back_and_save "Tippen" "the typing"

# 4. A second window opens the pair read-only and takes an edit; both windows are killed. The
#    next window that holds the pair offers the read-only window's edit.
first=$app
start_and_load
second=$app
asked=$(window_named "Already open") || fail "the second window did not ask"
xdotool windowactivate --sync "$asked" key shift+Tab space
wait_for "the question to close" sh -c "! xdotool search --onlyvisible --name '^Already open\$'"
xdotool windowactivate --sync "$win"
xdotool type --delay 20 "Lesend"
xdotool key Return
wait_for "the read-only edit to be kept" sh -c "ls '$work'/data/quillomat/recovery/*.read-only"
kill -9 "$second" "$first"
wait "$second" "$first" 2>/dev/null || true
bring_back_and_save "Title=Lesend" "the read-only window's edit"
echo "e2e recovery: 3 passed, 0 failed"
