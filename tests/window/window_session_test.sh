#!/usr/bin/env bash
# Plays the program in a real window under Xvfb with a window manager,
# driven by xdotool as a player would: full screen both ways, a resize,
# minimising and restoring, typing into the answer box with caret moves and
# a paste from the system clipboard, then closing the window.
# usage: window_session_test.sh PROGRAM   (run inside xvfb-run)
set -euo pipefail
program=$1
work=$(mktemp -d)
fail() {
  echo "FAIL: $*" >&2
  tail -n 40 "$work/out.txt" >&2
  exit 1
}
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

"$program" --save-dir "$work/save" --set appFirstLaunch=false --window-scale 0.5 --trace "$work/trace.txt" \
  > "$work/out.txt" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name Velmora | head -1)
[ -n "$wid" ] || fail "no window"
sleep 1.5
xdotool windowactivate --sync "$wid"
size() { xdotool getwindowgeometry --shell "$wid" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x; }
screen=$(xdpyinfo 2>/dev/null | sed -n 's/ *dimensions: *\([0-9x]*\) .*/\1/p')

xdotool key F11 && sleep 1.5
[ -z "$screen" ] || [ "$(size)" = "$screen" ] || fail "F11 gave $(size), not the screen's $screen"
xdotool key alt+Return && sleep 1.5
[ "$(size)" = "540x960" ] || fail "Alt+Return left the window at $(size)"

xdotool windowminimize --sync "$wid" && sleep 1
grep -q ' background$' "$work/trace.txt" || fail "minimising did not send the game to the background"
read -r -a before < "/proc/$pid/stat"
sleep 2
read -r -a after < "/proc/$pid/stat"
ticks=$(( after[13] + after[14] - before[13] - before[14] ))
[ "$ticks" -lt 20 ] || fail "the minimised window used $ticks ticks in 2 s"
xdotool windowactivate --sync "$wid" && sleep 1
grep -q ' foreground$' "$work/trace.txt" || fail "restoring did not bring the game back"

# Memo 1, SOLVE, the answer box (frame pixels of a 540 x 960 window).
for at in "106 213" "156 721" "270 480"; do
  xdotool mousemove --window "$wid" $at click 1 && sleep 0.7
done
xdotool type --delay 20 "tehx"
xdotool key BackSpace Home Right Delete Right   # t|h: the e moves past the h
xdotool type --delay 20 "e"
printf ' answer' | xclip -selection clipboard
xdotool key End ctrl+v && sleep 0.5
last=$(grep -A2 '^text change$' "$work/out.txt" | tail -1)
[ "$last" = "the answer" ] || fail "the box holds '$last', not 'the answer'"

xdotool windowsize --sync "$wid" 600 800 && sleep 1
xdotool key alt+F4
for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
kill -0 "$pid" 2>/dev/null && fail "closing the window did not end the program"
wait "$pid" || fail "the program failed"
read -r _ _ w h full < "$work/save/window.txt" || fail "no window.txt"
[ "$w x $h $full" = "600 x 800 0" ] || fail "window.txt says $w x $h $full"
echo "window session played"
