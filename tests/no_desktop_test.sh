#!/usr/bin/env bash
# The program started where there is no desktop (an SSH session, a server, a
# Wayland session without XWayland): one line in the system's language,
# exit status 1, no abort.
# Usage: no_desktop_test.sh <path to rolvex>
set -uo pipefail
rolvex=$1
passed=0
failed=0

check() { # name, the text expected, then the environment to start it in
    local name=$1 expected=$2
    shift 2
    local out status
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=zh_CN.UTF-8 \
        "$@" "$rolvex" 2>&1 </dev/null)
    status=$?
    if [ "$status" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [[ $out == *"$expected"* ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name: exit status $status, output:"
        printf '%s\n' "$out"
    fi
}

chinese="需要图形桌面（X11，或带 XWayland 的 Wayland）"
english="needs a graphical desktop (X11, or Wayland with XWayland)"
check "no display" "$chinese"
check "a display nobody serves" "$chinese" DISPLAY=:4242
check "Wayland without XWayland" "$chinese" WAYLAND_DISPLAY=wayland-42
check "X11 chosen, no display" "$chinese" QT_QPA_PLATFORM=xcb
check "an English system" "$english" LANG=en_US.UTF-8
check "English asked for first" "$english" LANGUAGE=en_GB:zh_CN
check "a system that names no language" "$chinese" LANG=C

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
