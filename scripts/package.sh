#!/usr/bin/env bash
# Makes the Debian packages of the game from what `cmake --install` puts in place, in build/packages/:
# quenzy (the game), quenzy-server (the stand-in server and its systemd unit), quenzy-data (what both
# read) and the -dbgsym packages of the first two. With --check, lints them as the distribution does and
# fails on any error or warning.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
. scripts/common.sh

check=false
case ${1-} in
    '') ;;
    --check) check=true ;;
    -h | --help)
        cat <<'EOF_USAGE'
Usage: scripts/package.sh [--check]
Builds the game and makes its Debian packages in build/packages/. Install the game with
  sudo apt install ./build/packages/quenzy_<version>_amd64.deb ./build/packages/quenzy-data_<version>_all.deb
--check also lints the packages with lintian and fails on any error or warning.
EOF_USAGE
        exit 0 ;;
    *) usage_error "unknown argument '$1'" ;;
esac
(($# <= 1)) || usage_error "give at most one argument"

scripts/install.sh --packaging
scripts/build.sh
if is_root_in_users_checkout; then
    as_owner scripts/package.sh "$@"
    exit
fi
# CPack lists the debugging symbols in their package's checksums by the paths of its own staging folder,
# and gives that package no documentation: the checksums are made again, and its documentation folder
# becomes a link to that of the package whose symbols it holds, on which it depends, as the
# distribution's own -dbgsym packages do.
repack_symbols() {
    local ddeb=$1 tree package
    tree=$(mktemp -d)
    dpkg-deb --raw-extract "$ddeb" "$tree"
    package=$(dpkg-deb --field "$ddeb" Package)
    mkdir -p "$tree/usr/share/doc"
    ln -s "${package%-dbgsym}" "$tree/usr/share/doc/$package"
    (cd "$tree" && find usr -type f -printf '%P\0' | sort -z | (cd usr && xargs -0 md5sum) |
        sed 's|  |  usr/|' >DEBIAN/md5sums)
    dpkg-deb --root-owner-group --build "$tree" "$ddeb" >/dev/null
    rm -rf "$tree"
}

rm -rf build/packages
(cd build && cpack -G DEB >cpack.log 2>&1) || { cat build/cpack.log >&2; exit 1; }
for ddeb in build/packages/*.ddeb; do
    repack_symbols "$ddeb"
done
ls build/packages/*.deb build/packages/*.ddeb
if $check; then
    # The debugging symbols are .ddeb files, which lintian reads as the .deb files they are.
    lintian --pedantic --fail-on error,warning \
        build/packages/*.deb build/packages/*.ddeb
    echo "lintian: no errors and no warnings."
fi
