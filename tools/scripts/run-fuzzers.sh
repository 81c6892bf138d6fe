#!/usr/bin/env bash
# Runs every built libFuzzer target for a bounded time, several at once; fails on any crash.
# The seed is fixed (FUZZ_SEED, default 1) so a run repeats; set FUZZ_SEED=0 for a random one.
set -euo pipefail
dir=$(cd "${1:-build/fuzz}" && pwd)
seconds=${2:-8}
corpus_root=$(pwd)/fuzz/corpus
shopt -s nullglob
targets=("$dir"/fuzz/fuzz_*)
[ ${#targets[@]} -eq 0 ] && { echo "no fuzz targets"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for t in "${targets[@]}"; do
  [ -x "$t" ] || continue
  name=$(basename "$t")
  mkdir -p "$work/$name"
  seeds=()
  [ -d "$corpus_root/${name#fuzz_}" ] && seeds=("$corpus_root/${name#fuzz_}")
  ( cd "$work" && "$t" -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 "$work/$name" "${seeds[@]}" \
      >"$work/$name.log" 2>&1 || { echo "FAILED: $name"; tail -n 60 "$work/$name.log"; exit 1; } ) &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
[ $status -eq 0 ] && echo "fuzz: ${#targets[@]} targets ran ${seconds}s each, no crash"
exit $status
