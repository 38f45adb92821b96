#!/usr/bin/env bash
# Runs a test program inside a Plasma Wayland session of its own: KWin on a
# virtual output with XWayland, a session bus, and on it the desktop portal
# with Plasma's backend, everything under a fresh XDG_RUNTIME_DIR and HOME,
# stopped when the test ends. KWin offers its fake-input protocol to the test
# (ROLVEX_FAKE_KEY names the tool that presses keys through it) and its
# screenshots. The portal
# must not open System Settings: xdg-open is recorded, and a call fails the
# run.
# Usage: tests/plasma/plasma_session.sh FAKE_KEY_TOOL TEST_PROGRAM [ARGUMENTS...]
# Exits 77 (skipped) where KWin or the portals are not installed.
set -uo pipefail

fake_key=$1
shift
portal=/usr/libexec/xdg-desktop-portal
plasma_portal=$(ls /usr/lib/*/libexec/xdg-desktop-portal-kde 2>/dev/null | head -1)
for program in kwin_wayland Xwayland dbus-run-session "$portal" "$plasma_portal"; do
    command -v "$program" >/dev/null 2>&1 || { echo "$0: $program is missing: skipped"; exit 77; }
done

runtime=$(mktemp -d /tmp/rolvex-plasma.XXXXXX)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime HOME=$runtime/home
mkdir -p "$HOME" "$runtime/bin"

# /usr/bin/kwin_wayland carries a file capability that a container refuses
# to honour ("Operation not permitted"); a copy carries none.
cp "$(command -v kwin_wayland)" "$runtime/bin/kwin_wayland"
cat >"$runtime/bin/xdg-open" <<OPEN
#!/bin/sh
echo "\$*" >>"$runtime/xdg-open.log"
OPEN
chmod +x "$runtime/bin/xdg-open"
export PATH=$runtime/bin:$PATH

# The session KWin starts, with WAYLAND_DISPLAY and DISPLAY set. Its output
# goes to files: KWin passes on none of it.
cat >"$runtime/session.sh" <<SESSION
#!/usr/bin/env bash
export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland ROLVEX_FAKE_KEY="$fake_key"
QT_QPA_PLATFORM=wayland "$plasma_portal" >"$runtime/portal-kde.log" 2>&1 &
plasma=\$!
"$portal" >"$runtime/portal.log" 2>&1 &
frontend=\$!
for _ in \$(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \\
        string:org.freedesktop.portal.Desktop 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.1
done
$(printf '%q ' "$@") >"$runtime/test.log" 2>&1
echo \$? >"$runtime/status"
kill \$frontend \$plasma 2>/dev/null
SESSION
chmod +x "$runtime/session.sh"

KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 timeout 90 dbus-run-session -- kwin_wayland --virtual --xwayland \
    --socket "rolvex-$$" --width 1280 --height 800 --no-lockscreen \
    --exit-with-session "$runtime/session.sh" >"$runtime/kwin.log" 2>&1
cat "$runtime/test.log" 2>/dev/null
status=$(cat "$runtime/status" 2>/dev/null || echo 1)
if [ ! -s "$runtime/status" ]; then
    echo "$0: the session did not come up; KWin said:" >&2
    tail -20 "$runtime/kwin.log" >&2
    tail -5 "$runtime/portal.log" "$runtime/portal-kde.log" >&2 2>/dev/null
fi
if grep -q '^\[  SKIPPED \]' "$runtime/test.log" 2>/dev/null; then
    echo "$0: the test skipped inside the session" >&2
    status=1
fi
if [ -s "$runtime/xdg-open.log" ]; then
    echo "$0: the portal opened: $(cat "$runtime/xdg-open.log")" >&2
    status=1
fi
exit "$status"
