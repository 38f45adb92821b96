#!/usr/bin/env bash
# Runs a command inside a private desktop session: Xvfb with a window manager
# (openbox unless told otherwise), a PulseAudio server with a null sink, and
# speech-dispatcher (espeak-ng), each with its state under a fresh
# XDG_RUNTIME_DIR. Everything started here is stopped again when the command
# ends.
# Usage: scripts/with-desktop.sh [--wm openbox|xfwm4|metacity|kwin] [--heads 1|2] command...
#   xfwm4 is Xfce's window manager, metacity that of GNOME Flashback and
#   MATE's ancestor, kwin that of KDE Plasma's X11 session; they run without
#   compositing, as on a plain X11 desktop.
#   --heads 2: two monitors of 1280x800 side by side, a laptop's screen and a
#   projector, as one desktop (Xinerama) on which the window manager keeps
#   full-screen windows to their monitor: Xephyr's two screens shown on a
#   bare Xvfb. Xephyr's RandR tells of one output only, so that Qt sees the
#   first monitor alone.
set -uo pipefail

wm=openbox
heads=1
while [ $# -gt 0 ]; do
    case "$1" in
        --wm) wm=$2; shift 2 ;;
        --heads) heads=$2; shift 2 ;;
        *) break ;;
    esac
done
case "$wm" in
    openbox) wm_command=(openbox) ;;
    # xfwm4 reads its settings over D-Bus (xfconfd) and does not start
    # without them: it gets a session bus of its own below.
    xfwm4) wm_command=(env NO_AT_BRIDGE=1 xfwm4 --compositor=off --sm-client-disable) ;;
    metacity) wm_command=(metacity --no-composite --sm-disable) ;;
    # KWin runs on a session bus as in Plasma (its shortcuts' service is
    # started there), with the Breeze frame of Plasma's X11 session.
    kwin) wm_command=(env KWIN_COMPOSE=N kwin_x11 --replace) ;;
    *) echo "$0: unknown window manager $wm (openbox, xfwm4, metacity or kwin)" >&2; exit 2 ;;
esac
case "$heads" in
    1 | 2) ;;
    *) echo "$0: --heads takes 1 or 2, not $heads" >&2; exit 2 ;;
esac

runtime=$(mktemp -d /tmp/rolvex-session.XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
export HOME=$runtime/home
mkdir -p "$HOME"
pids=()

cleanup() {
    # The window manager goes first, while its display is there: KWin
    # crashes when the server goes away under it.
    if [ -n "${wm_pid:-}" ]; then
        kill "$wm_pid" 2>/dev/null
        for _ in $(seq 20); do kill -0 "$wm_pid" 2>/dev/null || break; sleep 0.05; done
    fi
    # speech-dispatcher runs detached; its pid file is under our runtime dir.
    speechd_pid=$(cat "$runtime"/speech-dispatcher/pid/speech-dispatcher.pid 2>/dev/null || true)
    for pid in "${pids[@]}" $speechd_pid; do kill "$pid" 2>/dev/null; done
    sleep 0.3
    # It has been seen to ignore SIGTERM.
    for pid in "${pids[@]}" $speechd_pid; do kill -9 "$pid" 2>/dev/null; done
    rm -rf "$runtime"
}
trap cleanup EXIT

# X server and window manager.
# Each server takes a free display and names it once it accepts clients, so
# that sessions started side by side never meet on one; the last one started
# is the session's.
start_x_server() {
    local name=$1
    shift
    exec {displayfd}>"$runtime/$name.display"
    "$@" -displayfd "$displayfd" -nolisten tcp >"$runtime/$name.log" 2>&1 &
    pids+=($!)
    exec {displayfd}>&-
    for _ in $(seq 300); do [ -s "$runtime/$name.display" ] && break; sleep 0.1; done
    [ -s "$runtime/$name.display" ] || { echo "$0: $name did not start: $(tail -3 "$runtime/$name.log")" >&2; exit 1; }
    export DISPLAY=:$(head -1 "$runtime/$name.display")
}
if [ "$heads" = 1 ]; then
    start_x_server xvfb Xvfb -screen 0 1280x800x24
else
    start_x_server xvfb Xvfb -screen 0 2600x900x24
    start_x_server xephyr Xephyr -screen 1280x800 -screen 1280x800 +xinerama
fi
if [ "$wm" = xfwm4 ] || [ "$wm" = kwin ]; then
    dbus-daemon --session --nofork --address="unix:path=$runtime/wm-bus" >"$runtime/dbus.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [ -S "$runtime/wm-bus" ] && break; sleep 0.1; done
    wm_command=(env DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/wm-bus" "${wm_command[@]}")
fi
"${wm_command[@]}" >"$runtime/$wm.log" 2>&1 &
wm_pid=$!
pids+=($wm_pid)
# The manager is in charge once it names its check window on the root and
# has worked out the work area (xfwm4 does that after reading its settings).
# KWin lists the work area among what it supports but never sets it.
wm_ready=false
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
        && { [ "$wm" = kwin ] || xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; } \
        && { wm_ready=true; break; }
    sleep 0.1
done
$wm_ready || { echo "$0: $wm did not start: $(tail -3 "$runtime/$wm.log")" >&2; exit 1; }

# Sound: a null sink whose monitor tests can record.
pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no \
    --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
    >"$runtime/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink nullsink >/dev/null 2>&1

# Speech: the client library spawns speech-dispatcher on first use; start it
# now so that its start-up does not fall into a test's time.
speech-dispatcher --spawn --timeout 0 >/dev/null 2>&1 || true

"$@"
