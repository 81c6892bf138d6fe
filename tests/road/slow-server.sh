#!/usr/bin/env bash
# Plays the main road on the manual clock (--fast) while the dev server takes 6 s to answer the
# role creation: the road passes, and while the heartbeat waits behind that answer game time runs
# no faster than real time, so at most two heartbeats go out before the answer (a clock that ran
# ahead would send one every 10 s of game time and count the link lost after 30).
#   slow-server.sh BUILD
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
QZ_DEV_SCENARIO="$here/../../tools/devserver/scenarios/slow_role_create.json" \
  bash "$here/../../tools/scripts/run-main.sh" "$1" --fast --verbose > "$out" 2>&1
rc=$?
cat "$out"
fail=0
beats=$(sed -n '/^game -> 10003 /,/^game <- 10004 /p' "$out" | grep -c '^game -> 10013 ')
echo "slow-server: $beats heartbeats sent while the role creation was answered"
grep -q '^game <- 10004 ' "$out" || { echo "slow-server: FAULT: the role creation was not answered"; fail=1; }
[ "$beats" -le 2 ] || { echo "slow-server: FAULT: game time ran ahead of the server ($beats heartbeats)"; fail=1; }
[ $rc -eq 0 ] || { echo "slow-server: FAULT: the road failed ($rc)"; fail=1; }
[ $fail -eq 0 ] && echo "slow-server: the road waited for the server"
exit $fail
