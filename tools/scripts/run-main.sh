#!/usr/bin/env bash
# Starts the local dev server and the desktop runner on loopback, plays the main road.
set -euo pipefail
build=${1:-build/release}
work=$(mktemp -d)
python3 tools/devserver/devserver.py --data "$work/data" --ports-file "$work/ports.json" --quiet \
  >"$work/devserver.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/ports.json" ] && break; sleep 0.1; done
[ -s "$work/ports.json" ] || { echo "dev server did not start"; cat "$work/devserver.log"; exit 1; }
game=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["game"])' "$work/ports.json")
"$build/apps/client/qzclient" --game "127.0.0.1:$game" --frames 120
