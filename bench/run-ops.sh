#!/usr/bin/env bash
# Times kolvex-op against Debian's duplicate finders and against floors, on generated data, and
# prints each ratio of medians (kolvex-op / reference). Warm cache: every command runs once
# before it is timed.
#
#   bench/run-ops.sh                 full sizes (needs about 3 GiB in bench/data)
#   SMALL=1 bench/run-ops.sh         a quick run on smaller data
# Sizes can also be set one by one: FILES (20000), PAIR_FILES (40), PAIR_MIB (64), PK_FILES (100000),
# RUNS (10).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${SMALL:-0}" = 1 ]; then
    : "${FILES:=2000}" "${PAIR_FILES:=8}" "${PAIR_MIB:=8}" "${PK_FILES:=10000}" "${RUNS:=5}"
fi
FILES=${FILES:-20000}
PAIR_FILES=${PAIR_FILES:-40}
PAIR_MIB=${PAIR_MIB:-64}
PK_FILES=${PK_FILES:-100000}
RUNS=${RUNS:-10}

missing=()
for tool in jdupes rmlint fdupes hyperfine; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset release >/dev/null
cmake --build --preset release --target kolvex-op kolvex-bench-data | grep -v "^\[" || true
op=$PWD/build-release/kolvex-op
gen=$PWD/build-release/bench/kolvex-bench-data
data=$PWD/bench/data
results=$data/results
mkdir -p "$data" "$results"

# Generates a folder once per size; a marker beside it tells that it is complete.
generate() {  # kind name count [mib]
    local folder=$data/$2 marker=$data/$2.$3.${4:-0}.done
    if [ ! -e "$marker" ]; then
        rm -rf "$folder" "$data/$2".*.done
        "$gen" "$1" "$folder" "$3" ${4:+"$4"}
        touch "$marker"
    fi
}

# median of the first command divided by the median of the others, from hyperfine's CSV
ratios() {  # label csv
    awk -F, -v name="$1" -v data="$data/" 'NR == 2 { ours = $4; next }
        NR > 2 { ref = $1; gsub(data, "", ref); gsub(/"/, "", ref)
                 printf "%-36s %-44s %7.3f s / %7.3f s = %5.2f\n", name, substr(ref, 1, 44), ours, $4, ours / $4 }' "$2"
}

bench() {  # file-name label command reference...
    local csv=$results/$1.csv label=$2
    shift 2
    hyperfine -N --style none --warmup 1 --runs "$RUNS" --export-csv "$csv" "$@" >/dev/null
    ratios "$label" "$csv"
}

generate duplicates duplicates "$FILES"
generate distinct distinct "$FILES"
generate pairs pairs "$PAIR_FILES" "$PAIR_MIB"

echo "ratio of medians: kolvex-op / reference (target in brackets)"
bench wf-duplicates "WF half duplicates [<= 1.0 jdupes]" \
    "$op --dry-run WF $data/duplicates/ 0" "jdupes -q $data/duplicates" "fdupes -q $data/duplicates" \
    "rmlint -o fdupes:/dev/null -d 1 $data/duplicates"
bench wf-distinct "WF distinct sizes [<= 1.0 jdupes]" \
    "$op --dry-run WF $data/distinct/ 0" "jdupes -q $data/distinct" "fdupes -q $data/distinct" \
    "rmlint -o fdupes:/dev/null -d 1 $data/distinct"
bench listing "listing floor (information)" \
    "$op --dry-run WF $data/distinct/ 0" \
    "bash -c 'find $data/distinct -maxdepth 1 -printf \"%s %T@ %p\\n\" | sort >/dev/null'"
bench wf-pairs "WF big pairs [<= 1.2 cat]" \
    "$op --dry-run WF $data/pairs/ 0" "bash -c 'cat $data/pairs/* >/dev/null'"

# PK deletes its folder's files: each timed run starts from a fresh copy of the template, written
# out to the disk first, so that both deleters find settled files rather than racing the
# write-back of the copy (which otherwise makes the figures swing by a third from run to run).
generate tiny pk-template "$PK_FILES"
hyperfine -N --style none --runs "$RUNS" --export-csv "$results/pk.csv" \
    --prepare "bash -c 'rm -rf $data/pk && cp -a $data/pk-template $data/pk && sync'" \
    "$op PK $data/pk/ 0 0" "find $data/pk -maxdepth 1 -type f -delete" >/dev/null
ratios "PK $PK_FILES tiny files [<= 1.5 find]" "$results/pk.csv"
rm -rf "$data/pk"
echo "sizes: FILES=$FILES PAIR_FILES=$PAIR_FILES PAIR_MIB=$PAIR_MIB PK_FILES=$PK_FILES RUNS=$RUNS"
