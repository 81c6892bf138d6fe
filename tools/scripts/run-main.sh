#!/usr/bin/env bash
# Starts the local dev server and the desktop runner on loopback and plays the main road: start-up
# through the shell's entry points, the resource update check against the dev server, then the steps
# of tools/scripts/road.script (another with --script FILE; none with one of the walks or demos, which
# play their own steps). Stops the server at the end.
#   run-main.sh [BUILD] [runner options]   QZ_DATA=DIR keeps the players' state in DIR,
#   QZ_PICTURES=DIR saves a picture of every screen and DIR/index.html (the runner's --pictures)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/release}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
shift || true
work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# QZ_DEV_SCENARIO names a scenario file of the dev server (tools/devserver/scenarios/).
scenario=()
[ -n "${QZ_DEV_SCENARIO:-}" ] && scenario=(--scenario "$QZ_DEV_SCENARIO")
python3 "$root/tools/devserver/devserver.py" --data "${QZ_DATA:-$work/data}" --ports-file "$work/ports.json" "${scenario[@]}" &
server_pid=$!
for _ in $(seq 100); do
  [ -s "$work/ports.json" ] && break
  kill -0 "$server_pid" 2>/dev/null || { echo "run-main: the dev server did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/ports.json" ] || { echo "run-main: no ports from the dev server" >&2; exit 1; }
http_port=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["http"])' "$work/ports.json")
game_port=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["game"])' "$work/ports.json")

# The runner logs in through the dev server's account server, which names the game server; the
# login walks take the game server from there, the rest also connect to it from the start.
links=(--game "127.0.0.1:$game_port" --account-server "http://127.0.0.1:$http_port/")
script=(--script "$root/tools/scripts/road.script")
for a in "$@"; do
  case "$a" in
    --login-walk|--own-accounts) links=(--account-server "http://127.0.0.1:$http_port/"); script=() ;;
    --script|--demo-message|--demo-share|--enter-game|--main-scene|--walk) script=() ;;
  esac
done
pictures=()
[ -n "${QZ_PICTURES:-}" ] && pictures=(--pictures "$QZ_PICTURES")
"$build/apps/client/qzclient" --resources "$root/resources" --writable "$work/writable" \
  --update-url "http://127.0.0.1:$http_port/update/" "${links[@]}" "${script[@]}" "${pictures[@]}" "$@"
