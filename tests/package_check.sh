#!/usr/bin/env bash
# Installs the build into a staging directory and checks that the program,
# its desktop entry, icons and metadata land in their standard places and
# pass Debian's validators; then builds the Debian package and checks that
# its dependencies resolve on this Debian release.
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
for f in usr/bin/rolvex \
         usr/share/applications/org.rolvex.Rolvex.desktop \
         usr/share/metainfo/org.rolvex.Rolvex.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.rolvex.Rolvex.svg \
         usr/share/icons/hicolor/48x48/apps/org.rolvex.Rolvex.png \
         usr/share/icons/hicolor/256x256/apps/org.rolvex.Rolvex.png; do
    [ -e "$stage/$f" ] || { echo "missing after install: $f"; exit 1; }
done
desktop-file-validate "$stage/usr/share/applications/org.rolvex.Rolvex.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/org.rolvex.Rolvex.metainfo.xml"

(cd "$build" && cpack -G DEB -B "$stage/deb" >/dev/null)
deb=$(ls "$stage"/deb/rolvex_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in speech-dispatcher fonts-wqy-microhei libqt6widgets6; do
    grep -q "$need" <<<"$depends" || { echo "package does not depend on $need"; exit 1; }
done
# Every dependency must be installable from this machine's Debian release.
apt-get install --simulate -qq "$deb" >/dev/null
echo "package check passed"
