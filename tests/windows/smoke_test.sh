#!/usr/bin/env bash
# Starts rolvex.exe under Wine the way a teacher starts it on Chinese Windows:
# the program alone in a folder with a name list in the ANSI code page (GBK)
# and a set.ini holding a GBK font name. Calls a name with the roll-call
# hotkey F4, closes the window, and checks what the folder holds afterwards.
# Needs the X display of scripts/with-desktop.sh.
set -euo pipefail
exe=$1

work=$(mktemp -d)
wine_pid=""
finish() {
    [ -n "$wine_pid" ] && kill "$wine_pid" 2>/dev/null
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export WINEPREFIX=$work/prefix WINEDEBUG=-all LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
wine wineboot --init >/dev/null 2>&1

mkdir "$work/app"
cp "$exe" "$work/app/rolvex.exe"
printf '张伟\r\n王芳\r\n李娜\r\n' | iconv -f UTF-8 -t GBK >"$work/app/data.bak"
printf '[set]\r\nlabelfontname=宋体\r\nshunxu=1\r\n' | iconv -f UTF-8 -t GBK >"$work/app/set.ini"
cp "$work/app/data.bak" "$work/data.bak.before"

(cd "$work/app" && exec wine rolvex.exe) >"$work/wine.log" 2>&1 &
wine_pid=$!

# Polled rather than waited for with --sync: Wine makes and drops helper
# windows while it starts, and a search that meets one that has just gone
# fails with an X error.
window=""
for _ in $(seq 600); do
    window=$(xdotool search --name '^Rolvex- V1\.7( - .*)?$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window appeared"
xdotool windowactivate --sync "$window" || fail "the window could not be activated"
# The window as first painted: the same picture twice in a row.
before=""
for _ in $(seq 100); do
    shot=$(xwd -silent -id "$window" | md5sum)
    [ "$shot" = "$before" ] && break
    before=$shot
    sleep 0.2
done

# The hotkey reaches the program while its window has the focus (Wine grabs
# no key system-wide); the name label then shows a name instead of "ready".
xdotool key F4
changed=""
for _ in $(seq 100); do
    sleep 0.1
    [ "$(xwd -silent -id "$window" | md5sum)" != "$before" ] && { changed=1; break; }
done
[ -n "$changed" ] || fail "F4 called no name"

xdotool windowactivate --sync "$window" key alt+F4
for _ in $(seq 100); do kill -0 "$wine_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$wine_pid" 2>/dev/null && fail "the program did not end"
wine_pid=""

ini=$(iconv -f GBK -t UTF-8 "$work/app/set.ini") || fail "set.ini is not in the ANSI code page"
grep -q '^labelfontname=宋体' <<<"$ini" || fail "the font name did not survive: $ini"
grep -q '^formwidth=' <<<"$ini" || fail "shutdown wrote no window size: $ini"
cmp -s "$work/app/data.bak" "$work/data.bak.before" || fail "data.bak changed"
[ "$(ls "$work/app")" = "$(printf 'data.bak\nrolvex.exe\nset.ini')" ] || fail "unexpected files: $(ls "$work/app")"
echo "rolvex.exe started, called a name on F4, closed and kept its files"
