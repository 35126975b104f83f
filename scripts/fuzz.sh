#!/usr/bin/env bash
# Fuzzes the armature, layout and TMX readers with libFuzzer (clang, AddressSanitizer, UBSan) for
# a bounded time each, seeded with the reader test fixtures. Not part of CI.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]      (default 60)
# Crashing inputs are left in build/fuzz/<target>/ as crash-*; a non-zero exit means one was found.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
case "$seconds" in ''|*[!0-9]*) echo "fuzz: seconds must be a whole number" >&2; exit 2 ;; esac
out="$root/build/fuzz"
mkdir -p "$out/bin"

sources=("$root"/engine/content/*.cpp "$root"/engine/armature/Armature{Data,Reader,Timeline}.cpp
         "$root"/engine/ui/{WidgetDesc,LayoutReader}.cpp "$root"/engine/tmx/{TmxMapData,TmxReader}.cpp
         "$root"/engine/platform/{Log,FileUtils}.cpp)
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -fsanitize-recover=pointer-overflow -I"$root")
# rapidjson's stack compares a null pointer plus an offset before its first allocation: harmless,
# outside our code, and the only report that is let through.
printf 'pointer-overflow:rapidjson/internal/stack.h\n' >"$out/ubsan.supp"
export UBSAN_OPTIONS="suppressions=$out/ubsan.supp:print_stacktrace=1:halt_on_error=1"

declare -A seeds=(
  [ArmatureReaderFuzz]="$root/tests/fixtures/engine/armature"
  [LayoutReaderFuzz]="$root/tests/fixtures/engine/ui"
  [TmxReaderFuzz]="$root/tests/fixtures/engine/tmx $root/../shared/testdata/tiled"
)

status=0
for target in ArmatureReaderFuzz LayoutReaderFuzz TmxReaderFuzz; do
  echo "fuzz: building $target"
  clang++ "${flags[@]}" "$root/tests/fuzz/$target.cpp" "${sources[@]}" -lpugixml -lz -o "$out/bin/$target"
  corpus="$out/$target/corpus"
  mkdir -p "$corpus"
  for dir in ${seeds[$target]}; do
    [ -d "$dir" ] && find "$dir" -type f ! -name '*.md' -exec cp {} "$corpus/" \;
  done
  echo "fuzz: running $target for $seconds s"
  start=$(date +%s)
  if ! (cd "$out/$target" && "$out/bin/$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
        -print_final_stats=1 corpus 2>"$out/$target.log"); then
    echo "fuzz: $target FOUND A FAULT, see $out/$target.log and $out/$target/crash-*" >&2
    status=1
  fi
  echo "fuzz: $target ran $(( $(date +%s) - start )) s, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$target.log" | grep -o '[0-9]*$' || echo '?') inputs"
done
exit $status
