#!/usr/bin/env bash
# Records what the real game plays, through SDL's disk audio driver in a virtual display, as a player
# meets it: the lobby's music and the way from it into Chezzaro's welcome, Chezzaro's win animation cut
# short by a tap, a spin cut short by a quick stop, Sablinor's chest pick, which fades its music out, and
# two picks in Tazzuko's mouse pick, which fade its music down and back. Writes <folder>/<scene>.wav,
# 44.1 kHz 16-bit stereo, the format in which the game opens its audio device.
# Usage: scripts/record-mix.sh <folder> [folder of the programs, by default build/bin]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
bin=$(cd "${2:-$here/build/bin}" && pwd)
# shellcheck source=scripts/real-window.sh
source "$here/scripts/real-window.sh"

REELS="400 300"
# Five sevens on line 3, whose animation lasts five seconds, and then a spin without a win.
CHEZZARO_WIN=6,15,2,9,12
CHEZZARO_PLAIN=1,2,3,4,5
SABLINOR_BONUS=27,20,19,1,20
TAZZUKO_BONUS=14,18,17,14,20

work=$(mktemp -d)
trap 'stopGame; stopDisplay; rm -rf "$work"' EXIT
startDisplay
export SDL_AUDIODRIVER=disk

# record <scene> <preview flags...>: opens the title and leaves the rest to the caller.
record() {
    scene=$1
    shift
    export SDL_DISKAUDIOFILE=$work/$scene.raw
    rm -f "$out/$scene.marks"
    startGame "$bin/quenzy-preview" "$work/$scene" "$work/$scene.log" "$@"
    waitFor "the title's panel" 60 titleShown
    sleep 1
}

# mark <what>: notes where in the recording the game is now, by how much the driver has written.
mark() {
    local bytes
    bytes=$(stat -c %s "$SDL_DISKAUDIOFILE")
    echo "$(awk -v b="$bytes" 'BEGIN { printf "%.3f", b / (44100 * 4) }') $1" >>"$out/$scene.marks"
}

# Ends the scene, with a picture of where it ended.
finish() {
    import -window "$window" "$out/$1.png" 2>/dev/null || true
    stopGame
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/$1.raw" "$out/$1.wav"
}

# The lobby from a fresh data folder: its music, the free credits, and Chezzaro downloaded and opened
# on its welcome.
scene=lobby
export SDL_DISKAUDIOFILE=$work/$scene.raw
rm -f "$out/$scene.marks"
startGame "$bin/quenzy" "$work/$scene" "$work/$scene.log"
waitFor "the lobby" 20 lobbyShown
mark lobby
sleep 8
mark collect
tapStage "$COLLECT_BUTTON"
waitFor "the collect to be booked" 10 logHas "$work/$scene.log" '"NUMBER_OF_COLLECTS" (ALL_GAMES) = 1'
sleep 3
mark tile
waitFor "Chezzaro's download" 30 tapUntil "$CHEZZARO_TILE" test -f "$work/$scene/documents/Chezzaro.ini"
waitFor "Chezzaro to open" 60 logHas "$work/$scene.log" '"GAME_OPENED" (chezzaro) = 1'
mark welcome
sleep 7
finish lobby

record chezzaro chezzaro --stops "$CHEZZARO_WIN" --stops "$CHEZZARO_PLAIN"
mark spin
tapStage "$SPIN_BUTTON"
# The reels run for less than two seconds and the five entries for two and a half; the sevens' sound
# then plays for two seconds.
sleep 5
mark "cut short"
tapStage "$REELS"
sleep 2
# SPIN collects first, and the reels start once the win has flown to the credits.
mark "collect and spin"
tapStage "$SPIN_BUTTON"
sleep 1.2
mark "quick stop"
tapStage "$SPIN_BUTTON"
sleep 3
finish chezzaro

record sablinor sablinor --stops "$SABLINOR_BONUS"
mark spin
tapStage "$SPIN_BUTTON"
# The win is collected before the bonus game opens.
sleep 8
mark collect
tapStage "$TITLE_COLLECT_BUTTON"
sleep 4
mark chests
import -window "$window" "$out/$scene-chests.png" 2>/dev/null || true
# The chests stand where the scatters landed; this one is on reel 5.
mark pick
tapStage "680 320"
sleep 4
finish sablinor

record tazzuko tazzuko --stops "$TAZZUKO_BONUS"
mark spin
tapStage "$SPIN_BUTTON"
# The choice waits until the cheese's win animation has run.
sleep 10
mark collect
tapStage "$TITLE_COLLECT_BUTTON"
sleep 5
# The mouse runs for 1.85 s; the cells take the next pick 1.4 s after the fruit is found.
mark pick
tapStage "257 305"
sleep 3.3
mark pick
tapStage "545 305"
sleep 4
finish tazzuko
echo "recorded: $out/lobby.wav, $out/chezzaro.wav, $out/sablinor.wav, $out/tazzuko.wav"
