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
# The demo is the road of a new game, so it starts from a save folder of its own, emptied each time
# (the window's save in build/demo-save is left alone), and with the seed the golden replay and the
# CI run use. It ends with its own quit; the frame bound only stops a demo that went astray.
rm -rf "$root/build/demo-road-save"
"$build/runner/kivotra" --headless --script "$root/scripts/demo.txt" --seed 12 --save-dir "$root/build/demo-road-save" \
  --shots "$shots" --frames 60000
echo "run.sh: no display, so the demo ran headless; its snapshots are in $shots"
