#!/usr/bin/env bash
# Plays the main road three times against dev servers on one runner folder (the local account,
# settings and the dev server's players kept between them, as `make run` keeps them), so the second
# and third runs log in with the account the first one named, find its role and what it spent;
# fails when any run fails.
#   kept-home.sh BUILD [runner options]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for run in 1 2 3; do
  echo "road-kept: run $run"
  bash "$here/../../tools/scripts/run-main.sh" "$build" --home "$home/qz" "$@"
done
echo "road-kept: kept state: $(cd "$home/qz/devserver" && ls | tr '\n' ' ')"
