#!/usr/bin/env bash
# Installs a Debian package of Rolvex into a freshly bootstrapped Debian 12
# (minbase) and checks that it installs with its dependencies, finds all its
# libraries, puts its desktop files in place and runs. Needs root and the
# network; takes a few minutes.   scripts/deb-fresh-install.sh rolvex_1.7_amd64.deb
set -euo pipefail
deb=$(realpath "$1")
root=$(mktemp -d /var/tmp/rolvex-deb12.XXXXXX)
cleanup() { umount "$root/proc" 2>/dev/null || true; rm -rf "$root"; }
trap cleanup EXIT

command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
cp "$deb" "$root/tmp/rolvex.deb"
mount --bind /proc "$root/proc"
chroot "$root" apt-get update -qq
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/rolvex.deb >/dev/null
chroot "$root" dpkg -s rolvex | grep -E '^(Status|Version)'
if chroot "$root" ldd /usr/bin/rolvex | grep 'not found'; then exit 1; fi
chroot "$root" ls /usr/share/applications/org.rolvex.Rolvex.desktop \
    /usr/share/metainfo/org.rolvex.Rolvex.metainfo.xml /usr/share/icons/hicolor/scalable/apps/org.rolvex.Rolvex.svg
# It runs until stopped (timeout's 124), on the offscreen platform.
rc=0
chroot "$root" env QT_QPA_PLATFORM=offscreen timeout 5 rolvex >/dev/null 2>&1 || rc=$?
[ "$rc" = 124 ] || { echo "rolvex ended with $rc"; exit 1; }
echo "installed and ran on a fresh Debian 12"
