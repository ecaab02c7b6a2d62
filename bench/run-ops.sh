#!/usr/bin/env bash
# Times kolvex-op against physical floors (a program that reads each file once, cat, find) and
# against jdupes, on generated data, and prints for each the median over the rounds of the ratio
# kolvex-op / reference, beside its target, then the peak memory figures. Warm cache unless a
# case says cold: every warm command runs once before it is timed. The commands of a case run in
# turn, round after round, so that a busy shared machine slows them alike.
#
#   bench/run-ops.sh [--scale F] [--runs N] [--cold] [--rmlint] [--only CASES]
#
#   --scale F     multiplies every file and folder count: 1 gives the sizes of the targets (300,000
#                 small files for WF, 100,000 folders or files for EM and EX, 100,000 and 300,000
#                 files for PK); the default 0.1 runs in a few minutes (SMALL=1: 0.02). WF's
#                 shared-size shape keeps ~73 files per size at every scale.
#   --runs N      timed runs per command (default 5; PK at most 3)
#   --cold        also the cold-cache case: caches are dropped before each run (needs root)
#   --rmlint      also times rmlint on the small files (slow: it syncs every file it reads)
#   --only CASES  comma-separated subset of: wf, tails, cold, em, ex, pk, memory, startup
#
# OP=path/to/kolvex-op times another build (an older one, for a before-and-after table).
# Data lives in bench/data (about 6 GiB at scale 1); each set is generated once per size.
# WF runs as a dry run; EM and EX run as dry runs and for real, PK for real: each real run starts
# from a fresh copy written out to the disk. On a disk that discards freed blocks at each deletion
# find alone can need minutes per run at scale 1. The real runs of EM and PK write no journal
# (their user folder holds a folder where the journal's file would be, which kolvex-op tells once
# on stderr) but in the EM case that says so; EX's writes one into the user folder its list lives
# in, emptied before each round.
set -euo pipefail
cd "$(dirname "$0")/.."

scale=0.1
runs=5
cold=0
rmlint=0
only=wf,tails,cold,em,ex,pk,memory,startup
[ "${SMALL:-0}" = 1 ] && scale=0.02
while [ $# -gt 0 ]; do
    case $1 in
        --scale) scale=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --cold) cold=1; shift ;;
        --rmlint) rmlint=1; shift ;;
        --only) only=$2; shift 2 ;;
        *) sed -n '2,21p' "$0" >&2; exit 2 ;;
    esac
done
wanted() { [[ ",$only," == *",$1,"* ]]; }
scaled() { awk -v n="$1" -v s="$scale" -v least="${2:-2}" 'BEGIN { v = int(n * s); print (v < least ? least : v) }'; }

WF_FILES=$(scaled 300000)
PAIR_FILES=$(scaled 40) PAIR_MIB=64
COLD_FILES=$(scaled 8) COLD_MIB=128
EM_FOLDERS=$(scaled 100000)
EX_FILES=$(scaled 100000)
PK_SMALL=$(scaled 100000) PK_LARGE=$(scaled 300000)
PK_RUNS=$((runs < 3 ? runs : 3))
# The real deletions of EM on a disk vary the most from round to round: at least five rounds.
REAL_RUNS=$((runs > 5 ? runs : 5))

# rmlint once replaced /dev/null with a regular file (it backs up an existing output file unless
# told not to), after which every "> /dev/null" floor wrote real data. Refuse to measure then.
check_null() {
    if [ ! -c /dev/null ]; then
        echo "run-ops.sh: /dev/null is not a character device; fix it (rm /dev/null; mknod -m 666 /dev/null c 1 3)" >&2
        exit 1
    fi
}
check_null
trap check_null EXIT

scripts/install-deps jdupes rmlint fdupes hyperfine time

cmake --preset release >/dev/null
cmake --build --preset release --target kolvex-op kolvex-bench-data kolvex-read-once | grep -v "^\[" || true
op=${OP:-$PWD/build-release/kolvex-op}
gen=$PWD/build-release/bench/kolvex-bench-data
readOnce=$PWD/build-release/bench/kolvex-read-once
data=$PWD/bench/data
results=$data/results
mkdir -p "$data" "$results"

# Generates a folder once per size; a marker beside it tells that it is complete.
generate() {  # kind name count [mib]
    local folder=$data/$2 marker=$data/$2.$3.${4:-0}.done
    if [ ! -e "$marker" ]; then
        rm -rf "$folder" "$data/$2".*.done
        "$gen" "$1" "$folder" "$3" ${4:+"$4"}
        sync
        touch "$marker"
    fi
}

# Each reference beside the first command: both medians, and the median of the ratios of the
# rounds (the first command's time over the reference's in the same round), from the CSV below.
ratios() {  # label csv
    awk -F, -v name="$1" -v data="$data/" -v bin="$PWD/build-release/bench/" 'NR == 2 { ours = $4; next }
        NR > 2 { ref = $1; gsub(data, "", ref); gsub(bin, "", ref); gsub(/"/, "", ref)
                 printf "%-42s %-40s %7.3f s / %7.3f s, ratio %5.2f\n", name, substr(ref, 1, 40), ours, $4, $5 }' "$2"
}

# Times the commands in rounds, each round running every command once in turn, so that the load
# of a shared machine weighs on all of them alike. One CSV laid out like hyperfine's gets each
# command's median over the rounds, and a fifth column with the median over the rounds of the
# first command's time divided by this one's. A warm case runs one round first that is not counted.
bench() {  # file-name label warm|cold prepare-command-or-"" commands...
    local name=$1 label=$2 warm=$3 prepare=$4 round first=1
    shift 4
    local prep=()
    [ -n "$prepare" ] && prep=(--prepare "$prepare")
    [ "$warm" = warm ] && first=0
    rm -f "$results/$name".round-*.csv
    for ((round = first; round <= runs; ++round)); do
        hyperfine -N --style none --runs 1 "${prep[@]}" --export-csv "$results/$name.round-$round.csv" "$@" \
            >/dev/null 2>&1
        check_null
    done
    rm -f "$results/$name.round-0.csv"
    awk -F, 'function median(list,    t, c, i, j, x) {
                 c = split(substr(list, 2), t, " ")
                 for (i = 2; i <= c; ++i)  # insertion sort: a handful of rounds
                     for (j = i; j > 1 && t[j - 1] + 0 > t[j] + 0; --j) { x = t[j]; t[j] = t[j - 1]; t[j - 1] = x }
                 return c % 2 ? t[(c + 1) / 2] : (t[c / 2] + t[c / 2 + 1]) / 2 }
        FNR == 2 { ours = $4 }
        FNR > 1 { key = FNR; cmd[key] = $1; times[key] = times[key] " " $4; ratio[key] = ratio[key] " " ours / $4; n = key }
        END { print "command,mean,stddev,median,ratio"
              for (k = 2; k <= n; ++k) printf "%s,,,%.6f,%.4f\n", cmd[k], median(times[k]), median(ratio[k]) }' \
        "$results/$name".round-*.csv >"$results/$name.csv"
    ratios "$label" "$results/$name.csv"
}

# Peak resident memory in KiB of one command.
peak_kib() {
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
}

# A fresh copy of a template, written out to the disk, so that every deleter finds settled files
# rather than racing the write-back of the copy.
fresh_copy() {  # template copy
    echo "bash -c 'rm -rf $data/$2 && cp -a $data/$1 $data/$2 && sync'"
}

echo "kolvex-op / reference: medians of the times, median of the ratios of the rounds [target]"

# Two shapes of small files (64 bytes and more), half of them copies. Shared: ~73 files share each
# size and each copy is its original's neighbour in WF's order (same time, next name), so every
# file is read and every other one is deleted. Apart: sizes as wide as the shared shape's at scale
# 1, and a copy's time lies far from its original's, so few are neighbours.
if wanted wf; then
    generate shared shared "$WF_FILES"
    generate duplicates duplicates "$WF_FILES"
    for set in shared duplicates; do
        label="WF $WF_FILES small, half copies, neighbours, ~73 a size [<=1.3 floor]"
        [ "$set" = duplicates ] && label="WF $WF_FILES small, half copies, apart [<=1.3 floor]"
        peers=("jdupes -q $data/$set")
        [ "$rmlint" = 1 ] && peers+=("rmlint --no-backup -o fdupes:stdout -d 1 $data/$set")
        bench "wf-$set" "$label" warm "" "$op --dry-run WF $data/$set/ 0" "$readOnce $data/$set" "${peers[@]}"
    done
fi

if wanted tails; then
    generate pairs pairs "$PAIR_FILES" "$PAIR_MIB"
    bench wf-tails "WF big pairs, last byte differs [<=0.1 cat]" warm "" \
        "$op --dry-run WF $data/pairs/ 0" "bash -c 'cat $data/pairs/* >/dev/null'"
fi

if wanted cold; then
    if [ "$cold" != 1 ]; then
        echo "WF big identical pairs, cold cache: skipped (run with --cold to drop the caches)"
    elif [ ! -w /proc/sys/vm/drop_caches ]; then
        echo "WF big identical pairs, cold cache: skipped (caches cannot be dropped by this user)"
    else
        generate identical identical "$COLD_FILES" "$COLD_MIB"
        bench wf-cold "WF big identical pairs, cold [<=1.3 cat]" cold \
            "bash -c 'sync; echo 3 > /proc/sys/vm/drop_caches'" \
            "$op --dry-run WF $data/identical/ 0" "bash -c 'cat $data/identical/* >/dev/null'"
    fi
fi

# The dry runs of EM and EX simulate their deletions in a picture of the folder; the second dry
# case of each deletes nothing, so it times the listing and the judging alone. The real runs
# delete from a fresh copy: EM half of its subfolders (empty ones, which find deletes too), EX the
# files of half of its extensions.
mkdir -p "$data/no-journal/Journal.db"
if wanted em; then
    generate folders em "$EM_FOLDERS"
    bench em "EM $EM_FOLDERS subfolders [<=1.1 find]" warm "" \
        "$op --dry-run EM $data/em/ 0" "find $data/em -mindepth 1 -maxdepth 1 -type d -empty"
    generate filled em-filled "$EM_FOLDERS"
    bench em-filled "EM $EM_FOLDERS subfolders, none empty" warm "" \
        "$op --dry-run EM $data/em-filled/ 0" "find $data/em-filled -mindepth 1 -maxdepth 1 -type d -empty"
    generate half-empty em-half-template "$EM_FOLDERS"
    runs=$REAL_RUNS bench em-real "EM $EM_FOLDERS subfolders, half empty, real [<=1.1 find]" cold \
        "$(fresh_copy em-half-template em-real)" \
        "$op --user-folder $data/no-journal EM $data/em-real/ 0" \
        "find $data/em-real -mindepth 1 -maxdepth 1 -type d -empty -delete"
    # The same with the journal that undo reads written into a user folder, as Kolvex runs it.
    mkdir -p "$data/op-user"
    runs=$REAL_RUNS bench em-real-journal "EM $EM_FOLDERS subfolders, half empty, real, journal" cold \
        "bash -c 'rm -f $data/op-user/Journal.db* && rm -rf $data/em-real && cp -a $data/em-half-template $data/em-real && sync'" \
        "$op --user-folder $data/op-user EM $data/em-real/ 0" \
        "find $data/em-real -mindepth 1 -maxdepth 1 -type d -empty -delete"
    rm -rf "$data/em-real"
fi

if wanted ex; then
    generate extensions ex "$EX_FILES"
    mkdir -p "$data/ex-user" "$data/ex-user-all"
    printf 'txt\r\njpg\r\ndat\r\nbak\r\n' >"$data/ex-user/Type.txt"
    printf 'txt\r\njpg\r\ndat\r\nbak\r\npng\r\ntmp\r\ndoc\r\nlog\r\n' >"$data/ex-user-all/Type.txt"
    bench ex "EX $EX_FILES files, half unlisted [<=1.1 find]" warm "" \
        "$op --dry-run --user-folder $data/ex-user EX $data/ex/ 0" \
        "find $data/ex -maxdepth 1 -type f ! -name '*.txt' ! -name '*.jpg' ! -name '*.dat' ! -name '*.bak'"
    bench ex-listed "EX $EX_FILES files, all listed" warm "" \
        "$op --dry-run --user-folder $data/ex-user-all EX $data/ex/ 0" \
        "find $data/ex -maxdepth 1 -type f ! -name '*.txt' ! -name '*.jpg' ! -name '*.dat' ! -name '*.bak' ! -name '*.png' ! -name '*.tmp' ! -name '*.doc' ! -name '*.log'"
    runs=$PK_RUNS bench ex-real "EX $EX_FILES files, half unlisted, real [<=1.1 find]" cold \
        "bash -c 'rm -f $data/ex-user/Journal.db* && rm -rf $data/ex-real && cp -a $data/ex $data/ex-real && sync'" \
        "$op --user-folder $data/ex-user EX $data/ex-real/ 0" \
        "find $data/ex-real -maxdepth 1 -type f ! -name '*.txt' ! -name '*.jpg' ! -name '*.dat' ! -name '*.bak' -delete"
    rm -rf "$data/ex-real"
fi

if wanted pk; then
    for count in "$PK_SMALL" "$PK_LARGE"; do
        generate tiny "pk-template-$count" "$count"
        runs=$PK_RUNS bench "pk-$count" "PK $count tiny files, synced [<=0.6 find]" cold "$(fresh_copy "pk-template-$count" pk)" \
            "$op --user-folder $data/no-journal PK $data/pk/ 0 0" "find $data/pk -maxdepth 1 -type f -delete"
    done
    rm -rf "$data/pk"
fi

if wanted memory; then
    echo "peak memory (/usr/bin/time -v, maximum resident set size, minus that of an empty folder's run)"
    generate shared shared "$WF_FILES"
    mkdir -p "$data/empty"
    theirs=$(($(peak_kib jdupes -q "$data/shared") - $(peak_kib jdupes -q "$data/empty")))
    for mode in --dry-run --items; do
        target=200
        [ "$mode" = --items ] && target=250
        ours=$(($(peak_kib "$op" "$mode" WF "$data/shared/" 0) - $(peak_kib "$op" "$mode" WF "$data/empty/" 0)))
        awk -v o="$ours" -v t="$theirs" -v n="$WF_FILES" -v m="$mode" -v target="$target" 'BEGIN {
            printf "%-42s %5.0f bytes per file (jdupes %.0f) [<=%d]\n", "WF " m ", " n " files, shared sizes", o * 1024 / n, t * 1024 / n, target }'
    done
    generate tiny "pk-template-$PK_LARGE" "$PK_LARGE"
    rm -rf "$data/pk" && cp -a "$data/pk-template-$PK_LARGE" "$data/pk" && sync
    pk=$(peak_kib "$op" PK "$data/pk/" 0 0)
    rm -rf "$data/pk"
    awk -v k="$pk" -v n="$PK_LARGE" 'BEGIN { printf "%-42s %5.1f MB peak [<=20]\n", "PK memory, " n " files", k * 1024 / 1e6 }'
fi

if wanted startup; then
    echo "start-up (bench/startup.sh, on Xvfb)"
    bench/startup.sh "$runs"
fi

echo "scale $scale, $runs runs; kolvex-op: $op"
