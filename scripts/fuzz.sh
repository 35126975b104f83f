#!/usr/bin/env bash
# Fuzzes the armature, layout and TMX readers with libFuzzer (clang, AddressSanitizer, UBSan) for
# a bounded time each, starting from the seed corpora in tests/fuzz/seeds/ (armature/, layout/,
# tmx/). Not part of CI.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]      (default 60; JOBS=N limits the build's parallelism)
# The targets are the CMake targets of tests/fuzz, built in build/fuzz. Each run grows a copy of
# its seeds in build/fuzz/<target>/corpus; crashing inputs are left in build/fuzz/<target>/ as
# crash-*, and a non-zero exit means one was found.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
case "$seconds" in ''|*[!0-9]*) echo "fuzz: seconds must be a whole number" >&2; exit 2 ;; esac
case "${JOBS:-}" in *[!0-9]*) echo "fuzz: JOBS must be a whole number" >&2; exit 2 ;; esac
command -v clang++ >/dev/null || { echo "fuzz: clang++ is needed (libFuzzer comes with it)" >&2; exit 2; }
build="$root/build/fuzz"
targets=(ArmatureReaderFuzz LayoutReaderFuzz TmxReaderFuzz)
declare -A seeds=([ArmatureReaderFuzz]=armature [LayoutReaderFuzz]=layout [TmxReaderFuzz]=tmx)

echo "fuzz: building ${targets[*]}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DKIVOTRA_WERROR=ON -DKIVOTRA_DRAWING=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" ${JOBS:+-j "$JOBS"}

# rapidjson's stack compares a null pointer plus an offset before its first allocation: harmless,
# outside our code, and the only report that is let through.
printf 'pointer-overflow:rapidjson/internal/stack.h\n' >"$build/ubsan.supp"
export UBSAN_OPTIONS="suppressions=$build/ubsan.supp:print_stacktrace=1:halt_on_error=1"

status=0
for target in "${targets[@]}"; do
  corpus="$build/$target/corpus"
  mkdir -p "$corpus"
  cp "$root/tests/fuzz/seeds/${seeds[$target]}"/* "$corpus/"
  echo "fuzz: running $target for $seconds s on $(find "$corpus" -type f | wc -l) inputs"
  start=$(date +%s)
  if ! (cd "$build/$target" && "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=65536 \
        -rss_limit_mb=2048 -print_final_stats=1 corpus 2>"$build/$target.log"); then
    echo "fuzz: $target FOUND A FAULT, see $build/$target.log and $build/$target/crash-*" >&2
    status=1
  fi
  echo "fuzz: $target ran $(( $(date +%s) - start )) s, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || echo '?') inputs"
done
exit $status
