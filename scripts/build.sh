#!/usr/bin/env bash
# Installs what is missing and builds: the game, the stand-in server, the media and the manual pages for a
# player; with --tests, the tests and developer tools as well; with --sanitize, also the sanitizer variant
# of all that, which shares the baked media of the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
. scripts/common.sh

usage() {
    cat <<'EOF_USAGE'
Usage: scripts/build.sh [--tests | --sanitize]
Installs what is missing and builds Orvalt Quenzy into build/: the game, the stand-in server, their
pictures and sounds, and their manual pages and changelog. --tests adds the tests and the developer
tools; --sanitize adds, on top of those, a build under the address and undefined-behaviour sanitizers in
build/sanitize/.
EOF_USAGE
}

tests=false sanitize=false
case ${1-} in
    '') ;;
    --tests) tests=true ;;
    --sanitize) tests=true sanitize=true ;;
    -h | --help) usage; exit 0 ;;
    *) usage_error "unknown argument '$1'" ;;
esac
(($# <= 1)) || usage_error "give at most one argument"

if $tests; then scripts/install.sh --tests; else scripts/install.sh; fi
if is_root_in_users_checkout; then
    as_owner scripts/build.sh "$@"
    exit
fi

# configure <preset> <folder>: once, and again when the tests are asked of a build made without them, or
# when help2man has come since (scripts/package.sh installs it), so that the manual pages are made.
configure() {
    local preset=$1 folder=$2
    if [[ ! -f $folder/build.ninja ]]; then
        phase "Setting up the build" cmake --preset "$preset" -DQUENZY_TESTS="$($tests && echo ON || echo OFF)"
    elif $tests && ! grep -q '^QUENZY_TESTS:BOOL=ON$' "$folder/CMakeCache.txt"; then
        phase "Setting up the build" cmake --preset "$preset" -DQUENZY_TESTS=ON
    elif grep -q '^HELP2MAN:FILEPATH=.*NOTFOUND$' "$folder/CMakeCache.txt" && command -v help2man >/dev/null; then
        phase "Setting up the build" cmake --preset "$preset"
    fi
}

configure release build
if $tests; then
    cmake --build --preset release
else
    phase "Building the game and baking its pictures and sounds" \
        cmake --build --preset release --target quenzy quenzy-server media packaged-docs
fi
if $sanitize; then
    configure sanitize build/sanitize
    cmake --build --preset sanitize
fi
