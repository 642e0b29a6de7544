#!/usr/bin/env bash
# Installs what is missing and builds. With --sanitize, also builds the sanitizer variant, which
# shares the baked media of the release build.
set -euo pipefail
cd "$(dirname "$0")/.."

build() {
    local preset=$1 folder=$2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset"
}

if [[ $# -gt 1 || ${1---sanitize} != --sanitize ]]; then
    echo "Unknown argument in '$*': the only option is --sanitize." >&2
    exit 2
fi

scripts/install.sh
build release build
if [[ $# -eq 1 ]]; then
    build sanitize build/sanitize
fi
