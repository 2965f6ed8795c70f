#!/usr/bin/env bash
# Runs every fuzz target of a fuzzing build folder for the given number of
# seconds on inputs of up to 4 KB, and fails when any target finds a fault:
# a crash, a leak, a failed check or any report of undefined behaviour.
#
#   scripts/fuzz.sh BUILD_DIR SECONDS [CORPUS_DIR]
#
# Without CORPUS_DIR every target starts from an empty corpus that is thrown
# away afterwards. With it, each target keeps its corpus in CORPUS_DIR/<target>,
# so that a long run goes on where the previous one stopped. The input that
# made a target fail is kept in BUILD_DIR/fuzz-failures. A target's dictionary
# of tokens, fuzz/<target>.dict, and its starting inputs, fuzz/seeds/<target>,
# are used when there are any.
set -euo pipefail
usage="usage: scripts/fuzz.sh BUILD_DIR SECONDS [CORPUS_DIR]"
build=${1:?$usage}
seconds=${2:?$usage}
corpora=${3:-}

# A report of undefined behaviour ends the process, and libFuzzer keeps its input.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:abort_on_error=1:print_stacktrace=1}
# Qt-based targets run without a display.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -name '*_fuzz' -perm -u+x | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets in $build/fuzz" >&2
  exit 1
fi
sources="$(dirname "$0")/../fuzz"
failures="$build/fuzz-failures"
mkdir -p "$failures"

for target in "${targets[@]}"; do
  name=$(basename "$target")
  if [ -n "$corpora" ]; then
    corpus="$corpora/$name"
    mkdir -p "$corpus"
  else
    corpus=$(mktemp -d)
  fi
  options=()
  if [ -f "$sources/$name.dict" ]; then
    options+=(-dict="$sources/$name.dict")
  fi
  seeds=()
  if [ -d "$sources/seeds/$name" ]; then
    seeds+=("$sources/seeds/$name")
  fi
  log=$(mktemp)
  echo "fuzz: $name for ${seconds}s"
  status=0
  "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$failures/$name-" "${options[@]}" \
    "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)' \
    "$log" || true
  if [ -z "$corpora" ]; then
    rm -rf "$corpus"
  fi
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log" >&2
    rm -f "$log"
    echo "fuzz: $name failed; its input is in $failures" >&2
    exit 1
  fi
  rm -f "$log"
done
