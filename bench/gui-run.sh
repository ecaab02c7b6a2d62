#!/usr/bin/env bash
# The window during a large run: bulk deletion of every file of a folder with a detail row per
# file and saving by date on, in the real main window offscreen (bench_gui_run), against
# kolvex-op doing the same deletion. Each run starts from a fresh copy of the files, synced.
#
#   bench/gui-run.sh                 100,000 files, 3 runs, in bench/data
#   FILES=20000 RUNS=1 bench/gui-run.sh
#   DATA=/dev/shm/kolvex bench/gui-run.sh   on a tmpfs: the program's own cost, without the disk
set -euo pipefail
cd "$(dirname "$0")/.."
FILES=${FILES:-100000}
RUNS=${RUNS:-3}

# kolvex-op's rows go to /dev/null: were it a regular file, its time would include writing them.
check_null() {
    if [ ! -c /dev/null ]; then
        echo "gui-run.sh: /dev/null is not a character device; fix it (rm /dev/null; mknod -m 666 /dev/null c 1 3)" >&2
        exit 1
    fi
}
check_null
trap check_null EXIT

scripts/install-deps time

cmake --preset release >/dev/null
cmake --build --preset release --target bench_gui_run kolvex-op kolvex-bench-data | grep -v "^\[" || true
bench=$PWD/build-release/bench/bench_gui_run
op=$PWD/build-release/kolvex-op
gen=$PWD/build-release/bench/kolvex-bench-data
data=${DATA:-$PWD/bench/data}
template=$data/gui-template
mkdir -p "$data"
if [ ! -e "$template.$FILES.done" ]; then
    rm -rf "$template" "$template".*.done
    "$gen" tiny "$template" "$FILES"
    touch "$template.$FILES.done"
fi

fresh() {
    rm -rf "$data/gui" "$data/gui-user"
    cp -a "$template" "$data/gui"
    mkdir "$data/gui-user"
    sync
}

results=$(mktemp)
# /usr/bin/time reports the wall time and the peak resident memory (as -v's "Maximum resident set size").
timed() {  # label command...
    local label=$1
    shift
    /usr/bin/time -o "$results.time" -f "%e %M" "$@"
    read -r wall peak <"$results.time"
    echo "$label: $wall s wall, $((peak / 1024)) MB peak (/usr/bin/time)"
    echo "$label $wall $peak" >>"$results"
}

for run in $(seq "$RUNS"); do
    echo "--- run $run of $RUNS, $FILES files"
    fresh
    QT_QPA_PLATFORM=offscreen timed window "$bench" "$data/gui" "$data/gui-user" 2>/dev/null | tee "$results.window"
    grep -o "history saved after [0-9]*" "$results.window" | awk '{ print "run", $4 / 1000 }' >>"$results"
    grep -o "busy [0-9]* ms = [0-9.]*" "$results.window" | awk '{ print "busy", $5 }' >>"$results"
    fresh
    timed kolvex-op-detail "$op" --detail PK "$data/gui/" 0 0 >/dev/null
    fresh
    timed kolvex-op "$op" PK "$data/gui/" 0 0 >/dev/null
    # This round's ratio: the window's run over kolvex-op --detail's wall time.
    awk '$1 == "run" { w = $2 } $1 == "kolvex-op-detail" { o = $2 } END { print "ratio", w / o }' \
        <(grep -E "^(run|kolvex-op-detail) " "$results" | tail -2) >>"$results"
done
rm -rf "$data/gui" "$data/gui-user"

median() { grep "^$1 " "$results" | awk '{ print $'"${2:-2}"' }' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "--- medians of $RUNS runs"
echo "window run (start to history saved): $(median run) s; kolvex-op --detail: $(median kolvex-op-detail) s; kolvex-op: $(median kolvex-op) s"
awk -v r="$(median ratio)" 'BEGIN { printf "window / kolvex-op --detail, median of the rounds: %.2f [target <= 1.1]\n", r }'
echo "user-interface thread busy: $(median busy) % of the run [target <= 15]"
echo "peak memory of the window process: $(($(median window 3) / 1024)) MB [target <= 120]"
rm -f "$results" "$results.time" "$results.window"
