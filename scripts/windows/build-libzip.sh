#!/usr/bin/env bash
# Cross-builds libzip 1.7.3 and the zlib it inflates with (static, for x86_64
# MinGW-w64) from Debian's source packages and installs them under a fixed
# prefix outside the repository, with the sources they were built from (in
# src/, for the program's source archive). The import of Excel and
# LibreOffice files reads through them; Qt's own zlib is private to Qt.
# Does nothing when both are already there. Needs the compilers that
# build-qt.sh installs.
set -euo pipefail

prefix=${ROLVEX_LIBZIP_MINGW_PREFIX:-/opt/rolvex/libzip1.7.3-mingw64-static}
built() { [ -f "$prefix/lib/libzip.a" ] && [ -f "$prefix/lib/libz.a" ]; }
source_kept() {
    compgen -G "$prefix/src/libzip_*.orig.tar.*" >/dev/null && compgen -G "$prefix/src/zlib_*.orig.tar.*" >/dev/null
}
built && source_kept && { echo "libzip for MinGW found in $prefix"; exit 0; }

here=$(cd "$(dirname "$0")" && pwd)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
# zlib's source comes as a .tar.bz2.
command -v bzip2 >/dev/null ||
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends bzip2
toolchain=$here/mingw-w64-x86_64.cmake
cc=x86_64-w64-mingw32-gcc-posix

work=${ROLVEX_LIBZIP_MINGW_WORK:-/var/tmp/rolvex-libzip-mingw-build}
mkdir -p "$work"
cd "$work"
[ -n "$(ls libzip_*.orig.tar.* zlib_*.orig.tar.* 2>/dev/null | sed -n 2p)" ] || "$here/deb-source.sh" libzip zlib
$sudo install -D -m 644 -t "$prefix/src" libzip_*.orig.tar.* zlib_*.orig.tar.*
built && { echo "libzip and zlib source kept in $prefix/src"; exit 0; }

rm -rf zlib-src libzip-src zlib-build libzip-build
mkdir zlib-src libzip-src zlib-build
tar -xf zlib_*.orig.tar.* -C zlib-src --strip-components=1
tar -xf libzip_*.orig.tar.* -C libzip-src --strip-components=1

# zlib: its library sources compiled as they are (Debian's source leaves
# out the Windows makefiles, and its CMake build wants a DLL's resources).
for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
         uncompr zutil; do
    $cc -O2 -c "zlib-src/$c.c" -o "zlib-build/$c.o"
done
x86_64-w64-mingw32-ar rcs zlib-build/libz.a zlib-build/*.o
$sudo install -D -m 644 -t "$prefix/lib" zlib-build/libz.a
$sudo install -D -m 644 -t "$prefix/include" zlib-src/zlib.h zlib-src/zconf.h
$sudo install -D -m 644 zlib-src/LICENSE "$prefix/share/licenses/zlib.txt"

# libzip without the tools, tests, documentation, and the compressions and
# encryption that spreadsheets do not use.
cmake -S libzip-src -B libzip-build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF >/dev/null
cmake --build libzip-build
$sudo cmake --install libzip-build >/dev/null
$sudo install -D -m 644 libzip-src/LICENSE "$prefix/share/licenses/libzip.txt"
echo "libzip for MinGW installed in $prefix"
