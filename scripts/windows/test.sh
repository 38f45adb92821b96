#!/usr/bin/env bash
# Cross-builds rolvex.exe and its tests for 64-bit Windows (static Qt from
# build-qt.sh, MinGW-w64), runs them under Wine inside the private desktop of
# scripts/with-desktop.sh, and makes the release archive and its source archive
# (build-windows/*.zip).
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/install-deps.sh windows
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
# Wine takes the ANSI code page from the locale: the tests run in Chinese
# (GBK, code page 936), as on the Windows the program is made for.
if ! locale -a | grep -qx 'zh_CN.utf8'; then
    $sudo sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
    $sudo locale-gen >/dev/null
fi
scripts/windows/build-qt.sh
scripts/windows/build-libzip.sh
prefix=${ROLVEX_QT_MINGW_PREFIX:-/opt/rolvex/qt6.4.2-mingw64-static}
libzip=${ROLVEX_LIBZIP_MINGW_PREFIX:-/opt/rolvex/libzip1.7.3-mingw64-static}

# build-windows, as CMakePresets.json's "windows" describes it, with Qt's
# toolchain file and libzip from wherever they are.
cmake --preset windows -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DROLVEX_LIBZIP_MINGW_PREFIX="$libzip" >/dev/null
cmake --build --preset windows

export WINEDEBUG=-all
# A fresh Wine prefix in the session's private home for each run.
scripts/with-desktop.sh bash -c 'wine wineboot --init >/dev/null 2>&1 && "$@"' wine-session \
    ctest --test-dir build-windows --output-on-failure --timeout 600
# The release archive and, beside it, its corresponding source.
(cd build-windows && cpack -G ZIP >/dev/null &&
    cpack --config CPackSourceConfig.cmake >/dev/null && ls -1 ./*.zip)
