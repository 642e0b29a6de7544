#!/usr/bin/env bash
# Formats every C++ file. With --check, changes nothing and fails if any file would change.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
. scripts/common.sh

mode=(-i)
case ${1-} in
    '') ;;
    --check) mode=(--dry-run --Werror) ;;
    -h | --help)
        cat <<'EOF_USAGE'
Usage: scripts/format.sh [--check]
Formats every C++ source of the game, the server, the tools, the tests and the media with clang-format.
--check changes nothing, and fails if any file would change.
EOF_USAGE
        exit 0 ;;
    *) usage_error "unknown argument '$1'" ;;
esac
(($# <= 1)) || usage_error "unexpected argument '$2'"

find src server tools tests media -name node_modules -prune -o -name '*.[ch]pp' -print0 |
    xargs -0 -r -n 32 -P "$(nproc)" clang-format "${mode[@]}"
