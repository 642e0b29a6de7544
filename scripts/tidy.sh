#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source of the game, the server and the tools.
# Prints only the findings, and fails if there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
. scripts/common.sh

answer_help "Usage: scripts/tidy.sh
Runs clang-tidy with the checks of .clang-tidy over every source of the game, the server and the tools,
as CI does. Prints only the findings, and fails if there is any." 0 "$@"
if is_root_in_users_checkout; then
    as_owner scripts/tidy.sh
    exit
fi

# Configuring alone writes the compile commands; nothing needs to be built first.
[[ -f build/compile_commands.json ]] || cmake --preset release >/dev/null

log=$(mktemp)
trap 'rm -f "$log"' EXIT

# The compile commands name each file by the path that CMake was given for this folder.
sources=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' build/CMakeCache.txt)

status=0
# The build passes a few warning options that only g++ knows.
run-clang-tidy -quiet -j "$(nproc)" -p build -extra-arg=-Wno-unknown-warning-option \
    "^$sources/(src|server|tools)/" >"$log" 2>&1 || status=$?
# It always colours its findings; a log reads better without.
sed -E 's/\x1b\[[0-9;]*m//g' "$log" | grep -Ev '^(clang-tidy|[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$)' || true

((status == 0)) || echo "clang-tidy has findings: see above." >&2
exit "$status"
