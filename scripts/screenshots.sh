#!/usr/bin/env bash
# Builds Quorvo if needed, starts it under Xvfb and saves pictures of its
# windows into docs/: the start-up box, the main window on "NAAQS" after "OK",
# and the "AQI" page.
# Usage: scripts/screenshots.sh [build-dir]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
bash scripts/install-deps.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVO_BUILD_TESTS=OFF -DQUORVO_BUILD_BENCH=OFF
fi
cmake --build "$build" -j4 --target Quorvo

tmp=$(mktemp -d)
# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" &
xvfb=$!
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
for _ in $(seq 200); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$tmp/display")

"$build/bin/Quorvo" &
app=$!

# The visible window of that caption, once it is mapped with the given width.
wait_window() {
  local width=$1 id geometry
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name '^Quorvo - Version 2.0$' 2>/dev/null); do
      geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
      if [ "${geometry%x*}" = "$width" ]; then echo "$id"; return 0; fi
    done
    sleep 0.05
  done
  echo "no window $width wide" >&2
  return 1
}
settle() { sleep 0.5; }

mkdir -p docs
box=$(wait_window 473)
settle
import -window "$box" docs/startup.png

# "OK" lies at (208, 360), 49 x 25.
xdotool mousemove --window "$box" 232 372 click 1
main=$(wait_window 722)
settle
import -window "$main" docs/main.png

# The "AQI" tab of the page control, right of "NAAQS", under the 29-pixel tool bar.
xdotool mousemove --window "$main" 80 42 click 1
settle
import -window "$main" docs/main-aqi.png
echo "saved docs/startup.png docs/main.png docs/main-aqi.png"
