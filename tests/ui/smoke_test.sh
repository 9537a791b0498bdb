#!/usr/bin/env bash
# Starts the built program under Xvfb from a directory holding param/, waits
# for its main window "Kavlor v1.20", presses Esc in it and expects exit
# status 0.
#   smoke_test.sh <kavlor executable> <param directory>
set -euo pipefail
program=$(realpath "$1")
param=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$param" "$work/param"
cd "$work"

# The session runs in xvfb-run's own display; its status is the program's.
# The program's environment must not choose the platform for it.
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  program=$1
  "$program" &
  pid=$!
  window=
  for attempt in $(seq 1 200); do
    window=$(xdotool search --name "^Kavlor v1\.20$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "kavlor ended before its window appeared"; wait "$pid"; exit 1; }
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "no window named \"Kavlor v1.20\""
    kill "$pid"
    exit 1
  fi
  echo "window $window found"
  xdotool windowfocus --sync "$window"
  xdotool key Escape
  for attempt in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "kavlor still runs after Esc"
    kill "$pid"
    exit 1
  fi
  status=0
  wait "$pid" || status=$?
  echo "kavlor ended with status $status"
  exit "$status"
' smoke "$program"
