#!/usr/bin/env bash
# Start-up time, resident size and idle CPU of Rolvex against the minimal Qt
# program, side by side on one bare Xvfb, in two states of the program's
# folder and cache:
#   fresh   a list of 50 names and nothing else, as on a first start;
#   in use  as after weeks of lessons: five classes of 50 (the current one
#           with 100,000 calls in its history, two names absent today and
#           its round kept), speech on with espeak-ng's 13,362 voices kept
#           from an earlier run;
# and then with a list of a million names (start-to-map only matters there).
# Usage: bench/startup.sh BUILD_DIR [RUNS] [IDLE_SECONDS]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-9}
idle=${3:-10}
work=$(mktemp -d)
# Waited for, so that the next run's Xvfb finds the display free.
# The speech-dispatcher that the in-use state's speech starts goes too (it
# may ignore SIGTERM).
cleanUp() {
    local speechd
    speechd=$(cat "$work"/speech-dispatcher/pid/*.pid 2>/dev/null || true)
    kill $xvfb $speechd 2>/dev/null || true
    sleep 0.5
    [ -z "$speechd" ] || kill -9 $speechd 2>/dev/null || true
    wait $xvfb 2>/dev/null || true
    rm -rf "$work"
}
trap cleanUp EXIT

names() { # COUNT PREFIX
    awk -v n="$1" -v p="$2" 'BEGIN { for (i = 1; i <= n; i++) printf "%s %02d\r\n", p, i }'
}

# Rolvex as a portable program beside its files, one folder per state.
fresh=$work/fresh
mkdir -p "$fresh"
cp "$build/src/rolvex" "$fresh/"
names 50 Student > "$fresh/data.bak"

inuse=$work/in-use
mkdir -p "$inuse/classes"
cp "$build/src/rolvex" "$inuse/"
printf '[set]\r\ncantts=1\r\nkeepround=1\r\nsavehistory=1\r\n' > "$inuse/set.ini"
names 50 Student > "$inuse/data.bak"
for class in 二班 三班 四班 五班; do names 50 "$class" > "$inuse/classes/$class.txt"; done
awk 'BEGIN { for (i = 0; i < 100000; i++)
    printf "2026-%02d-%02d %02d:%02d:00\tStudent %02d\n", 1 + i % 12, 1 + i % 28, 8 + i % 9, i % 60, 1 + i % 50 }' \
    > "$inuse/history.txt"
printf '{"day": "%s", "classes": {"默认班级": ["Student 07", "Student 21"]}}\n' "$(date +%F)" > "$inuse/absent.json"
# espeak-ng's listing as speech-dispatcher gives it: 131 voices, each plain
# and with each of its 101 variants (736 KB).
mkdir -p "$work/cache/Rolvex"
awk 'BEGIN { for (v = 1; v <= 131; v++) {
    printf "Voice %03d\t0\tespeak-ng\tvoice%03d\tl%03d\n", v, v, v
    for (w = 1; w <= 101; w++) printf "Voice %03d+Variant %03d\t1\tespeak-ng\tvoice%03d+variant%03d\tl%03d\n", v, w, v, w, v } }' \
    > "$work/cache/Rolvex/voices"

million=$work/million
mkdir -p "$million"
cp "$build/src/rolvex" "$million/"
names 1000000 Student > "$million/data.bak"

export XDG_RUNTIME_DIR=$work
Xvfb :77 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:77
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The two in turn, so that load on the machine falls on both alike; each of
# Rolvex's figures as a ratio to the minimal program's in the same pair. A
# session bus of their own, as a desktop session has one.
# The voices are kept in the in-use state's cache only.
against() { # PROGRAM CACHE
    XDG_CACHE_HOME=$2 dbus-run-session -- "$build/bench/startup_probe" --against "$build/bench/minimal_label" "$runs" "$1"
}
echo "== fresh: 50 names"
against "$fresh/rolvex" "$fresh/cache"
# One start keeps the round, as the runs before a lesson have.
XDG_CACHE_HOME=$work/cache dbus-run-session -- "$build/bench/startup_probe" 1 0 "$inuse/rolvex" >/dev/null
echo "== in use: 50 names, five classes, 100,000 calls, absences, the round and 13,362 voices kept"
against "$inuse/rolvex" "$work/cache"
echo "== a million names"
against "$million/rolvex" "$million/cache"
echo "== what the in-use start-up maps beyond the minimal program"
XDG_CACHE_HOME=$work/cache dbus-run-session -- "$build/bench/startup_probe" --files "$build/bench/minimal_label" "$inuse/rolvex"
echo "== idle, fresh"
XDG_CACHE_HOME=$fresh/cache dbus-run-session -- "$build/bench/startup_probe" 1 "$idle" "$fresh/rolvex"
