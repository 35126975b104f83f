#!/usr/bin/env bash
# The long soak run: the whole game headless under seeded random input (taps, swipes, pad moves,
# trips to the background, a share of taps on the buttons shown and on those leading to a battle),
# built with AddressSanitizer and UBSan in build/test. Not part of CI; CI runs a short version as a test.
#   scripts/soak.sh SEED FRAMES      (e.g. scripts/soak.sh 1 100000; JOBS=N limits the build's parallelism)
# Prints the frames run, the screens visited, the windows opened, the battles entered with their
# stages and difficulties, the game's distinct error and warning lines and the time taken. Each
# run plays in a new folder build/soak/seed-SEED-TIME holding its save and its full log. A
# non-zero exit means a fault: a crash or sanitizer report (its text is above), a frame that
# hung, a screen the random input could not leave, or a save that did not load back.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -ne 2 ]; then echo "usage: scripts/soak.sh SEED FRAMES" >&2; exit 2; fi
seed="$1"
frames="$2"
case "$seed" in ''|*[!0-9]*) echo "soak: the seed must be a whole number" >&2; exit 2 ;; esac
case "$frames" in ''|*[!0-9]*) echo "soak: the frame count must be a whole number" >&2; exit 2 ;; esac
case "${JOBS:-}" in *[!0-9]*) echo "soak: JOBS must be a whole number" >&2; exit 2 ;; esac
"$root/scripts/setup.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIVOTRA_SANITIZE=ON -DKIVOTRA_WERROR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build "$build" --target kivotra_soak ${JOBS:+-j "$JOBS"}
run="$root/build/soak/seed-$seed-$(date +%Y%m%d-%H%M%S)"
mkdir -p "$run"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
echo "soak: seed $seed, $frames frames; save and log in $run"
status=0
"$build/runner/kivotra_soak" --seed "$seed" --frames "$frames" --save-dir "$run/save" --log "$run/game.log" || status=$?
[ $status -eq 0 ] || echo "soak: FAILED with status $status (the game's log: $run/game.log)" >&2
exit $status
