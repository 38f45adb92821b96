#!/usr/bin/env bash
# Installs the build into a staging directory and checks that the program,
# its desktop entry, icons, metadata, manual page, copyright and notices land
# in their standard places and pass Debian's validators; then builds the
# Debian package, checks that its dependencies resolve on this Debian release,
# that it carries the project's version everywhere and that lintian finds
# nothing to warn about.
set -euo pipefail
build=$1
version=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
for f in usr/bin/rolvex \
         usr/share/applications/org.rolvex.Rolvex.desktop \
         usr/share/metainfo/org.rolvex.Rolvex.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.rolvex.Rolvex.svg \
         usr/share/icons/hicolor/48x48/apps/org.rolvex.Rolvex.png \
         usr/share/icons/hicolor/256x256/apps/org.rolvex.Rolvex.png \
         usr/share/man/man1/rolvex.1.gz \
         usr/share/doc/rolvex/copyright \
         usr/share/doc/rolvex/THIRD-PARTY.md; do
    [ -e "$stage/$f" ] || fail "missing after install: $f"
done
desktop-file-validate "$stage/usr/share/applications/org.rolvex.Rolvex.desktop"
metainfo=$stage/usr/share/metainfo/org.rolvex.Rolvex.metainfo.xml
appstreamcli validate --no-net "$metainfo"
grep -q "<release version=\"$version\" " "$metainfo" || fail "the metadata lacks release $version"

# The manual page renders without a warning from groff and names its files.
page=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$stage/usr/share/man/man1/rolvex.1.gz" 2>"$stage/man-warnings")
[ ! -s "$stage/man-warnings" ] || fail "man: $(cat "$stage/man-warnings")"
for want in "Rolvex $version" data.bak set.ini F4 QT_QPA_PLATFORM; do
    grep -q "$want" <<<"$page" || fail "the manual page lacks $want"
done
head -12 <<<"$page" # not a pipe: head stopping early would fail it under pipefail

# A package whose maintainer nobody configured is refused, with the reason.
if (cd "$build" && cpack -G DEB -B "$stage/refused" -D CPACK_DEBIAN_PACKAGE_MAINTAINER= >"$stage/refused.log" 2>&1); then
    fail "cpack made a package without a maintainer"
fi
grep -q "ROLVEX_PACKAGE_MAINTAINER" "$stage/refused.log" || fail "cpack's refusal does not say what to set: $(cat "$stage/refused.log")"

# This test package's maintainer, at a domain reserved for examples.
maintainer="Rolvex package check <package-check@example.org>"
(cd "$build" && cpack -G DEB -B "$stage/deb" -D "CPACK_DEBIAN_PACKAGE_MAINTAINER=$maintainer" >/dev/null)
deb=$(ls "$stage"/deb/rolvex_*.deb)
[ "$(basename "$deb")" = "rolvex_${version}_amd64.deb" ] || fail "package named $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in speech-dispatcher fonts-wqy-microhei libqt6widgets6 qt6-translations-l10n libzip4; do
    grep -q "$need" <<<"$depends" || fail "package does not depend on $need"
done
# Every dependency must be installable from this machine's Debian release.
apt-get install --simulate -qq "$deb" >/dev/null

dpkg-deb -c "$deb" | grep -E "usr/share/(doc|man)/" | awk '{print $NF}'
dpkg-deb -x "$deb" "$stage/unpacked"
changelog=$stage/unpacked/usr/share/doc/rolvex/changelog.gz
[ -f "$changelog" ] || fail "the package has no changelog"
zcat "$changelog" >"$stage/changelog"
[ "$(dpkg-parsechangelog -l "$stage/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's newest entry is not $version"
file "$stage/unpacked/usr/bin/rolvex" | grep -q ", stripped" || fail "the program is not stripped"

# Errors and warnings fail; pedantic and informational tags are only shown.
lintian --fail-on error,warning --display-info "$deb"
echo "package check passed"
