#!/usr/bin/env bash
# Downloads the Debian source packages named (their .orig tarballs and
# Debian changes) into the current folder, adding a deb-src entry made from
# the machine's own Debian source first, so that no host name is written
# here. Used by build-qt.sh and build-libzip.sh.
set -euo pipefail
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
sources=/etc/apt/sources.list.d/debian.sources
srcfile=/etc/apt/sources.list.d/rolvex-deb-src.sources
if [ ! -e "$srcfile" ]; then
    awk 'BEGIN{RS=""; ORS="\n\n"} NR==1 {sub(/Types: deb/, "Types: deb-src"); print}' "$sources" \
        | $sudo tee "$srcfile" >/dev/null
    $sudo apt-get update -qq
fi
apt-get source --download-only "$@"
