#!/usr/bin/env bash
# The program started where there is no desktop (an SSH session, a server, a
# Wayland session without XWayland): one line in Chinese and English, exit
# status 1, no abort.
# Usage: no_desktop_test.sh <path to rolvex>
set -uo pipefail
rolvex=$1
passed=0
failed=0

check() { # name, then the environment to start it in
    local name=$1
    shift
    local out status
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$rolvex" 2>&1 </dev/null)
    status=$?
    if [ "$status" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] \
        && [[ $out == *"需要图形桌面"* ]] && [[ $out == *"needs a graphical desktop (X11, or Wayland with XWayland)"* ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name: exit status $status, output:"
        printf '%s\n' "$out"
    fi
}

check "no display"
check "a display nobody serves" DISPLAY=:4242
check "Wayland without XWayland" WAYLAND_DISPLAY=wayland-42
check "X11 chosen, no display" QT_QPA_PLATFORM=xcb

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
