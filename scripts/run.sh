#!/usr/bin/env bash
# Installs what is missing, builds Rolvex and starts it. A small sample name
# list of made-up names is placed beside the program when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release

program_dir=build-release/src
[ -e "$program_dir/data.bak" ] || cp data/sample-data.bak "$program_dir/data.bak"
exec "$program_dir/rolvex" "$@"
