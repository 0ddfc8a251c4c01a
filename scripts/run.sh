#!/usr/bin/env bash
# Installs what is missing, builds and starts Quorvo. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUORVO_BUILD_TESTS=OFF -DQUORVO_BUILD_BENCH=OFF
cmake --build build/release -j"$(nproc)" --target Quorvo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No display: a virtual one, which ends with the program.
  n=99
  while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 1280x800x24 -nolisten tcp &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
  echo "No display found: Quorvo runs under Xvfb on :$n (screenshot: DISPLAY=:$n import -window root shot.png)"
  DISPLAY=:$n build/release/bin/Quorvo
  exit $?
fi
exec build/release/bin/Quorvo
