#!/usr/bin/env bash
# Runs every built libFuzzer target for a bounded time, several at once (FUZZ_JOBS, one a core by
# default); fails on any crash, memory error or report of undefined behaviour (the fuzz build does
# not recover from one, and a log that holds a "runtime error:" line fails the run all the same).
#   run-fuzzers.sh [BUILD_DIR [SECONDS]]    every BUILD_DIR/fuzz/fuzz_* target (build/fuzz, 8 s)
#   run-fuzzers.sh --target PROGRAM [SECONDS]  one program, run and judged as the others are
# A target's seeds are fuzz/corpus/<name without "fuzz_">/ when there is one. The seed is fixed
# (FUZZ_SEED, default 1) so a run repeats; set FUZZ_SEED=0 for a random one.
set -euo pipefail
corpus_root=$(pwd)/fuzz/corpus
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the target for the seconds in the work folder; prints its log's end and fails when it
# failed or reported undefined behaviour.
run_target() {
  local t=$1 seconds=$2 name seeds=()
  name=$(basename "$t")
  mkdir -p "$work/$name"
  [ -d "$corpus_root/${name#fuzz_}" ] && seeds=("$corpus_root/${name#fuzz_}")
  if ! ( cd "$work" && "$t" -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
           "$work/$name" "${seeds[@]}" >"$work/$name.log" 2>&1 ); then
    echo "FAILED: $name"; tail -n 60 "$work/$name.log"; return 1
  fi
  if grep -q 'runtime error:' "$work/$name.log"; then
    echo "FAILED: $name (undefined behaviour)"; grep -m 5 -A 20 'runtime error:' "$work/$name.log"; return 1
  fi
}

if [ "${1:-}" = "--target" ]; then
  run_target "$(cd "$(dirname "$2")" && pwd)/$(basename "$2")" "${3:-8}"
  exit
fi

dir=$(cd "${1:-build/fuzz}" && pwd)
seconds=${2:-8}
shopt -s nullglob
targets=("$dir"/fuzz/fuzz_*)
[ ${#targets[@]} -eq 0 ] && { echo "no fuzz targets"; exit 0; }
# At most FUZZ_JOBS targets at once (a core each): all of them together would starve each other
# past the per-input timeout and, on a longer run, outgrow the memory.
jobs=${FUZZ_JOBS:-$(nproc)}
status=0
running=0
for t in "${targets[@]}"; do
  [ -x "$t" ] || continue
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_target "$t" "$seconds" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
[ $status -eq 0 ] && echo "fuzz: ${#targets[@]} targets ran ${seconds}s each, no crash"
exit $status
