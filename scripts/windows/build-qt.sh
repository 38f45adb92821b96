#!/usr/bin/env bash
# Cross-builds Qt 6.4.2 qtbase (Core, Gui, Widgets; static) for x86_64
# MinGW-w64 from Debian's source package and installs it under a fixed prefix
# outside the repository, with the Qt source it was built from (in src/, for
# the program's source archive). Does nothing when both are already there.
set -euo pipefail

prefix=${ROLVEX_QT_MINGW_PREFIX:-/opt/rolvex/qt6.4.2-mingw64-static}
built() { [ -x "$prefix/bin/qt-cmake" ]; }
source_kept() { compgen -G "$prefix/src/qt6-base_*.orig.tar.xz" >/dev/null; }
built && source_kept && { echo "Qt for MinGW found in $prefix"; exit 0; }

here=$(cd "$(dirname "$0")" && pwd)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build dpkg-dev \
    qt6-base-dev qt6-base-dev-tools xz-utils

work=${ROLVEX_QT_MINGW_WORK:-/var/tmp/rolvex-qt-mingw-build}
mkdir -p "$work"
cd "$work"
[ -n "$(ls qt6-base_*.orig.tar.xz 2>/dev/null)" ] || "$here/deb-source.sh" qt6-base
$sudo install -D -m 644 -t "$prefix/src" qt6-base_*.orig.tar.xz
built && { echo "Qt source kept in $prefix/src"; exit 0; }
[ -d qtbase-src ] || { mkdir qtbase-src && tar -xf qt6-base_*.orig.tar.xz -C qtbase-src --strip-components=1; }

# Qt's own toolchain file for applications loads this one: it is kept with
# the install, so that the install works whatever checkout built it.
$sudo install -D -m 644 "$here/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"

cmake -S qtbase-src -B qtbase-build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
    -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_png=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
cmake --build qtbase-build
cmake --install qtbase-build
echo "Qt for MinGW installed in $prefix"
