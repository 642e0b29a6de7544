# Hands and eyes for the real game in a virtual X display; sourced by the scripts that play it.
# Points are on the 800 x 600 stage, which fills a window of that size.

COLLECT_BUTTON="400 565"
CHEZZARO_TILE="590 320"
CLOSE_BUTTON="40 40"
SPIN_BUTTON="728 560"
EXIT_BUTTON="37 560"
# Where the selector's COLLECT stands once it has slid up; in a title that waits, it is on the reels.
TITLE_COLLECT_BUTTON="130 475"
DIALOG_OK="314 352"

# Picks a free display number itself, so that several runs can share the machine.
startDisplay() {
    local numberFile
    numberFile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
    displayPid=$!
    local tries=0
    until [[ -s $numberFile ]]; do
        ((++tries < 100)) || { echo "Xvfb did not start" >&2; return 1; }
        sleep 0.1
    done
    export DISPLAY=":$(cat "$numberFile")"
    rm -f "$numberFile"
}

stopDisplay() {
    [[ -n ${displayPid-} ]] && kill "$displayPid" 2>/dev/null && wait "$displayPid" 2>/dev/null
    displayPid=
    return 0
}

# startGame <program> <data folder> <log file> [flags...]
# On a busy machine the display now and then turns a new client away; the game is then started again.
startGame() {
    local attempt
    for attempt in 1 2 3; do
        openGame "$@" && return 0
        grep -q 'no display' "$3" || break
        sleep 1
    done
    echo "The game opened no window; its log:" >&2
    cat "$3" >&2
    return 1
}

openGame() {
    local program=$1 data=$2 log=$3
    shift 3
    SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" --data-dir "$data" --size 800x600 "$@" >"$log" 2>&1 &
    gamePid=$!
    window=
    local tries=0
    until window=$(xdotool search --name '^Orvalt Quenzy$' 2>/dev/null | head -1) && [[ -n $window ]]; do
        if ! kill -0 "$gamePid" 2>/dev/null || ((++tries > 200)); then
            stopGame
            return 1
        fi
        sleep 0.05
    done
}

# Asks the game to end, as closing its window would, and waits for it.
stopGame() {
    if [[ -n ${gamePid-} ]] && kill -0 "$gamePid" 2>/dev/null; then
        kill -TERM "$gamePid"
        wait "$gamePid" 2>/dev/null || true
    fi
    gamePid=
}

# Waits for the game to end by itself, and fails unless it ended well.
waitForExit() {
    local seconds=$1 waited=0
    while kill -0 "$gamePid" 2>/dev/null; do
        ((waited++ < seconds * 10)) || { echo "The game did not close" >&2; return 1; }
        sleep 0.1
    done
    local status=0
    wait "$gamePid" || status=$?
    gamePid=
    ((status == 0)) || { echo "The game closed with status $status" >&2; return 1; }
}

# tapStage "<x> <y>"
tapStage() {
    local x y
    read -r x y <<<"$*"
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.05
    xdotool click 1
}

# The colour under a point, as "red green blue".
colourAt() {
    import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -nE 's/^0,0: \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p'
}

isGreen() {
    local red green blue
    read -r red green blue < <(colourAt "$1" "$2") || return 1
    ((green > 110 && green > red + 50 && green > blue + 50))
}

isGold() {
    local red green blue
    read -r red green blue < <(colourAt "$1" "$2") || return 1
    ((red > 200 && green > 130 && blue < 100))
}

# The lobby's coin beside the balance; the title's EXIT button is there.
lobbyShown() { isGold 35 565; }
# The title's SPIN button; the lobby shows its tiles there.
titleShown() { isGreen 675 545; }
# A question's OK button; beneath it lie the lobby's options button or the title's reels.
dialogShown() { isGreen 314 352; }

# EXIT is lit only while the title waits for a spin; a win has to be collected first.
askToLeaveTitle() {
    tapUntil "$EXIT_BUTTON" dialogShown && return 0
    tapStage "$TITLE_COLLECT_BUTTON"
    sleep 1.5
    return 1
}

# Taps the first button of an alert, if one is shown: it is green, on the stage's middle column.
answerAlert() {
    local y
    for ((y = 250; y <= 520; y += 6)); do
        if isGreen 400 "$y"; then
            tapStage "400 $y"
            return 0
        fi
    done
    return 1
}

# The lobby, once any alert over it has been answered.
lobbyAnswered() {
    lobbyShown && return 0
    answerAlert && sleep 0.5
    return 1
}

logHas() { grep -qF -- "$2" "$1"; }

# messageBox "<title>": the line of that message box's window, with its size and place, once it shows.
messageBox() { xwininfo -root -tree 2>/dev/null | grep -F "\"$1\""; }

# pressMessageBoxOk "<title>": presses the one button of that message box, at the middle of its lower edge.
pressMessageBoxOk() {
    local width height left top
    read -r width height left top < <(messageBox "$1" | sed -nE 's/.* ([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+) .*/\1 \2 \3 \4/p')
    xdotool mousemove $((left + width / 2)) $((top + height - 28))
    sleep 0.2
    xdotool click 1
}

# tapUntil "<x> <y>" <condition...>: taps there now and then until the condition holds.
tapUntil() {
    local point=$1
    shift
    "$@" && return 0
    tapStage "$point"
    local tick
    for tick in 1 2 3 4 5 6 7 8 9 10; do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# waitFor "<what>" <seconds> <condition...>: fails, naming it, if the condition does not come true.
waitFor() {
    local what=$1 seconds=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        if ((SECONDS >= deadline)); then
            echo "FAIL: waited ${seconds}s for $what" >&2
            [[ -n ${window-} ]] && import -window "$window" "${FAILED_SCREEN:-/dev/null}" 2>/dev/null
            return 1
        fi
        sleep 0.1
    done
}
