#!/usr/bin/env bash
# Runs quorvel-run and bgolly (QuickLife on a bounded 104x86 plane, rule B2/S) on the same busy
# board for the same number of generations and prints both times per generation and their ratio.
# bgolly's start-up is removed by subtracting the time of a short run. Each figure is the median
# of RUNS runs. quorvel-run takes the generations as one run with nothing painted, as it always
# does; its figure is its own clock around that run.
#
# usage: compare.sh RUN_TOOL BUSY_BOARD_TOOL [GENERATIONS] [RUNS]
set -euo pipefail

run_tool=$1
busy_board_tool=$2
generations=${3:-100000}
runs=${4:-5}
short=100

[ -x "$run_tool" ] || { echo "compare: no run tool at $run_tool (build it or set RUN_TOOL)" >&2; exit 1; }
command -v bgolly > /dev/null || { echo "compare: bgolly not found (Debian package golly)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$busy_board_tool" "$work/busy.quorvel"
"$run_tool" --to-rle "$work/busy.quorvel" "$work/busy.rle"

# Both must agree on the cells, or the comparison means nothing.
ours=$("$run_tool" "$work/busy.quorvel" "$short" | sed -n 's/.* live=\([0-9]*\) .*/\1/p')
theirs=$(bgolly -m "$short" -a QuickLife "$work/busy.rle" 2> /dev/null | tail -n 1 | sed 's/.*: //; s/,//g')
if [ "$ours" != "$theirs" ]; then
    echo "compare: after $short generations quorvel-run has $ours cells, bgolly $theirs" >&2
    exit 1
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
elapsed_ns() {
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1
    end=$(date +%s%N)
    echo $((end - start))
}

# The two programs run in turn, so that a change in the machine's load falls on both alike.
for _ in $(seq "$runs"); do
    "$run_tool" "$work/busy.quorvel" "$generations" | sed -n 's/.*ns_per_step=\([0-9]*\).*/\1/p' >> "$work/quorvel"
    long=$(elapsed_ns bgolly -q -q -m "$generations" -a QuickLife "$work/busy.rle")
    brief=$(elapsed_ns bgolly -q -q -m "$short" -a QuickLife "$work/busy.rle")
    echo $(((long - brief) / (generations - short))) >> "$work/bgolly"
done
quorvel_ns=$(median < "$work/quorvel")
bgolly_ns=$(median < "$work/bgolly")

echo "busy board, $generations generations, median of $runs runs"
echo "quorvel-run: $quorvel_ns ns per generation"
echo "bgolly:      $bgolly_ns ns per generation (QuickLife, bounded 104x86, B2/S)"
awk -v q="$quorvel_ns" -v b="$bgolly_ns" 'BEGIN { printf "ratio:       %.1fx faster than bgolly\n", b / q }'
