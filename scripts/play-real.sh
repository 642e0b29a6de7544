#!/usr/bin/env bash
# Plays the real game in a virtual display, from a fresh data folder, as a player would: collects the
# free credits, downloads Chezzaro, spins once, leaves the title, closes the game, and then checks the
# database that it left.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"
answer_help "Usage: scripts/play-real.sh [folder of the programs, by default build/bin]
Plays the real game in a virtual display from a fresh data folder: collects the free credits, downloads
Chezzaro, spins once, leaves, closes the game, and checks the database that it left." 1 "$@"
bin=$(cd "${1:-$here/build/bin}" 2>/dev/null && pwd) || usage_error "no folder ${1:-$here/build/bin}"
# shellcheck source=scripts/real-window.sh
source "$here/scripts/real-window.sh"

START_CREDITS=10000
FIRST_COLLECT=1000

work=$(mktemp -d)
trap 'stopGame; stopDisplay; rm -rf "$work"' EXIT
startDisplay
data=$work/data
db=$data/documents/data.db

startGame "$bin/quenzy" "$data" "$work/game.log"
waitFor "the lobby" 20 lobbyShown
tapStage "$COLLECT_BUTTON"
waitFor "the collect to be booked" 10 logHas "$work/game.log" '"NUMBER_OF_COLLECTS" (ALL_GAMES) = 1'

# The lobby takes no tap while it counts the collect up, so the tile is tapped until the download starts.
waitFor "Chezzaro's download" 30 tapUntil "$CHEZZARO_TILE" test -f "$data/documents/Chezzaro.ini"
waitFor "Chezzaro to open" 60 logHas "$work/game.log" '"GAME_OPENED" (chezzaro) = 1'
waitFor "Chezzaro's panel" 20 titleShown
tapStage "$SPIN_BUTTON"
waitFor "the spin to be booked" 10 logHas "$work/game.log" '"GAMES_PLAYED" (chezzaro) = 1'

waitFor "the quit question" 60 askToLeaveTitle
tapStage "$DIALOG_OK"
waitFor "the lobby again" 20 lobbyShown
waitFor "the question to close" 20 tapUntil "$CLOSE_BUTTON" dialogShown
tapStage "$DIALOG_OK"
waitForExit 20

meter() { sqlite3 "$db" "SELECT meter_value FROM tbl_meter WHERE game = '$1' AND meter = '$2'"; }
failed=0
expect() {
    local what=$1 got=$2 wanted=$3
    if [[ $got != "$wanted" ]]; then
        echo "FAIL: $what is '$got', not '$wanted'" >&2
        failed=1
    fi
}
bet=$(meter chezzaro TOTAL_BET)
win=$(meter chezzaro TOTAL_WIN)
expect "the database's own check" "$(sqlite3 "$db" 'PRAGMA integrity_check')" ok
expect "the balance" "$(meter ALL_GAMES CREDITS)" $((START_CREDITS + FIRST_COLLECT - bet + win))
expect "the bet of the one spin" "$bet" 25
expect "Chezzaro's spins" "$(meter chezzaro GAMES_PLAYED)" 1
expect "Chezzaro's openings" "$(meter chezzaro GAME_OPENED)" 1
expect "the credits collected" "$(meter ALL_GAMES TOTAL_COLLECT)" "$FIRST_COLLECT"
expect "the collects" "$(meter ALL_GAMES NUMBER_OF_COLLECTS)" 1

# The next start checks every row's checksum.
startGame "$bin/quenzy" "$data" "$work/again.log"
waitFor "the next start to count itself" 20 logHas "$work/again.log" '"GAME_OPENED" (ALL_GAMES) = 2'
stopGame
logHas "$work/again.log" 'MeterStore: All meters are trusted.' || expect "the meters' checksums" untrusted trusted

if ((failed)); then
    echo "The game's log:" >&2
    cat "$work/game.log" >&2
    exit 1
fi
echo "real window: collected, downloaded, spun (bet $bet, won $win), left and closed"
