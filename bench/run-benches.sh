#!/usr/bin/env bash
# Runs bench programs, collects the goal rows they print into one table, and fails when a program
# fails (a crash included) or a goal row misses its limit. A row within a tenth of its limit, or
# past it, is judged on the median ratio of three runs of its program, so one noisy run neither
# fails nor passes it alone.
#
#   bench/run-benches.sh TABLE PROGRAM...
#
# Every program gets $QZ_BENCH_ARGS and writes its rows to $QZ_SPEED_TABLE (bench/SpeedGoal.h):
# "| goal | measured | baseline | measured time | baseline time | ratio | limit | result |", the
# limit "-" for a row reported without one. $QZ_BENCH_LIMIT_FACTOR scales every limit.
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 TABLE PROGRAM..." >&2
    exit 2
fi
table=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -r -a extra <<< "${QZ_BENCH_ARGS:-}"

header='| goal | measured | baseline | measured time | baseline time | ratio | limit | result |'
failed=0

# run PROGRAM ROWS: one run, its rows into ROWS; says why when the program fails.
run() {
    : > "$2"
    QZ_SPEED_TABLE="$2" "$1" "${extra[@]}"
    local rc=$?
    if [ $rc -ne 0 ]; then
        if [ $rc -gt 128 ]; then
            echo "bench: $(basename "$1") was killed by signal $((rc - 128))" >&2
        else
            echo "bench: $(basename "$1") exited with status $rc" >&2
        fi
        failed=$((failed + 1))
    fi
    return $rc
}

# The rows of a program's run near or past their limits (a tenth below it or more).
near() {
    awk -F'|' '/^\|/ && NF >= 9 {
        r = $7; l = $8; gsub(/[ x]/, "", r); gsub(/[ x]/, "", l)
        if (l != "-" && l + 0 > 0 && r + 0 > 0.9 * l) n++
    } END { print n + 0 }' "$1"
}

# judge RUNS FILE...: the first run's rows, each near row replaced by the row of its median run.
# Prints the rows, then "MISSED <n>" on the last line.
judge() {
    local runs=$1
    shift
    awk -F'|' -v runs="$runs" '
    function num(s) { gsub(/[ x]/, "", s); return s }
    FNR == 1 { run++ }
    /^\|/ && NF >= 9 {
        base = $2 "|" $3 "|" $4
        key = base "#" (seen[run, base]++)
        if (run == 1) order[++n] = key
        line[run, key] = $0
        ratio[run, key] = num($7) + 0
        if (run == 1) limit[key] = num($8)
    }
    function fields(row, result,    f, out, i) {
        split(row, f, "|")
        out = ""
        for (i = 2; i <= 8; i++) out = out "|" f[i]
        return out "| " result " |"
    }
    END {
        missed = 0
        for (i = 1; i <= n; i++) {
            k = order[i]
            l = limit[k]
            if (l == "-" || l + 0 <= 0) { print line[1, k]; continue }
            l += 0
            if (runs < 3 || ratio[1, k] <= 0.9 * l) {
                ok = ratio[1, k] <= l
                if (!ok) missed++
                print fields(line[1, k], ok ? "within" : "MISSED")
                continue
            }
            # the median of the three runs; a run without the row counts as past any limit
            for (j = 1; j <= 3; j++) v[j] = ((j, k) in ratio) ? ratio[j, k] : 1e30
            a = 1; b = 2; c = 3
            if (v[a] > v[b]) { t = a; a = b; b = t }
            if (v[b] > v[c]) { t = b; b = c; c = t }
            if (v[a] > v[b]) { t = a; a = b; b = t }
            m = b
            ok = v[m] <= l
            if (!ok) missed++
            runsText = ""
            for (j = 1; j <= 3; j++) runsText = runsText (j > 1 ? ", " : "") (v[j] < 1e30 ? sprintf("%.2fx", v[j]) : "none")
            row = ((m, k) in line) ? line[m, k] : line[1, k]
            print fields(row, (ok ? "within" : "MISSED") " (median of 3 runs: " runsText ")")
        }
        print "MISSED " missed
    }' "$@"
}

printf '%s\n|---|---|---|---|---|---|---|---|\n' "$header" > "$table"
missed=0
for program in "$@"; do
    [ -x "$program" ] || continue
    name=$(basename "$program")
    first="$work/$name.1"
    run "$program" "$first"
    files=("$first")
    runs=1
    if [ "$(near "$first")" -gt 0 ]; then
        echo "bench: $name has rows near their limits; two more runs decide them" >&2
        for n in 2 3; do
            run "$program" "$work/$name.$n"
            files+=("$work/$name.$n")
        done
        runs=3
    fi
    judge "$runs" "${files[@]}" > "$work/$name.judged"
    grep -v '^MISSED ' "$work/$name.judged" >> "$table"
    missed=$((missed + $(sed -n 's/^MISSED //p' "$work/$name.judged")))
done

echo
echo "Speed goals ($table):"
cat "$table"
if [ $missed -gt 0 ] || [ $failed -gt 0 ]; then
    echo "bench: $missed goal rows missed their limits, $failed program runs failed" >&2
    exit 1
fi
echo "bench: every goal row within its limit"
