#!/usr/bin/env bash
# Makes the Windows release archive and its source archive from the build and
# lists what they hold: the program, its README, the GPL and the LGPL, the
# third-party notices with the licence texts of the statically linked parts,
# and, in the source archive, this source tree and the Qt, libzip and zlib
# sources the program was built from. Both archives are named with the
# project's version.
set -euo pipefail
build=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G ZIP -B "$out" >/dev/null &&
    cpack --config CPackSourceConfig.cmake -B "$out" >/dev/null)

zip=$out/Rolvex-$version-windows-x86_64.zip
source=$out/Rolvex-$version-source.zip
[ -f "$zip" ] || fail "no $(basename "$zip"): $(ls "$out")"
[ -f "$source" ] || fail "no $(basename "$source"): $(ls "$out")"

listing=$(cmake -E tar tf "$zip")
echo "$listing"
top=Rolvex-$version-windows-x86_64
for f in rolvex.exe README.txt LICENSE.txt THIRD-PARTY.txt \
         licenses/LGPL-3.txt licenses/Qt.txt licenses/Qt-translations.txt licenses/GCC-runtime.txt \
         licenses/MinGW-w64.txt licenses/libzip.txt licenses/zlib.txt \
         licenses/Qt/src/3rdparty/zlib/LICENSE licenses/Qt/src/3rdparty/harfbuzz-ng/COPYING \
         licenses/Qt/src/3rdparty/pcre2/LICENCE licenses/Qt/src/3rdparty/freetype/docs/FTL.TXT; do
    grep -qx "$top/$f" <<<"$listing" || fail "the ZIP archive lacks $f"
done

cd "$out"
cmake -E tar xf "$zip" "$top/LICENSE.txt" "$top/licenses/LGPL-3.txt" "$top/THIRD-PARTY.txt" \
    "$top/licenses/Qt.txt" "$top/licenses/Qt-translations.txt" "$top/licenses/GCC-runtime.txt" \
    "$top/licenses/MinGW-w64.txt"
grep -q "GNU GENERAL PUBLIC LICENSE" "$top/LICENSE.txt" || fail "LICENSE.txt is not the GPL"
grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$top/licenses/LGPL-3.txt" || fail "LGPL-3.txt is not the LGPL"
grep -q "Rolvex-<version>-source.zip" "$top/THIRD-PARTY.txt" || fail "the notices do not say where the source is"
grep -q "LGPL-3" "$top/licenses/Qt.txt" || fail "licenses/Qt.txt names no LGPL"
grep -q "Qt Company GPL Exception" "$top/licenses/Qt-translations.txt" ||
    fail "licenses/Qt-translations.txt lacks the translations' licence"
grep -q "RUNTIME LIBRARY EXCEPTION" "$top/licenses/GCC-runtime.txt" || fail "GCC-runtime.txt lacks the exception"
grep -q "ZPL-2.1" "$top/licenses/MinGW-w64.txt" || fail "MinGW-w64.txt lacks the runtime's licence"

sources=$(cmake -E tar tf "$source")
echo "$(grep -c . <<<"$sources") files in $(basename "$source"), among them:"
for f in LICENSE THIRD-PARTY.md CMakeLists.txt src/main.cpp scripts/windows/build-qt.sh; do
    grep -qx "Rolvex-$version-source/$f" <<<"$sources" || fail "the source archive lacks $f"
    echo "  $f"
done
qt=$(grep -x "Rolvex-$version-source/qt/qt6-base_.*\.orig\.tar\.xz" <<<"$sources") ||
    fail "the source archive lacks the Qt source"
echo "  ${qt#*/}"
for lib in libzip zlib; do
    found=$(grep -x "Rolvex-$version-source/libzip/${lib}_.*\.orig\.tar\..*" <<<"$sources") ||
        fail "the source archive lacks the $lib source"
    echo "  ${found#*/}"
done
if grep -q -e "/build[^/]*/" -e "/\.git/" <<<"$sources"; then
    fail "the source archive holds build or git files"
fi
echo "windows package check passed"
