#!/usr/bin/env bash
# Unpacks the packages that scripts/package.sh made into a scratch root, as dpkg would install them, and
# checks what a packager and an administrator look for there: the programs in /usr/games answering
# --version, their manual pages, each package's copyright file, the shared fonts, the debugging symbols
# and the server's systemd unit.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"
answer_help "Usage: scripts/check-package.sh [packages folder, by default build/packages]
Unpacks the Debian packages into a scratch root and checks the programs, their manual pages, the
copyright files, the fonts, the debugging symbols and the server's systemd unit." 1 "$@"
packages=$(cd "${1:-$here/build/packages}" 2>/dev/null && pwd) || usage_error "no packages folder ${1:-$here/build/packages}"

fail() {
    echo "$PROGRAM: $*" >&2
    exit 1
}

version=$(sed -n '1s/^quenzy (\([^)]*\)).*/\1/p' "$here/packaging/changelog")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for package in quenzy quenzy-server quenzy-data; do
    deb=$(compgen -G "$packages/${package}_${version}_*.deb") || fail "no package $package $version in $packages"
    dpkg-deb -x "$deb" "$root"
done
for package in quenzy quenzy-server; do
    ddeb=$(compgen -G "$packages/${package}-dbgsym_${version}_*.ddeb") || fail "no debugging symbols for $package"
    dpkg-deb -x "$ddeb" "$root"
done

for program in quenzy quenzy-server; do
    [[ $("$root/usr/games/$program" --version) == "$program $version" ]] || fail "$program --version is not '$program $version'"
    page=$root/usr/share/man/man6/$program.6.gz
    [[ -f $page ]] || fail "no manual page for $program"
    # The page is the program's own help, with its version.
    man -l "$page" 2>/dev/null | grep -q -- '--data-dir' || fail "the manual page of $program lacks its flags"
    zcat "$page" | grep -q "^\.TH .*\"Orvalt Quenzy $version\"" || fail "the manual page of $program lacks the version"
    # The debugging symbols are found by the program's build id, as a debugger looks for them.
    id=$(readelf -n "$root/usr/games/$program" | sed -n 's/.*Build ID: \(..\)\(.*\)/\1\/\2/p')
    [[ -s $root/usr/lib/debug/.build-id/$id.debug ]] || fail "no debugging symbols for $program (build id $id)"
done

fonts=$root/usr/share/quenzy/resources/fonts
for package in quenzy quenzy-server quenzy-data; do
    copyright=$root/usr/share/doc/$package/copyright
    head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
        fail "$package has no machine-readable copyright file"
    [[ -f $root/usr/share/doc/$package/changelog.gz ]] || fail "$package has no changelog"
done
dpkg-deb --field "$(compgen -G "$packages/quenzy-data_${version}_*.deb")" Depends | grep -qw fonts-liberation2 ||
    fail "quenzy-data does not depend on the fonts that it links to"
for font in "$fonts"/*.ttf; do
    if [[ -L $font ]]; then
        [[ $(readlink "$font") == ../../../fonts/truetype/liberation2/* ]] || fail "$font links elsewhere than to fonts-liberation2"
        [[ -f /usr/share/fonts/truetype/liberation2/$(basename "$font") ]] || fail "fonts-liberation2 has no $(basename "$font")"
    else
        grep -q "^Files: usr/share/quenzy/resources/fonts/$(basename "$font")$" "$root/usr/share/doc/quenzy-data/copyright" ||
            fail "the copyright file does not cover $(basename "$font")"
    fi
done

unit=$root/lib/systemd/system/quenzy-server.service
[[ -f $unit ]] || fail "quenzy-server has no systemd unit"
grep -q '^ExecStart=/usr/games/quenzy-server ' "$unit" || fail "the unit does not start /usr/games/quenzy-server"
grep -q '^ExecStart=.*CREDENTIAL' "$unit" && fail "the unit puts the credential on the command line"
grep -Eq '^(DynamicUser=yes|User=)' "$unit" || fail "the unit runs the server as root"
grep -q '^StateDirectory=quenzy-server$' "$unit" || fail "the unit has no state folder"
# The units that it names (the targets) are the system's own, as on a machine that it is installed on.
cp -rn /lib/systemd/system/. "$root/lib/systemd/system/"
systemd-analyze verify --man=no --root="$root" quenzy-server.service || fail "systemd-analyze does not accept the unit"

echo "The packages hold the programs, their manual pages, the copyright files, the debugging symbols and the unit."
