#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each on its seed corpus: a fixed
# number of inputs from a fixed seed (FUZZ_RUNS, default 30000; the targets
# that write files take a hundredth of it, the class names, which write files
# for the names they take, a tenth, the round's model a thousandth),
# so that the test command is repeatable; FUZZ_SECONDS instead runs each that
# long, for longer searches. A finding stops the script non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${FUZZ_RUNS:-30000}
budget() {
    if [ -n "${FUZZ_SECONDS:-}" ]; then
        echo -max_total_time="$FUZZ_SECONDS"
    else
        case $1 in
        round_files) echo -runs=$((runs / 100 + 1)) -seed=1 ;;
        class_names) echo -runs=$((runs / 10 + 1)) -seed=1 ;;
        round) echo -runs=$((runs / 1000 + 1)) -seed=1 ;;
        *) echo -runs="$runs" -seed=1 ;;
        esac
    fi
}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DROLVEX_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
targets=(profile numbers names tidy scramble round_files history class_names roster number_format round)
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

for target in "${targets[@]}"; do
    work=$(mktemp -d)
    max_len=4096
    if [ "$target" = roster ]; then
        # The class lists that LibreOffice, openpyxl and gnumeric saved for
        # the tests, a few kilobytes each, the crafted seeds of
        # fuzz/roster_seeds.py and files crafted past the reader's limits.
        cp tests/data/roster/class* fuzz/corpus/roster/* "$work/"
        max_len=16384
    else
        cp fuzz/corpus/$target/* "$work/"
    fi
    # shellcheck disable=SC2046 # the budget is two words or one
    build-fuzz/fuzz/fuzz_$target $(budget "$target") -max_len=$max_len "$work" 2>"$work.log" \
        || { cat "$work.log"; exit 1; }
    echo "fuzz_$target: $(grep -E '^#[0-9]+.*DONE' "$work.log" | tail -1)"
    rm -rf "$work" "$work.log"
done
