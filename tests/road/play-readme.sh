#!/usr/bin/env bash
# Plays the README's `make play` example as a person would paste it, from a here-doc on a fresh
# home: every step is done, none fails, the run exits 0, and the screen printed after the step that
# opens the server list is that window.
#   play-readme.sh BUILD
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The indented block after the example's marker.
awk '/<!-- the make play example/ {on = 1; next} on && /^    / {sub(/^    /, ""); print; next} on {exit}' \
  "$root/README.md" > "$work/steps"
[ -s "$work/steps" ] || { echo "play-readme: FAULT: no example in the README"; exit 1; }
bash "$root/tools/scripts/run-main.sh" "$1" --home "$work/home" --fast --interactive < "$work/steps" > "$work/out" 2>&1
rc=$?
cat "$work/out"
fail=0
while IFS= read -r step; do
  grep -qxF "road: input done: $step" <(sed -E 's/ \(frame [0-9]+\)$//' "$work/out") ||
    { echo "play-readme: FAULT: not done: $step"; fail=1; }
done < "$work/steps"
grep -q '^road: FAILED' "$work/out" && { echo "play-readme: FAULT: a step failed"; fail=1; }
after=$(sed -n '/^road: input done: press onClickServerList/,$p' "$work/out" | grep -m1 '^road: on top: ')
case "$after" in
  "road: on top: QZ_SceneServerList "*) ;;
  *) echo "play-readme: FAULT: after the server list's button the screen is: $after"; fail=1 ;;
esac
[ $rc -eq 0 ] || { echo "play-readme: FAULT: exit $rc"; fail=1; }
[ $fail -eq 0 ] && echo "play-readme: the example plays as the README shows ($(wc -l < "$work/steps") steps)"
exit $fail
