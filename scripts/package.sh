#!/usr/bin/env bash
# Makes a Debian package of the game from what `cmake --install` puts in place: build/packages/
# quenzy_<version>_amd64.deb, whose dependencies are the libraries that the programs load.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
. scripts/common.sh

case ${1-} in
    '') ;;
    -h | --help)
        cat <<'EOF_USAGE'
Usage: scripts/package.sh
Builds the game and makes its Debian package in build/packages/. Install it with
  sudo apt install ./build/packages/quenzy_<version>_amd64.deb
EOF_USAGE
        exit 0 ;;
    *) usage_error "unknown argument '$1'" ;;
esac

scripts/install.sh --packaging
scripts/build.sh
if is_root_in_users_checkout; then
    as_owner scripts/package.sh
    exit
fi
(cd build && cpack -G DEB)
ls build/packages/*.deb
