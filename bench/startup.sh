#!/usr/bin/env bash
# Start-up time, resident size and idle CPU of Rolvex against the minimal Qt
# program, side by side on one bare Xvfb. Usage: bench/startup.sh BUILD_DIR [RUNS] [IDLE_SECONDS]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-9}
idle=${3:-10}
work=$(mktemp -d)
# Waited for, so that the next run's Xvfb finds the display free.
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# Rolvex as a portable program beside a list of 50 made-up names.
cp "$build/src/rolvex" "$work/"
for i in $(seq 50); do printf 'Student %02d\r\n' "$i"; done > "$work/data.bak"

export XDG_RUNTIME_DIR=$work
Xvfb :77 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:77
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The two in turn, so that load on the machine falls on both alike; each of
# Rolvex's figures as a ratio to the minimal program's in the same pair. A
# session bus of their own, as a desktop session has one.
dbus-run-session -- "$build/bench/startup_probe" --against "$build/bench/minimal_label" "$runs" "$work/rolvex"
dbus-run-session -- "$build/bench/startup_probe" 1 "$idle" "$work/rolvex"
