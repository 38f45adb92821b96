#!/usr/bin/env bash
# Formats the tracked C++ files in place as .clang-format asks; given file
# names, only those.
set -euo pipefail

if [ $# -gt 0 ]; then
    clang-format -i "$@"
else
    cd "$(dirname "$0")/.."
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
fi
