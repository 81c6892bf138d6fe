#!/usr/bin/env bash
# Starts the local dev server and the desktop runner on loopback and plays the main road: start-up
# through the shell's entry points, the resource update check against the dev server, then the steps
# of tools/scripts/road.script (another with --script FILE; typed ones with --interactive). Stops the
# server at the end.
#   run-main.sh [BUILD] [--home DIR [--fresh]] [runner options]
#     --home DIR   keep the runner's writable folder (settings, the local account, qzclient.log) in DIR
#                  and the dev server's players in DIR/devserver, so the next run goes on from there;
#                  without it both live in a temp folder that goes at the end
#     --fresh      with --home: start from nothing (DIR is emptied first)
#   QZ_DEV_SCENARIO=FILE hands the dev server a scenario file; QZ_DEV_LOG=stdout keeps its log on the
#   console (else it is DATA/devserver.log); QZ_PICTURES=DIR saves a picture of every screen and
#   DIR/index.html (the runner's --pictures).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/release}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
shift || true
home=""
fresh=0
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --home) home=$2; shift 2 ;;
    --fresh) fresh=1; shift ;;
    *) args+=("$1"); shift ;;
  esac
done
work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -n "$home" ]; then
  case "$home" in /*) ;; *) home="$PWD/$home" ;; esac
  [ "$fresh" = 1 ] && rm -rf "$home"
  writable="$home"
else
  writable="$work/writable"
fi
data="$writable/devserver"
mkdir -p "$data"
echo "run: the runner's folder is $writable, the dev server's players are in $data"

scenario=()
[ -n "${QZ_DEV_SCENARIO:-}" ] && scenario=(--scenario "$QZ_DEV_SCENARIO")
server_log=(--log "$data/devserver.log")
[ "${QZ_DEV_LOG:-}" = stdout ] && server_log=()
python3 "$root/tools/devserver/devserver.py" --data "$data" --ports-file "$work/ports.json" "${server_log[@]}" \
  "${scenario[@]}" &
server_pid=$!
# Up to a minute for its ports (a fresh clone compiles the server's modules first, maybe on a busy
# machine); a server that exits ends the wait at once.
for _ in $(seq 1200); do
  [ -s "$work/ports.json" ] && break
  kill -0 "$server_pid" 2>/dev/null || { echo "run: the dev server did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/ports.json" ] || { echo "run: no ports from the dev server" >&2; exit 1; }
http_port=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["http"])' "$work/ports.json")
[ ${#server_log[@]} -gt 0 ] && echo "run: the dev server's log is $data/devserver.log"

# The runner logs in through the dev server's account server, which names the game server.
script=(--script "$root/tools/scripts/road.script")
for a in "${args[@]}"; do
  case "$a" in --script|--interactive) script=() ;; esac
done
pictures=()
[ -n "${QZ_PICTURES:-}" ] && pictures=(--pictures "$QZ_PICTURES")
set +e
"$build/apps/client/qzclient" --resources "$root/resources" --writable "$writable" \
  --update-url "http://127.0.0.1:$http_port/update/" --account-server "http://127.0.0.1:$http_port/" \
  "${script[@]}" "${pictures[@]}" "${args[@]}"
rc=$?
set -e
exit $rc
