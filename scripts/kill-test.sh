#!/usr/bin/env bash
# Kills the real game at random moments of play and of purchase, over and over on one data folder, and
# after each kill checks what the next start finds: a sound database, trusted meters, every order that
# the store took credited exactly once, and a balance that adds up. Not for CI: it takes a while.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"
answer_help "Usage: scripts/kill-test.sh [rounds, by default 200] [seed, by default 1]
Kills the real game at random moments of play and of purchase, over and over on one data folder, and
after each kill checks the database, the meters, the store's orders and the balance. Takes a while." 2 "$@"
for number in "$@"; do
    [[ $number =~ ^[0-9]+$ ]] || usage_error "'$number' is not a whole number"
done
rounds=${1:-200}
RANDOM=${2:-1}
# shellcheck source=scripts/real-window.sh
source "$here/scripts/real-window.sh"

START_CREDITS=10000
BUY_BUTTON="314 376"
BUY_CREDITS_BUTTON="250 245"
TARNEKH_TILE="590 100"
SHOP_ROW_TOP=137
SHOP_ROW_HEIGHT=53

work=$(mktemp -d)
trap 'kill "${player-}" 2>/dev/null || true; stopGame; stopDisplay; echo "kept in $work"' EXIT
startDisplay
data=$work/data
db=$data/documents/data.db
ledger=$data/documents/test-store.txt

query() { sqlite3 "$db" "$1"; }
meterSum() { query "SELECT COALESCE(SUM(meter_value), 0) FROM tbl_meter WHERE meter = '$1' AND game != 'ALL_GAMES'"; }
meter() { query "SELECT COALESCE(MAX(meter_value), 0) FROM tbl_meter WHERE game = 'ALL_GAMES' AND meter = '$1'"; }

purchase() {
    tapStage "$BUY_CREDITS_BUTTON"
    sleep 1.2
    tapStage "300 $((SHOP_ROW_TOP + SHOP_ROW_HEIGHT * (RANDOM % 6)))"
    sleep 0.8
    tapStage "$BUY_BUTTON"
    sleep 1.5
    tapStage "$CLOSE_BUTTON"
}

play() {
    tapStage "$TARNEKH_TILE"
    sleep 3
    local spin
    for spin in 1 2 3 4 5 6; do
        tapStage "$SPIN_BUTTON"
        sleep 0.7
    done
}

# Everything that one life of the game did must add up at the next start.
check() {
    local round=$1 log=$2 problems=()
    [[ $(query 'PRAGMA integrity_check') == ok ]] || problems+=("the database is damaged")
    logHas "$log" 'MeterStore: All meters are trusted.' || problems+=("a meter is untrusted")
    local taken=0 credited distinct
    [[ -f $ledger ]] && taken=$(head -1 "$ledger")
    credited=$(query 'SELECT COUNT(*) FROM tbl_purchase')
    distinct=$(query "SELECT COUNT(DISTINCT substr(orderid, instr(orderid, '-') + 1)) FROM tbl_purchase")
    ((credited == taken)) || problems+=("the store took $taken orders and $credited are credited")
    ((distinct == credited)) || problems+=("an order is credited twice")
    local bought collected totalIn credits bet win
    bought=$(query 'SELECT COALESCE(SUM(credits), 0) FROM tbl_purchase')
    collected=$(meter TOTAL_COLLECT)
    totalIn=$(meter TOTAL_IN)
    ((totalIn == bought + collected)) || problems+=("TOTAL_IN $totalIn is not the $bought bought and $collected collected")
    credits=$(meter CREDITS)
    bet=$(meterSum TOTAL_BET)
    win=$(meterSum TOTAL_WIN)
    ((credits == START_CREDITS + totalIn - bet + win)) ||
        problems+=("the balance $credits is not $START_CREDITS + $totalIn in - $bet bet + $win won")
    if ((${#problems[@]})); then
        printf 'round %d: %s\n' "$round" "${problems[@]}"
        return 1
    fi
}

failures=0
purchases=0
plays=0
for ((round = 1; round <= rounds + 1; round++)); do
    log=$work/round-$round.log
    if ! kill -0 "$displayPid" 2>/dev/null; then
        echo "round $round: the virtual display had gone, and is started anew"
        startDisplay
    fi
    startGame "$here/build/bin/quenzy" "$data" "$log"
    # Orders that the store took but the game had no time to credit come back now, each with an alert.
    sleep 1.5
    waitFor "the lobby" 20 lobbyAnswered
    if ((round > 1)); then
        check "$((round - 1))" "$log" || failures=$((failures + 1))
    fi
    ((round > rounds)) && break
    if ((RANDOM % 2)); then
        purchase &
        purchases=$((purchases + 1))
    else
        play &
        plays=$((plays + 1))
    fi
    player=$!
    sleep "$((RANDOM % 6)).$((RANDOM % 10))"
    kill -KILL "$gamePid"
    wait "$gamePid" 2>/dev/null || true
    gamePid=
    kill "$player" 2>/dev/null || true
    wait "$player" 2>/dev/null || true
done
stopGame
echo "killed $rounds times ($purchases in the shop, $plays in Tarnekh): $failures found a fault;" \
    "$(query 'SELECT COUNT(*) FROM tbl_purchase') orders credited, $(meterSum GAMES_PLAYED) spins played"
echo "$((rounds - failures)) passed, $failures failed"
((failures == 0))
