#!/usr/bin/env bash
# Starts the built program on an X server of its own (Xvfb) from a directory
# holding param/, waits for its main window, presses Esc in it and expects
# exit status 0.
#   smoke_test.sh <kavlor executable> <param directory> <main window title>
set -euo pipefail
program=$(realpath "$1")
param=$(realpath "$2")
title=$3

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
ln -s "$param" "$work/param"
cd "$work"

# Xvfb picks a free display number itself and writes it once it accepts
# connections, so that tests running at the same time never share a display
# (choosing the number beforehand, as xvfb-run -a does, races).
mkfifo display_number
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3> display_number > xvfb.log 2>&1 &
xvfb_pid=$!
display=
read -r -t 60 display < display_number || true
if [ -z "$display" ]; then
  echo "Xvfb did not start:"
  cat xvfb.log
  exit 1
fi
export DISPLAY=":$display"
# The program's environment must not choose the platform for it.
unset QT_QPA_PLATFORM

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
window_appeared() {
  window=$(xdotool search --name "^${title//./\\.}\$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && return 0
  kill -0 "$pid" 2>/dev/null || { echo "kavlor ended before its window appeared"; wait "$pid" || true; exit 1; }
  return 1
}
program_ended() { ! kill -0 "$pid" 2>/dev/null; }

# The time limits are generous: on a loaded machine, or under the sanitizers,
# starting and ending take many times longer than alone.
"$program" &
pid=$!
window=
if ! wait_for 60 window_appeared; then
  echo "no window named \"$title\""
  kill "$pid"
  exit 1
fi
echo "window $window found"
xdotool windowfocus --sync "$window"
xdotool key Escape
if ! wait_for 30 program_ended; then
  echo "kavlor still runs after Esc"
  kill "$pid"
  exit 1
fi
status=0
wait "$pid" || status=$?
echo "kavlor ended with status $status"
exit "$status"
