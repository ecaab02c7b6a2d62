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

if [ ! -x /usr/bin/time ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends time
fi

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

# /usr/bin/time reports the wall time and the peak resident memory (as -v's "Maximum resident set size").
timed() {  # label command...
    local label=$1
    shift
    /usr/bin/time -f "$label: %e s wall, %M KB peak (/usr/bin/time)" "$@"
}

for run in $(seq "$RUNS"); do
    echo "--- run $run of $RUNS, $FILES files"
    fresh
    QT_QPA_PLATFORM=offscreen timed "window (bench_gui_run)" "$bench" "$data/gui" "$data/gui-user"
    fresh
    timed "kolvex-op --detail PK" "$op" --detail PK "$data/gui/" 0 0 >/dev/null
    fresh
    timed "kolvex-op PK" "$op" PK "$data/gui/" 0 0 >/dev/null
done
rm -rf "$data/gui" "$data/gui-user"
