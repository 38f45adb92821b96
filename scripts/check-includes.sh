#!/usr/bin/env bash
# Fails when a file under src/ includes a project header from a layer at or
# above its own, naming both. Layers, bottom to top:
#   0  platform/ (system services), core/ (the program's own basics)
#   1  about/, rollcall/, countdown/, speech/, hotkeys/, history/
#   2  classes/ (the class session loads the roll call and keeps the history)
#   3  dialogs/
#   4  app/
#   5  main.cpp, which may include anything
# A file may include headers of its own folder and of lower layers only; two
# folders of one layer stay independent of each other. tests/, bench/ and
# fuzz/ may include anything.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=([platform]=0 [core]=0
                [about]=1 [rollcall]=1 [countdown]=1 [speech]=1 [hotkeys]=1 [history]=1
                [classes]=2 [dialogs]=3 [app]=4)

status=0
while IFS=: read -r file line header; do
    from=${file#src/}
    from=${from%%/*}
    to=${header%%/*}
    # main.cpp and includes from one's own folder are always fine.
    if [ "$from" = main.cpp ] || [ "$header" = "$to" ] || [ "$from" = "$to" ]; then continue; fi
    from_rank=${rank[$from]:-unknown}
    to_rank=${rank[$to]:-unknown}
    if [ "$from_rank" = unknown ] || [ "$to_rank" = unknown ]; then
        echo "$file:$line: includes \"$header\": folder $from/ or $to/ has no layer in $0"
        status=1
    elif [ "$to_rank" -ge "$from_rank" ]; then
        if [ "$to_rank" -eq "$from_rank" ]; then why="on the same layer as"; else why="on a higher layer than"; fi
        echo "$file:$line: includes \"$header\", but $to/ (layer $to_rank) is $why $from/ (layer $from_rank)"
        status=1
    fi
done < <(grep -rnoE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*"[^"]+"' src |
         sed -E 's/^([^:]+):([0-9]+):.*"([^"]+)"$/\1:\2:\3/')

[ $status -eq 0 ] || echo "Includes must point down the layers (see the top of $0)." >&2
exit $status
