#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it
# (.clang-format), naming the files.
set -euo pipefail
cd "$(dirname "$0")/.."

# One clang-format run over all files; it reports each difference as
# "file:line:column: error: ...".
report=$(git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror 2>&1 >/dev/null) && exit 0
echo "Not formatted as .clang-format asks:" >&2
grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
echo "Run scripts/format.sh to format them in place." >&2
exit 1
