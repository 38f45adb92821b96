#!/usr/bin/env bash
# Installs what is missing, checks that the C++ files are formatted as
# .clang-format asks and that every translation is finished (fast, before
# any build), builds Rolvex with its tests (AddressSanitizer,
# UndefinedBehaviorSanitizer, warnings as errors) and runs them all: unit and
# widget tests offscreen, desktop tests under Xvfb with openbox, PulseAudio
# and speech-dispatcher started for the run, and the desktop tests of focus,
# stacking, placement and shape again under xfwm4, metacity and KWin (the
# hotkeys through the desktop's shortcuts once in a Plasma Wayland session of
# their own, tests/plasma/plasma_session.sh). Before them, a short fuzzing run;
# after them the Windows build, tested under Wine (scripts/windows/test.sh;
# ROLVEX_SKIP_WINDOWS=1 leaves it out).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
scripts/check-format.sh
scripts/check-translations.sh
# build-test, as CMakePresets.json's "sanitize" describes it.
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize

# A short run of every fuzz target (clang, libFuzzer) on its seed corpus.
scripts/fuzz.sh

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scripts/with-desktop.sh ctest --test-dir build-test --output-on-failure --timeout 300 -LE wm "$@"
# Focus, stacking, placement and the window's shape are where window managers
# differ: those desktop tests once more under Xfce's, GNOME's and KDE's.
for wm in xfwm4 metacity kwin; do
    echo "Under $wm:"
    scripts/with-desktop.sh --wm "$wm" ctest --test-dir build-test --output-on-failure --timeout 300 -L wm "$@"
done

[ "${ROLVEX_SKIP_WINDOWS:-0}" = 1 ] || scripts/windows/test.sh
