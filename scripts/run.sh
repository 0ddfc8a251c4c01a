#!/usr/bin/env bash
# Installs what is missing, builds and starts Quorvo. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUORVO_BUILD_TESTS=OFF -DQUORVO_BUILD_BENCH=OFF
cmake --build build/release -j"$(nproc)" --target Quorvo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Quorvo under Xvfb on :99 (take a screenshot with: DISPLAY=:99 import -window root shot.png)"
  exec xvfb-run -n 99 -s "-screen 0 1280x800x24" build/release/bin/Quorvo
fi
exec build/release/bin/Quorvo
