#!/usr/bin/env bash
# Plays the real game from a copy of what ships with it whose lobby lacks a sound picture, so that an
# error nothing handles ends it, and checks that a message box names the log of the run, which a report
# of the problem wants, and that its OK button ends the game with a failing status.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"
answer_help "Usage: scripts/crash-real.sh [folder of the programs, by default build/bin]
Starts the real game in a virtual display from a copy of its data with a damaged lobby picture, and
checks that the error that ends it names the log of the run in a message box, which OK closes." 1 "$@"
bin=$(cd "${1:-$here/build/bin}" 2>/dev/null && pwd) || usage_error "no folder ${1:-$here/build/bin}"
# shellcheck source=scripts/real-window.sh
source "$here/scripts/real-window.sh"

work=$(mktemp -d)
trap 'stopGame; stopDisplay; rm -rf "$work"' EXIT
# The game finds what ships with it beside the folder of its program.
mkdir "$work/bin"
cp "$bin/quenzy" "$work/bin/"
cp -r "$bin/../resources" "$bin/../content" "$work/"
echo "no picture" >"$work/resources/SplashScreen_Media_GFX_buttonAbout.png"
startDisplay
startGame "$work/bin/quenzy" "$work/data" "$work/game.log"

waitFor "the message box" 30 messageBox "Orvalt Quenzy stopped" >/dev/null
logHas "$work/game.log" "the log of this run is $work/data/state/quenzy.log" ||
    { echo "FAIL: the console does not name the log" >&2; exit 1; }
[[ -s $work/data/state/quenzy.log ]] || { echo "FAIL: the log of the run is empty" >&2; exit 1; }
pressMessageBoxOk "Orvalt Quenzy stopped"
ended() { ! kill -0 "$gamePid" 2>/dev/null; }
waitFor "the game to end with its box" 10 ended
status=0
wait "$gamePid" || status=$?
gamePid=
((status == 1)) || { echo "FAIL: the game ended with status $status, not 1" >&2; exit 1; }
echo "crash: the log named on the console and in a message box, which OK closed"
