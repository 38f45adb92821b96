#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Usage: scripts/install-deps.sh [run|test|windows|producers]   (default: test)
# windows: what cross-building for Windows and testing under Wine need.
# producers: the spreadsheet programs that made the import's test files
# (tests/data/roster/README.md) and that the import benchmark compares with;
# the tests read the files committed, so CI needs none of them.
set -euo pipefail

build=(cmake ninja-build g++ pkgconf qt6-base-dev qt6-tools-dev qt6-l10n-tools
       libxcb1-dev libxcb-keysyms1-dev libxcb-xtest0-dev libxcb-shape0-dev libxcb-xinerama0-dev x11proto-dev
       libspeechd-dev libcanberra-dev libzip-dev libicu-dev libdtl-dev)
run=(speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
     fonts-wqy-microhei sound-theme-freedesktop libcanberra-pulse qt6-translations-l10n)
test=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
      xvfb xserver-xephyr xauth openbox xfwm4 xfconf dbus metacity xdotool x11-utils xterm
      kwin-x11 kwin-style-breeze libreoffice-impress libreoffice-gtk3
      at-spi2-core libatspi2.0-dev orca
      pulseaudio pulseaudio-utils sox
      desktop-file-utils appstream dpkg-dev file lintian man-db
      kwin-wayland xwayland xdg-desktop-portal xdg-desktop-portal-kde qtwayland5
      plasma-wayland-protocols libwayland-dev)
windows=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build dpkg-dev libdtl-dev
         qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n xz-utils libgtest-dev
         wine wine64 xvfb xauth openbox xdotool x11-utils x11-apps
         pulseaudio pulseaudio-utils speech-dispatcher locales)
producers=(libreoffice-calc-nogui gnumeric python3-openpyxl)

case "${1:-test}" in
    run) want=("${build[@]}" "${run[@]}") ;;
    test) want=("${build[@]}" "${run[@]}" "${test[@]}") ;;
    windows) want=("${windows[@]}") ;;
    producers) want=("${producers[@]}") ;;
    *) echo "usage: $0 [run|test|windows|producers]" >&2; exit 2 ;;
esac

missing=()
for pkg in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
