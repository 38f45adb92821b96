#!/usr/bin/env bash
# Each file crafted to cost the import time and memory, read by a process of
# its own: its outcome, wall time and peak resident size (GNU time).
# Usage: bench/crafted_rosters.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/crafted_rosters" write "$work" >/dev/null
printf '%-32s %10s %8s %8s  %s\n' file bytes seconds MB outcome
for file in "$work"/*; do
    outcome=$(/usr/bin/time -v -o "$work/time.log" "$build/bench/crafted_rosters" read "$file")
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.log")
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.log")
    printf '%-32s %10d %8s %8d  %s\n' "$(basename "$file")" "$(stat -c %s "$file")" "${wall#0:}" \
        $((peak / 1024)) "$outcome"
    rm -f "$work/time.log"
done
