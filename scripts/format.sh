#!/usr/bin/env bash
# Formats every C++ file. With --check, changes nothing and fails if any file would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1-} == --check ]] && mode=(--dry-run --Werror)
find src server tools tests media -name node_modules -prune -o -name '*.[ch]pp' -print0 |
    xargs -0 -r -n 32 -P "$(nproc)" clang-format "${mode[@]}"
