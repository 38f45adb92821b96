#!/usr/bin/env bash
# Takes the README's pictures of the window calling a name (framed, and
# transparent over a teacher's notes), of the dialogs (the import dialog over
# a class list LibreOffice saved), of the 班级 submenu and of a
# pick of four from the real program:
#   scripts/with-desktop.sh scripts/dialog-screenshots.sh build-release/src/rolvex
# The program runs beside the sample list, with three more classes and a call
# history of a few weeks; the dialogs are opened through the right-click menu
# and the options dialog's font button, and another class is chosen in the
# submenu, as a user does.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath "$(dirname "$0")/../docs/screenshots")
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp "$program" "$work/rolvex"
cp "$(dirname "$0")/../data/sample-data.bak" "$work/data.bak"
# A class list kept in a spreadsheet, for the import dialog.
cp "$(dirname "$0")/../tests/data/roster/class.xlsx" "$work/class-list.xlsx"
cd "$work"
mkdir classes
for class in 三年级二班 三年级三班 四年级一班; do cp data.bak "classes/$class.txt"; done

# Sixty calls over the last four weeks, some names more often than others;
# the last name of the list never called.
mapfile -t names < <(tr -d '\r' < data.bak | head -9)
for i in $(seq 59 -1 0); do
    when=$(date -d "$((i * 11)) hours ago" '+%Y-%m-%d %H:%M:%S')
    printf '%s\t%s\n' "$when" "${names[$(((i * i + i / 4) % 9))]}"
done > history.txt

shoot() { sleep 1; import -window "$1" -frame "$out/$2"; }
# Starts the program of a folder and finds its window; stops it, until its
# window is gone, so that the next search finds the next.
start_program() {
    "$1/rolvex" >/dev/null 2>&1 &
    pid=$!
    main=$(timeout 20 xdotool search --sync --name '^Rolvex- V1\.7( - .*)?$' | head -1)
    sleep 1
}
stop_program() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    sleep 1
}

# The window alone, in a folder of its own: the list's first name called by a
# click, in the window's first size; then borderless and transparent over
# the notes of a lesson.
mkdir window
cp rolvex data.bak window/
printf '[set]\r\nshunxu=1\r\nformleft=40\r\nformtop=40\r\n' > window/set.ini
start_program window
xdotool mousemove --window "$main" 236 74 click 1
shoot "$main" main-window.png
stop_program
for i in $(seq 30); do
    echo "$i. The teacher's notes for today's lesson, line $i of the plan: read, discuss, write."
done > notes.txt
xterm -T 'Lesson notes' -geometry 90x31+0+0 -e sh -c 'cat notes.txt; exec sleep 600' &
notes=$!
notes_window=$(timeout 10 xdotool search --sync --name '^Lesson notes$' | head -1)
printf '[set]\r\nshunxu=1\r\nformleft=150\r\nformtop=150\r\nBorderStyleNone=1\r\nFormTransparent=1\r\n' > window/set.ini
start_program window
xdotool mousemove --window "$main" 236 74 click 1
sleep 1
# From the screen: the notes' own window would give the name's pixels in its
# colours. Their frame starts at 0,0 and is as wide on every side but the top.
eval "$(xwininfo -id "$notes_window" | sed -n 's/^ *Absolute upper-left \([XY]\): *\(-\?[0-9]*\)$/\1=\2/p;s/^ *\(Width\|Height\): *\([0-9]*\)$/\1=\2/p')"
import -window root -crop "$((Width + 2 * X))x$((Height + Y + X))+0+0" +repage "$out/transparent.png"
kill "$notes"
stop_program

start_program .

# Opens the menu item that many Down presses select; waits for its window.
open_from_menu() {
    xdotool mousemove --window "$main" 200 70 click 3
    sleep 0.7
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
    # xdotool's search fails when a window (the closing menu) goes while it
    # looks: then it looks again.
    for _ in 1 2 3; do
        found=$(timeout 10 xdotool search --sync --name "^$2\$" 2>/dev/null | head -1) && [ -n "$found" ] && break
        sleep 0.3
    done
    echo "$found"
}

pick=$(open_from_menu 2 '抽取多人')
xdotool windowactivate --sync "$pick" key ctrl+a type 4
xdotool key Return
shoot "$main" pick.png

editor=$(open_from_menu 5 '名单设置')
shoot "$editor" name-list.png
# 导入… at the editor's lower left; the class list typed into the file
# dialog, which opens in the program's folder.
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove --window "$editor" 70 $((HEIGHT - 26)) click 1
chooser=$(timeout 10 xdotool search --sync --name '^选择要导入的表格$' | head -1)
xdotool windowactivate --sync "$chooser" type class-list.xlsx
xdotool key Return
sleep 1
importer=$(timeout 10 xdotool search --sync --name '^导入名单$' | head -1)
shoot "$importer" import.png
xdotool windowactivate --sync "$importer" key Escape
sleep 0.5
xdotool windowactivate --sync "$editor" key alt+F4
sleep 1

# Two pupils away, ticked by their boxes (the first and the eighth name).
absences=$(open_from_menu 7 '今日缺席')
xdotool mousemove --window "$absences" 22 46 click 1
xdotool mousemove --window "$absences" 22 158 click 1
xdotool mousemove --window "$absences" 150 10
shoot "$absences" absences.png
xdotool key Escape Escape
sleep 1

history=$(open_from_menu 8 '点名记录')
shoot "$history" history.png
xdotool windowactivate --sync "$history" key alt+F4
sleep 1

options=$(open_from_menu 9 '其它设置')
sleep 6 # the voices are listed in the background before the box shows one
shoot "$options" options.png
eval "$(xdotool getwindowgeometry --shell "$options")"
xdotool mousemove --window "$options" $((WIDTH - 150)) $((HEIGHT - 22)) click 1 # 字体设置...
font=$(timeout 10 xdotool search --sync --name '^字体设置$' | head -1)
shoot "$font" font.png
xdotool key Escape
sleep 0.5
xdotool windowactivate --sync "$options" key Escape
sleep 1

# Opens the 班级 submenu, the item that many Down presses select: the sixth
# while 撤销点名 before it is enabled (after the pick), the fifth once the
# class changed and there is no call to take back (keys pass over a
# disabled item). In the submenu, 三年级三班 is the third.
open_class_menu() {
    xdotool mousemove --window "$main" 200 70 click 3
    sleep 0.7
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Right
    sleep 0.7
}
open_class_menu 6
xdotool key Down Down Return
sleep 1
open_class_menu 5
# The window with both menus, which open at the click.
eval "$(xwininfo -id "$main" | sed -n 's/^ *Absolute upper-left \([XY]\): *\(-\?[0-9]*\)$/\1=\2/p')"
import -window root -crop "620x320+$X+$((Y > 30 ? Y - 30 : 0))" +repage "$out/classes-menu.png"
xdotool key Escape Escape
sleep 0.5

# The English interface: the same program with language=en in set.ini,
# its menu open over the window, the options dialog and the list editor.
# Nothing has been called in this run: 撤销点名 is disabled and the keys
# pass over it.
stop_program
printf 'language=en\r\n' >> set.ini
start_program .
xdotool mousemove --window "$main" 200 70 click 3
sleep 0.7
eval "$(xwininfo -id "$main" | sed -n 's/^ *Absolute upper-left \([XY]\): *\(-\?[0-9]*\)$/\1=\2/p')"
import -window root -crop "620x420+$X+$((Y > 30 ? Y - 30 : 0))" +repage "$out/menu-en.png"
xdotool key Escape
sleep 0.5
options=$(open_from_menu 8 'Options')
sleep 6
shoot "$options" options-en.png
xdotool windowactivate --sync "$options" key Escape
sleep 1
editor=$(open_from_menu 4 'Name list.*')
shoot "$editor" name-list-en.png
xdotool windowactivate --sync "$editor" key alt+F4
sleep 0.5
