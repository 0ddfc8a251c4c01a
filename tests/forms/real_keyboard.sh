#!/usr/bin/env bash
# Under a bare X server (no window manager) and with real X key presses, the
# start-up box takes Enter without a click first: the program must ask for
# the keyboard itself.
# Usage: real_keyboard.sh <program path> <start-up box title>
set -euo pipefail
program=$1
title=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }
n=$((200 + RANDOM % 500))
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1280x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program_pid=
trap '[ -n "$program_pid" ] && kill $program_pid 2>/dev/null; kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
export DISPLAY=:$n
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
program_pid=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -1)
sleep 1
# The pointer rests outside the box, as after a start from a terminal.
xdotool mousemove 1 1
xdotool key Return
for _ in $(seq 50); do
  if ! xdotool search --onlyvisible --name "^$title\$" | grep -qx "$box"; then
    main=$(xdotool search --onlyvisible --name "^$title\$" | head -1)
    [ -n "$main" ] && exit 0
  fi
  sleep 0.1
done
echo "Enter did not press OK on the start-up box"
exit 1
