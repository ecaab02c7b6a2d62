#!/usr/bin/env bash
# Start-up time on a virtual display (Xvfb): from the start of the program to its main window shown
# (xdotool sees it mapped), for a bare Qt Widgets window (the floor), Kolvex with an empty settings
# file and Kolvex with one registration of every operation; and, for Kolvex, to its first scheduler
# tick, which is its first look at the free space of "/" (statfs, seen by strace). The commands take
# turns round after round; the medians are printed.
#
#   bench/startup.sh [ROUNDS]     (default 7)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-7}

scripts/install-deps xvfb xdotool strace

cmake --preset release >/dev/null
cmake --build --preset release --target kolvex kolvex-bare-window | grep -v "^\[" || true

work=$(mktemp -d /tmp/kolvex-startup.XXXXXX)
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb LANG=C.UTF-8
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Two portable copies of Kolvex, each with its user folder beside it.
login=$(id -un)
for setup in empty registered; do
    mkdir -p "$work/$setup/$login"
    cp build-release/kolvex "$work/$setup/"
done
: >"$work/empty/$login/Kolvex.ini"
data=$work/data
mkdir -p "$data/in" "$data/out"
{
    printf '[Kolvex]\r\n'
    for code in WF FF EM EX BL CM; do
        printf '%s_PATH=%s/in/\r\n%s_PRO=0\r\n%s_TIME=00\r\n%s_INT=60\r\n%s_SUB=0\r\n%s_TRANS=1\r\n' \
            "$code" "$data" "$code" "$code" "$code" "$code" "$code"
    done
    printf 'SZ_PATH=%s/in/\r\nSZ_PRO=0\r\nSZ_TIME=00\r\nSZ_INT=60\r\nSZ_SIZE=100\r\nSZ_UNI=MByte\r\nSZ_JUB=以上\r\nSZ_SUB=0\r\nSZ_TRANS=1\r\n' "$data"
    printf 'TR_MTPATH=%s/out/\r\nTR_SKPATH=%s/in/\r\nTR_PRO=0\r\nTR_TIME=00\r\nTR_INT=60\r\nTR_KEY=report\r\nTR_TYPE=pdf\r\n' "$data" "$data"
    printf 'PK_PATH=%s/in/\r\nPK_PRO=0\r\nPK_TIME=00\r\nPK_INT=60\r\nPK_SUB=0\r\nPK_TRANS=1\r\nPK_DATE=30\r\n' "$data"
} >"$work/registered/$login/Kolvex.ini"

now_ms() { echo "${EPOCHREALTIME/./}" | awk '{ printf "%.1f", $1 / 1000 }'; }

# Milliseconds from the start of the command to its window shown: xdotool is asked every 5 ms.
# So many connections now and then keep Xvfb from taking the program's own, which then ends
# without a window: the round is started again (three times at most, else it counts nothing).
shown_ms() {  # command...
    local start end pid attempt
    for attempt in 1 2 3; do
        start=$(now_ms)
        "$@" >/dev/null 2>&1 &
        pid=$!
        until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.005
        done
        end=$(now_ms)
        if kill "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
            awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }'
            return
        fi
        wait "$pid" 2>/dev/null || true
    done
}

# Milliseconds from the program's start (its execve) to its first scheduler tick (the first statfs
# of "/"), under strace, which stops the program only at those two calls; it runs for 4 seconds
# (started by timeout, whose own start counts: a millisecond before the program's).
tick_ms() {  # command...
    local log=$work/strace.log
    strace -f --seccomp-bpf -ttt -e trace=execve,statfs -o "$log" timeout -s KILL 4 "$@" >/dev/null 2>&1 || true
    awk '/execve\(/ && !start { start = $2 } /statfs\("\/"/ { printf "%.0f", ($2 - start) * 1000; exit }' "$log"
}

declare -A times
for ((round = 0; round < rounds; ++round)); do
    times[bare]+=" $(shown_ms build-release/bench/kolvex-bare-window)"
    for setup in empty registered; do
        times[$setup]+=" $(shown_ms "$work/$setup/kolvex")"
        times[$setup-tick]+=" $(tick_ms "$work/$setup/kolvex")"
    done
done

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
printf '%-58s %6s ms\n' "bare Qt Widgets window shown (floor)" "$(median <<<"${times[bare]}")"
for setup in empty registered; do
    label="settings empty"
    [ "$setup" = registered ] && label="one registration of every operation"
    printf '%-58s %6s ms [<=300]\n' "Kolvex main window shown, $label" "$(median <<<"${times[$setup]}")"
    printf '%-58s %6s ms (the scheduler ticks every second)\n' "Kolvex first scheduler tick, $label" \
        "$(median <<<"${times[$setup-tick]}")"
done
echo "median of $rounds rounds on $display"
