#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. With --sanitize, under the address and
# undefined-behaviour sanitizers. Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"
# shellcheck source=scripts/common.sh
. scripts/common.sh

case ${1-} in
    '') preset=release ;;
    --sanitize) preset=sanitize ;;
    -h | --help)
        cat <<'EOF_USAGE'
Usage: ./test.sh [--sanitize]
Installs what building and testing Orvalt Quenzy need, builds the game with its tests and tools, and runs
every test. --sanitize builds and runs them under the address and undefined-behaviour sanitizers as well.
Needs no display and no sound card.
EOF_USAGE
        exit 0 ;;
    *) usage_error "unknown argument '$1'" ;;
esac
(($# <= 1)) || usage_error "give at most one argument"

scripts/build.sh "${1---tests}"
if is_root_in_users_checkout; then
    as_owner ctest --preset "$preset" --parallel "$(nproc)"
    exit
fi
ctest --preset "$preset" --parallel "$(nproc)"
