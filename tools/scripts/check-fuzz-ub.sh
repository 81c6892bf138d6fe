#!/usr/bin/env bash
# Shows that a report of undefined behaviour fails a fuzz run: the fuzz build's breach target (one
# signed overflow on every input, built with the fuzz build's flags and never run by `make fuzz`)
# is run as run-fuzzers.sh runs targets, and this passes only when that run fails on the report.
#   check-fuzz-ub.sh [BUILD_DIR]    (build/fuzz)
set -uo pipefail
dir=${1:-build/fuzz}
program="$dir/fuzz/breach/breach_ub_overflow"
[ -x "$program" ] || { echo "check-fuzz-ub: $program is not built"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
if out=$(bash "$here/run-fuzzers.sh" --target "$program" 2 2>&1); then
  echo "check-fuzz-ub: FAILED: a run with undefined behaviour passed"; echo "$out" | tail -n 20; exit 1
fi
if ! grep -q 'runtime error: signed integer overflow' <<<"$out"; then
  echo "check-fuzz-ub: FAILED: the run failed without the overflow's report"; echo "$out" | tail -n 20; exit 1
fi
echo "check-fuzz-ub: a report of undefined behaviour fails the run"
