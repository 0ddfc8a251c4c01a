#!/usr/bin/env bash
# Installs what is missing, builds everything in Release and runs every test,
# then builds and runs the tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The options are named: a build tree that scripts/run.sh configured has them off.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUORVO_BUILD_TESTS=ON -DQUORVO_BUILD_BENCH=ON
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --no-tests=error --output-on-failure -j"$jobs" --timeout 300

# Sanitizers: any report fails the run. Leak checking is off because Qt keeps
# process-lifetime allocations that LeakSanitizer would report.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DQUORVO_SANITIZE=ON -DQUORVO_BUILD_TESTS=ON -DQUORVO_BUILD_BENCH=OFF
cmake --build build/asan -j"$jobs"
ctest --test-dir build/asan --no-tests=error --output-on-failure -j"$jobs" --timeout 600
