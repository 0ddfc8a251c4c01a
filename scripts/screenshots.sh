#!/usr/bin/env bash
# Builds Quorvo if needed, starts it under Xvfb and saves pictures of its
# windows into docs/: the start-up box, the main window on "NAAQS" after "OK",
# and the "AQI" page; then computed curves on both pages and five designs
# open on "NAAQS"; then the same for QuorvoCoarse (see the end). First the
# graph component alone, in the tests' sample window (docs/pesgraph.png).
# Usage: scripts/screenshots.sh [build-dir]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
bash scripts/install-deps.sh
# The graph component's sample window is built with the tests.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVO_BUILD_TESTS=ON -DQUORVO_BUILD_BENCH=OFF
elif ! grep -q '^QUORVO_BUILD_TESTS:BOOL=ON$' "$build/CMakeCache.txt"; then
  cmake "$build" -DQUORVO_BUILD_TESTS=ON
fi
cmake --build "$build" -j4 --target Quorvo pesgraph_sample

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

# The sample window saves its own picture and quits.
"$build/bin/pesgraph_sample" docs/pesgraph.png
echo "saved docs/pesgraph.png"

"$build/bin/Quorvo" &
app=$!

# The visible window of a caption (Quorvo's by default), once it is mapped
# with the given width.
wait_window() {
  local width=$1 caption=${2:-'^Quorvo - Version 2.0$'} id geometry
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name "$caption" 2>/dev/null); do
      geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
      if [ "${geometry%x*}" = "$width" ]; then echo "$id"; return 0; fi
    done
    sleep 0.05
  done
  echo "no window $width wide" >&2
  return 1
}
settle() { sleep 0.5; }
# Once an error box shows, a picture of the screen's corner, then Enter closes it.
shot_error_box() {
  for _ in $(seq 600); do
    xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1 && break
    sleep 0.05
  done
  settle
  import -window root -crop 1000x800+0+0 "$1"
  xdotool key Return
}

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

# ---- Computed curves, as a user gets them: two designs on "NAAQS", two on
# "AQI" (docs/naaqs-curves.png, docs/aqi-curves.png), and a picture of the
# screen taken while the simulation blocks the program, to check that the wait
# box is painted by then (<build-dir>/update-wait-box.png).
wait_box_visible() { xdotool search --onlyvisible --name '^NAAQS/AQI$' >/dev/null 2>&1; }
# Waits until the update has finished: the wait box is gone again.
wait_update() {
  for _ in $(seq 600); do wait_box_visible || { sleep 0.3; return 0; }; sleep 0.05; done
  echo "the wait box stayed" >&2
  return 1
}
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
# Replaces an input's text and leaves it with Tab, so its range test runs.
type_into() { click "$1" "$2"; xdotool key ctrl+a; xdotool type "$3"; xdotool key Tab; }

# Tall enough for both graphs to show whole.
xdotool windowmove "$main" 0 0 windowsize "$main" 1000 800
click 28 42  # "NAAQS"
settle

# Design 1 with the default inputs.
click 207 502  # "Update Graph"
wait_update
# "New Graph" opens design 2; more bias, a sparser schedule.
click 58 14
settle
type_into 182 349 .2   # Bias
type_into 182 300 12   # 1 in m day sampling
# Design 2 paints the wait box only before the simulation, so what the picture
# shows was painted before the call blocked. A release build computes for a
# fraction of a second, a sanitizer build longer: the picture counts only if
# the box was up before and after it was taken.
click 207 502
waitshot=missed
for _ in $(seq 400); do
  if wait_box_visible; then
    import -window root "$build/update-wait-box.png"
    wait_box_visible && waitshot=taken
    break
  fi
  sleep 0.005
done
echo "picture during the call: $waitshot"
wait_update
import -window "$main" docs/naaqs-curves.png
# Its properties dialog, as "Graph Properties" opens it (docs/graphprop.png).
show_dialog() {
  click 288 14  # "Graph Properties"
  settle
  dialog=$(xdotool search --onlyvisible --name "$1" | head -1)
  import -window "$dialog" "$2"
  xdotool windowunmap "$dialog"
}
show_dialog '^NAAQS Graph Properties$' docs/graphprop.png

# "AQI": design 1 with the defaults, then design 2 with more bias and drift.
click 80 42
settle
click 177 341
wait_update
click 58 14
settle
type_into 152 177 .2   # Annual Bias
type_into 152 202 .2   # Daily Drift
click 177 341
wait_update
import -window "$main" docs/aqi-curves.png
show_dialog '^AQI Graph Properties$' docs/graphprop-aqi.png
echo "saved docs/naaqs-curves.png docs/aqi-curves.png docs/graphprop.png docs/graphprop-aqi.png"

# ---- A bias out of range on design 2 of "NAAQS", left with Tab: the range
# test refuses it (docs/range-test.png).
click 28 42  # "NAAQS"
settle
type_into 182 349 .5   # Bias
shot_error_box docs/range-test.png
settle
type_into 182 349 .2   # the bias back
echo "saved docs/range-test.png"

# ---- Five designs open on "NAAQS": the design tabs wrap onto as many rows as
# they need, each in full view (docs/naaqs-five-designs.png).
for _ in 1 2 3; do click 58 14; settle; done  # "New Graph" opens designs 3, 4 and 5
import -window "$main" docs/naaqs-five-designs.png
echo "saved docs/naaqs-five-designs.png"

# ---- QuorvoCoarse: its start-up box, three designs computed, its graph
# properties dialog and a status message of the library
# (docs/coarse-startup.png, docs/coarse-curves.png, docs/coarse-graphprop.png,
# docs/coarse-status.png).
cmake --build "$build" -j4 --target QuorvoCoarse
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
"$build/bin/QuorvoCoarse" &
app=$!
wait_box_visible() { xdotool search --onlyvisible --name '^NAAQS$' >/dev/null 2>&1; }
box=$(wait_window 544 "^QuorvoCoarse - Beta 2$")
settle
import -window "$box" docs/coarse-startup.png
# "OK" lies at (256, 424), 49 x 25.
xdotool mousemove --window "$box" 280 436 click 1
main=$(wait_window 714 "^QuorvoCoarse - Beta 2$")
xdotool windowmove "$main" 0 0 windowsize "$main" 1000 800
settle
# Positions in the main window at that size: the inputs' column A at x 186,
# column B at 238; "Update Graph" at (215, 577); "New Graph" at (58, 14).
type_into 186 156 40     # Annual Std
type_into 186 179 100    # Daily Standard
type_into 186 202 0.98   # Daily Percentile
click 215 577
wait_update
# Design 2: page 1's inputs with more PM10 bias and a sparser schedule.
click 58 14
settle
type_into 186 401 .2     # Bias, PM10
type_into 186 470 12     # 1 in m day sampling
click 215 577
wait_update
# Design 3: a more variable PMcoarse population.
click 58 14
settle
type_into 186 267 1      # Population CV, PMcoarse
type_into 186 447 .5     # Completeness, PM10
click 215 577
wait_update
import -window "$main" docs/coarse-curves.png

show_dialog '^NAAQS Graph Properties$' docs/coarse-graphprop.png

# Design 4 cannot resolve PMcoarse: a small PMcoarse share with unequal biases.
click 58 14
settle
type_into 186 401 .25    # Bias, PM10
type_into 238 401 0      # Bias, PM2.5
type_into 238 359 .1     # PM Coarse to PM 2.5 Ratio
click 215 577
shot_error_box docs/coarse-status.png
echo "saved docs/coarse-startup.png docs/coarse-curves.png docs/coarse-graphprop.png docs/coarse-status.png"
