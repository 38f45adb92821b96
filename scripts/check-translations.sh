#!/usr/bin/env bash
# Fails when a translation in translations/ is not finished: a text of the
# sources with no translation yet (unfinished), or a translation of a text
# the sources no longer have (obsolete or vanished). lupdate reads the
# sources afresh into a copy of each .ts file, so a text added to the
# sources and never brought into the .ts counts as unfinished too.
# `cmake --build <dir> --target update_translations` brings them up to date.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in translations/*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none src -ts "$copy" 2>"$work/warnings" || { cat "$work/warnings" >&2; exit 1; }
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    stale=$(grep -cE 'type="(obsolete|vanished)"' "$copy" || true)
    if [ "$unfinished" -ne 0 ] || [ "$stale" -ne 0 ]; then
        echo "$ts: $unfinished unfinished, $stale obsolete (run the update_translations target, then translate):" >&2
        grep -B3 -E 'type="(unfinished|obsolete|vanished)"' "$copy" | grep '<source>' | sed 's/^ */  /' >&2
        status=1
    fi
    if ! cmp -s "$ts" "$copy" && [ "$status" -eq 0 ]; then
        echo "$ts is not as lupdate writes it (run the update_translations target):" >&2
        diff "$ts" "$copy" >&2 || true
        status=1
    fi
done
exit "$status"
