#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. With --sanitize, under the address and
# undefined-behaviour sanitizers. Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh "$@"
preset=release
[[ ${1-} == --sanitize ]] && preset=sanitize
ctest --preset "$preset" --parallel "$(nproc)"
