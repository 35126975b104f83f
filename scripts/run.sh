#!/usr/bin/env bash
# Sets up, builds and runs the game. Extra arguments go to the runner (see README).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target kivotra
if [ $# -eq 0 ]; then
  set -- --headless --script "$root/scripts/demo.txt" --save-dir "$root/build/demo-save"
fi
exec "$build/runner/kivotra" "$@"
