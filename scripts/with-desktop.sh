#!/usr/bin/env bash
# Runs a command inside a private desktop session: Xvfb with the openbox
# window manager, a PulseAudio server with a null sink, and speech-dispatcher
# (espeak-ng), each with its state under a fresh XDG_RUNTIME_DIR. Everything
# started here is stopped again when the command ends.
set -uo pipefail

runtime=$(mktemp -d /tmp/rolvex-session.XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
export HOME=$runtime/home
mkdir -p "$HOME"
pids=()

cleanup() {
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
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$runtime/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$runtime/openbox.log" 2>&1 &
pids+=($!)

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
