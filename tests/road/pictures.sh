#!/usr/bin/env bash
# Plays a road with --pictures into a temp folder, then checks the pictures' page against the run:
# every screen of the trace has its picture, named in order, and every picture decodes.
#   pictures.sh BUILD [runner options]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$here/../../tools/scripts/run-main.sh" "$build" --pictures "$work/pictures" "$@" | tee "$work/run.log"
python3 "$here/check_pictures.py" "$work/pictures" "$work/run.log"
