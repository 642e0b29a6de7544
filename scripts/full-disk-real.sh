#!/usr/bin/env bash
# Starts the real game on a full disk: a small file system of its own, filled up after a first start
# left a save on it. The game must tell of a storage problem, offer nothing but quitting, and leave the
# save as it was. Needs root for the file system; without it, says so and ends with status 77 (skipped).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"
answer_help "Usage: scripts/full-disk-real.sh [folder of the programs, by default build/bin]
Starts the real game in a virtual display on a small file system that a first start left a save on and
that is then filled up, and checks that the save is kept and never offered for deletion. Needs root;
ends with status 77 without it." 1 "$@"
bin=$(cd "${1:-$here/build/bin}" 2>/dev/null && pwd) || usage_error "no folder ${1:-$here/build/bin}"
# shellcheck source=scripts/real-window.sh
source "$here/scripts/real-window.sh"

SKIPPED=77
work=$(mktemp -d)
disk=$work/disk
mkdir "$disk"
cleanUp() {
    stopGame
    stopDisplay
    mountpoint -q "$disk" && umount "$disk"
    rm -rf "$work"
}
trap cleanUp EXIT
if ((EUID != 0)) || ! mount -t tmpfs -o size=8m tmpfs "$disk" 2>/dev/null; then
    echo "SKIPPED: mounting a small file system for the full disk needs root" >&2
    exit "$SKIPPED"
fi
startDisplay
data=$disk/data
db=$data/documents/data.db
# No stand-in server, whose own database would need room as well; with --simulator the reports are
# printed rather than sent.
flags=(--server 127.0.0.1:9 --simulator)

startGame "$bin/quenzy" "$data" "$work/first.log" "${flags[@]}"
waitFor "the lobby" 20 lobbyShown
stopGame
# From before the log, so that opening it writes.
sqlite3 "$db" 'PRAGMA journal_mode=DELETE' >/dev/null
cp "$db" "$work/saved.db"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true

startGame "$bin/quenzy" "$data" "$work/full.log" "${flags[@]}"
waitFor "the database error" 20 logHas "$work/full.log" 'RUNTIME ERROR: GameDB:'
waitFor "the alert's button" 20 answerAlert
waitForExit 20

failed=0
if logHas "$work/full.log" 'Database is corrupt'; then
    echo "FAIL: a full disk was taken for a corrupt database" >&2
    failed=1
fi
if ! cmp -s "$db" "$work/saved.db"; then
    echo "FAIL: the save changed, or is gone" >&2
    failed=1
fi
if ((failed)); then
    echo "The game's log:" >&2
    cat "$work/full.log" >&2
    exit 1
fi
echo "full disk: the database error was shown, and the save kept as it was"
