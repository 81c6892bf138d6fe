#!/usr/bin/env bash
# Plays a road script twice against dev servers sharing one data folder, so the second run finds the
# players' state the first one left; fails when either run fails. Prints the kept state's files.
#   twice.sh BUILD [runner options]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
shift
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for run in 1 2; do
  echo "road-twice: run $run"
  QZ_DATA="$data" bash "$here/../../tools/scripts/run-main.sh" "$build" "$@"
done
echo "road-twice: kept state: $(cd "$data" && ls | tr '\n' ' ')"
