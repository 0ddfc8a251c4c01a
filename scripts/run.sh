#!/usr/bin/env bash
# Installs what is missing, builds and starts Quorvo, or the program named
# (QuorvoCoarse). Without a display it runs under Xvfb, started here: closing
# the program's window or Ctrl+C in this terminal ends both the program and
# that Xvfb.
# Usage: scripts/run.sh [Quorvo|QuorvoCoarse]
set -euo pipefail
program=${1:-Quorvo}
case "$program" in
  Quorvo | QuorvoCoarse) ;;
  *) echo "usage: $0 [Quorvo|QuorvoCoarse]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUORVO_BUILD_TESTS=OFF -DQUORVO_BUILD_BENCH=OFF
cmake --build build/release -j"$(nproc)" --target "$program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No display: a virtual one, which ends with the program. Bash runs the
  # EXIT trap also when Ctrl+C or a kill ends this script.
  n=99
  while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 1280x800x24 -nolisten tcp &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
  echo "No display found: $program runs under Xvfb on :$n (screenshot: DISPLAY=:$n import -window root shot.png)"
  echo "To stop: close $program's window, or press Ctrl+C here; either ends $program and this Xvfb."
  DISPLAY=:$n "build/release/bin/$program"
  exit $?
fi
exec "build/release/bin/$program"
