#!/usr/bin/env bash
# Drives the real program in a real X server with a real window manager, as a person would:
# start, Load, edit with keys and mouse, Save, then close and EXIT. Screenshots of each step go to
# the output folder. Usage: run.sh QUILLOMAT_BINARY OUTPUT_FOLDER
set -euo pipefail

binary=$1
out=$2
mkdir -p "$out"
rm -f "$out"/*.png
source "$(dirname "$0")/xsession.sh"
data=$(cd "$(dirname "$0")/../data/e2e" && pwd)
open_work_folder

# Outer height of a window in pixels: its own height plus the frame the window manager adds.
outer_height() {
  local height extents
  height=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  set -- $extents
  echo $((height + $3 + $4))
}

shot() {
  import -window root "$out/$1.png"
}

# --- a display of our own, and a window manager on it
start_x_session

# --- the language file: sections, comments, a blank line, non-ASCII text, CR LF line ends. Only
# ASCII is typed: xdotool types other letters by remapping a key for a moment, which races with
# the program reading the keyboard map.
cp "$data/Language.ini" "$work/Language.ini"

# 1. Start: the window appears centred, collapsed, not resizable.
"$binary" "$work/Language.ini" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)
win=$(window_named "Quillomat  0.1 by Brannock") || fail "the main window did not appear"
wait_for "the frame" sh -c "xprop -id $win _NET_FRAME_EXTENTS | grep -q ="
wait_for "the collapsed height" test "$(outer_height "$win")" -eq $((1110 / 15))
eval "$(xdotool getwindowgeometry --shell "$win")"
[ $((X + WIDTH / 2 - 640)) -ge -4 ] && [ $((X + WIDTH / 2 - 640)) -le 4 ] || fail "not centred: x=$X"
xprop -id "$win" WM_NORMAL_HINTS | grep -q "program specified minimum size: $WIDTH by $HEIGHT" ||
  fail "resizable"
xprop -id "$win" WM_NORMAL_HINTS | grep -q "program specified maximum size: $WIDTH by $HEIGHT" ||
  fail "resizable"
shot 1-collapsed

# 2. Load: the window expands and the third line is shown.
click_twips "$win" $((7560 + 500)) $((120 + 120))
wait_for "the expanded height" test "$(outer_height "$win")" -eq $((5565 / 15))
shot 2-expanded

# 3. Type a value and Enter; Down, another value, Up; ">" with the mouse.
xdotool type --delay 20 "Hallo Welt"
xdotool key Return Down ctrl+a
xdotool type --delay 20 "Speichern"
xdotool key Up
click_twips "$win" $((8280 + 180)) $((1245 + 240))

# 4. Save: the message appears; answer it; the file holds the two edits and nothing else new.
click_twips "$win" $((600 + 500)) $((4200 + 120))
saved=$(window_named "Saved!") || fail "no Saved! message"
shot 3-saved-message
xdotool windowactivate --sync "$saved" key Return
wait_for "the message to close" sh -c "! xdotool search --onlyvisible --name '^Saved!\$'"
cmp "$work/Language.ini.New" "$data/saved.ini" || { cat -A "$work/Language.ini.New" >&2; fail "the saved file differs from what was typed"; }

# 5. Edit once more and close by the close box: Cancel keeps the window; EXIT and OK end it.
xdotool type --delay 20 "x"
# The close box stands at the right end of the title bar, above the client area.
left=$(xwininfo -id "$win" | awk '/Absolute upper-left X:/ { print $4 }')
top=$(xwininfo -id "$win" | awk '/Absolute upper-left Y:/ { print $4 }')
width=$(xwininfo -id "$win" | awk '/Width:/ { print $2 }')
xdotool mousemove $((left + width - 10)) $((top - 10)) click 1
question=$(window_named "Save\\?") || fail "closing asked nothing"
shot 4-close-question
xdotool windowactivate --sync "$question" key Escape
wait_for "the question to close" sh -c "! xdotool search --onlyvisible --name '^Save\\?\$'"
kill -0 "$app" || fail "Cancel ended the program"
click_twips "$win" $((7440 + 480)) $((4560 + 180))
question=$(window_named "Save\\?") || fail "EXIT asked nothing"
shot 5-exit-question
xdotool windowactivate --sync "$question" key Return
status=0
timeout 20 tail --pid="$app" -f /dev/null || fail "the program did not end"
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
cmp "$work/Language.ini.New" "$data/saved.ini" || fail "ending without saving changed the file"
echo "e2e: 1 passed, 0 failed"
