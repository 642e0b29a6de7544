#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game with the given flags.
set -euo pipefail
cd "$(dirname "$0")"
# shellcheck source=scripts/common.sh
. scripts/common.sh

usage() {
    cat <<'EOF_USAGE'
Usage: ./run.sh [--data-dir DIR] [--config FILE] [--server HOST[:PORT]] [--size WxH] [--simulator]
Installs what building and playing Orvalt Quenzy need, builds it, and starts the game with these flags.
The first run needs the network (Debian's and npm's packages), about 2 GB of disk and some minutes;
what it installs and builds is told one line a step, and in full in build/setup.log.

  --data-dir DIR        keep the saves and caches in DIR instead of the usual folders
  --config FILE         read the settings from FILE
  --server HOST[:PORT]  play against this game server instead of the built-in stand-in
  --size WxH            the size of the window
  --simulator           behave as in development: print errors, watch memory
EOF_USAGE
}

# The flags are checked before anything is built; the game checks their values.
check_flags() {
    while (($#)); do
        case $1 in
            -h | --help) usage; exit 0 ;;
            --simulator) ;;
            --data-dir=* | --config=* | --server=* | --size=*) ;;
            --data-dir | --config | --server | --size)
                (($# > 1)) || usage_error "$1 needs a value"
                shift ;;
            *) usage_error "unknown argument '$1'" ;;
        esac
        shift
    done
}

check_flags "$@"

# Over SSH or on a console the game cannot open its window: that is said before a long first build.
has_display=true
if [[ -z ${DISPLAY-} && -z ${WAYLAND_DISPLAY-} ]]; then
    has_display=false
    echo "$PROGRAM: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set)."
    echo "The game is built now, and plays once it is started on a desktop."
fi

# What apt, npm and the build print goes into a file, one line for each step on the terminal.
setup_log=$PWD/build/setup.log
# It belongs to the player who builds, like the rest of the build folder.
if is_root_in_users_checkout; then
    as_owner mkdir -p build
    as_owner touch "$setup_log"
else
    mkdir -p build
fi
: >"$setup_log"
export QUENZY_SETUP_LOG=$setup_log
scripts/build.sh
unset QUENZY_SETUP_LOG

if ! $has_display; then
    echo "Built. To play, run this in a terminal on the desktop:"
    command=$(printf ' %q' ./run.sh "$@")
    echo "    cd $(printf '%q' "$PWD") &&$command"
    exit 1
fi
if is_root_in_users_checkout; then
    as_owner build/bin/quenzy "$@"
    exit
fi
exec build/bin/quenzy "$@"
