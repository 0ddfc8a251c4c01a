#!/usr/bin/env bash
# Time from process start to the start-up box on the screen, and peak memory
# (VmHWM) of the idle program, for Quorvo and for a bare Qt window in the same
# run under one Xvfb; prints each program's median and the ratio.
# Usage: bench/startup/measure_startup.sh [build-dir] [runs]   (default build/release, 15)
set -euo pipefail
build=${1:-build/release}
runs=${2:-15}
bin=$(cd "$build/bin" && pwd)

tmp=$(mktemp -d)
# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
for _ in $(seq 200); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$tmp/display")

# One run: prints "<milliseconds to window shown> <VmHWM kB after 2 s idle>".
measure() {
  local program=$1 title=$2 start end pid shown=
  start=$(date +%s%N)
  "$program" 2>/dev/null &
  pid=$!
  for _ in $(seq 5000); do
    if xwininfo -name "$title" 2>/dev/null | grep -q 'IsViewable'; then shown=1; break; fi
  done
  end=$(date +%s%N)
  if [ -z "$shown" ]; then
    kill "$pid" 2>/dev/null || true
    echo "window '$title' did not show" >&2
    return 1
  fi
  sleep 2
  local hwm
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $hwm"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

declare -A ms kb
for name in Quorvo baseline; do ms[$name]=""; kb[$name]=""; done
for _ in $(seq "$runs"); do
  # Alternate the two programs so that drifts of the machine hit both alike.
  measure "$bin/Quorvo" "Quorvo - Version 2.0" >"$tmp/run"
  read -r t m <"$tmp/run"
  ms[Quorvo]+="$t"$'\n'; kb[Quorvo]+="$m"$'\n'
  measure "$bin/startup_baseline_window" "Start-up baseline" >"$tmp/run"
  read -r t m <"$tmp/run"
  ms[baseline]+="$t"$'\n'; kb[baseline]+="$m"$'\n'
done
q_ms=$(printf '%s' "${ms[Quorvo]}" | median); b_ms=$(printf '%s' "${ms[baseline]}" | median)
q_kb=$(printf '%s' "${kb[Quorvo]}" | median); b_kb=$(printf '%s' "${kb[baseline]}" | median)
echo "runs: $runs"
echo "start-up box shown after: Quorvo ${q_ms} ms, bare window ${b_ms} ms (median); ratio $(awk "BEGIN {printf \"%.2f\", $q_ms / $b_ms}")"
echo "peak memory when idle (VmHWM): Quorvo ${q_kb} kB, bare window ${b_kb} kB (median); ratio $(awk "BEGIN {printf \"%.2f\", $q_kb / $b_kb}")"
