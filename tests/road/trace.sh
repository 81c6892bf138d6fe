#!/usr/bin/env bash
# Plays the main road with the default trace and checks what a person reads: every game message
# named (no bare number), no dev-server line, the loading's progress up to 24/24, the update's
# progress line; prints the trace and fails with the lines at fault.
#   trace.sh BUILD
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
bash "$here/../../tools/scripts/run-main.sh" "$1" --fast > "$out" 2>&1
rc=$?
cat "$out"
fail=0
check() {  # check WHAT LINES: the lines found must be none
  if [ -n "$2" ]; then echo "trace: FAULT: $1:"; echo "$2" | head -5; fail=1; fi
}
check "a game message without a name" "$(grep -E '^game (->|<-) ' "$out" | grep -vE '^game (->|<-) [0-9]+ (cs|sc)_[A-Za-z0-9_]+( \([0-9]+ bytes\))?$')"
check "a dev server line in the trace" "$(grep '^devserver:' "$out")"
check "a library log line in the trace" "$(grep -E '^(recv proto|Send proto|socket is connect|flush| fail to dispatch)' "$out")"
grep -q '^loading 24/24: ' "$out" || { echo "trace: FAULT: the loading's progress does not reach 24/24"; fail=1; }
grep -qE '^update (.*bytes|: resources up to date)' "$out" || { echo "trace: FAULT: no update progress line"; fail=1; }
[ "$(grep -cE '^game (->|<-) ' "$out")" -gt 100 ] || { echo "trace: FAULT: too few game messages traced"; fail=1; }
[ $rc -eq 0 ] || { echo "trace: FAULT: the road failed ($rc)"; fail=1; }
[ $fail -eq 0 ] && echo "trace: the trace reads as it should"
exit $fail
