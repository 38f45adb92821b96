#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each on its seed corpus: a fixed
# number of inputs from a fixed seed (FUZZ_RUNS, default 30000), so that the
# test command is repeatable; FUZZ_SECONDS instead runs each that long, for
# longer searches. A finding stops the script non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${FUZZ_SECONDS:-}" ]; then
    budget=(-max_total_time="$FUZZ_SECONDS")
else
    budget=(-runs="${FUZZ_RUNS:-30000}" -seed=1)
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DROLVEX_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target fuzz_profile fuzz_numbers fuzz_names fuzz_tidy fuzz_scramble

for target in profile numbers names tidy scramble; do
    work=$(mktemp -d)
    cp fuzz/corpus/$target/* "$work/"
    build-fuzz/fuzz/fuzz_$target "${budget[@]}" -max_len=4096 "$work" 2>"$work.log" \
        || { cat "$work.log"; exit 1; }
    echo "fuzz_$target: $(grep -E '^#[0-9]+.*DONE' "$work.log" | tail -1)"
    rm -rf "$work" "$work.log"
done
