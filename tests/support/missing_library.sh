#!/usr/bin/env bash
# A program must refuse to start, before any window shows, when a library it
# binds at load time is missing.
# Usage: missing_library.sh <bin-dir> <library> [program, default Quorvo]
set -euo pipefail
bin=$1
missing=$2
program=${3:-Quorvo}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$bin/$program" "$dir/"
for lib in "$bin"/lib*.so*; do
  case "$(basename "$lib")" in lib"$missing".so*) ;; *) cp -P "$lib" "$dir/" ;; esac
done
set +e
QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH= timeout 20 "$dir/$program" >"$dir/out" 2>&1
status=$?
set -e
cat "$dir/out"
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
  echo "$program started without lib$missing (exit status $status)"
  exit 1
fi
grep -q "lib$missing" "$dir/out"
