#!/usr/bin/env bash
# Sets up, builds and runs the game. Extra arguments go to the runner (see README).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target kivotra
if [ $# -gt 0 ]; then
  exec "$build/runner/kivotra" "$@"
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # A window: the mouse is the finger; B = background, F = foreground, Esc or Q = quit.
  exec "$build/runner/kivotra" --save-dir "$root/build/demo-save"
fi
shots="$root/build/demo-shots"
mkdir -p "$shots"
rm -f "$shots"/*.png
"$build/runner/kivotra" --headless --script "$root/scripts/demo.txt" --save-dir "$root/build/demo-save" --shots "$shots"
echo "run.sh: no display, so the demo ran headless; its snapshots are in $shots"
