#!/usr/bin/env bash
# Plays the main road twice against dev servers on one runner folder (the local account, settings
# and the dev server's players kept between them, as `make run` keeps them), so the second run logs
# in with the account the first one named and finds its role; fails when either run fails.
#   twice.sh BUILD [runner options]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for run in 1 2; do
  echo "road-twice: run $run"
  bash "$here/../../tools/scripts/run-main.sh" "$build" --home "$home/qz" "$@"
done
echo "road-twice: kept state: $(cd "$home/qz/devserver" && ls | tr '\n' ' ')"
