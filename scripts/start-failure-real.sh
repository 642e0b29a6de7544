#!/usr/bin/env bash
# Starts a second copy of the real game on the data folder of a running one, as a player might from the
# desktop's menu, and checks that it says why it cannot start in a message box as well as on the console.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"
answer_help "Usage: scripts/start-failure-real.sh [folder of the programs, by default build/bin]
Starts a second copy of the real game in a virtual display on the data folder of a running one, and
checks that it tells why it cannot start in a message box, which its OK button closes." 1 "$@"
bin=$(cd "${1:-$here/build/bin}" 2>/dev/null && pwd) || usage_error "no folder ${1:-$here/build/bin}"
# shellcheck source=scripts/real-window.sh
source "$here/scripts/real-window.sh"

work=$(mktemp -d)
secondPid=
trap '[[ -n $secondPid ]] && kill "$secondPid" 2>/dev/null; stopGame; stopDisplay; rm -rf "$work"' EXIT
startDisplay
data=$work/data
startGame "$bin/quenzy" "$data" "$work/first.log"
waitFor "the lobby" 20 lobbyShown

SDL_AUDIODRIVER=dummy "$bin/quenzy" --data-dir "$data" --size 800x600 >"$work/second.log" 2>&1 &
secondPid=$!
waitFor "the message box" 20 messageBox "Orvalt Quenzy cannot start" >/dev/null
logHas "$work/second.log" 'the game is already running on the data folder' ||
    { echo "FAIL: the console does not say why" >&2; exit 1; }
pressMessageBoxOk "Orvalt Quenzy cannot start"
stopped() { ! kill -0 "$secondPid" 2>/dev/null; }
waitFor "the second copy to end with its box" 10 stopped
status=0
wait "$secondPid" || status=$?
secondPid=
((status == 1)) || { echo "FAIL: the second copy ended with status $status, not 1" >&2; exit 1; }
echo "start failure: told on the console and in a message box, which OK closed"
