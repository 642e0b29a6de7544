#!/usr/bin/env bash
# Installs a build into a folder of its own, checks the manual pages, the copyright files and the server's
# unit, and the desktop entry, the icons and the metadata as the desktop's own tools do, and plays the
# installed game in a virtual display, away from the build tree: the lobby comes up, and Chezzaro
# downloads from the installed stand-in server and opens.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"
answer_help "Usage: scripts/check-install.sh [build folder, by default build]
Installs a build into a folder of its own, validates its desktop entry, icons and metadata, and plays the
installed game in a virtual display: the lobby comes up, and Chezzaro downloads and opens." 1 "$@"
build=$(cd "${1:-$here/build}" 2>/dev/null && pwd) || usage_error "no build folder ${1:-$here/build}"
# shellcheck source=scripts/real-window.sh
source "$here/scripts/real-window.sh"

APP_ID=com.orvalt.Quenzy
ICON_SIZES=(16 24 32 48 64 128 256 512)

work=$(mktemp -d)
trap 'stopGame; stopDisplay; rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop-file-validate "$prefix/share/applications/$APP_ID.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$APP_ID.metainfo.xml" >"$work/appstream.log" ||
    { cat "$work/appstream.log" >&2; exit 1; }
for size in "${ICON_SIZES[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
    [[ $(identify -format '%wx%h' "$icon") == "${size}x${size}" ]] || { echo "$icon is not ${size}x${size}" >&2; exit 1; }
done
[[ -s $prefix/share/icons/hicolor/scalable/apps/$APP_ID.svg ]] || { echo "no scalable icon" >&2; exit 1; }

for program in quenzy quenzy-server; do
    [[ -x $prefix/games/$program ]] || { echo "$program is not installed" >&2; exit 1; }
done
for program in quenzy quenzy-server; do
    [[ -s $prefix/share/man/man6/$program.6.gz ]] || { echo "$program has no manual page" >&2; exit 1; }
done
for package in quenzy quenzy-server quenzy-data; do
    [[ -s $prefix/share/doc/$package/copyright ]] || { echo "$package has no copyright file" >&2; exit 1; }
done
grep -q "^ExecStart=$prefix/games/quenzy-server " "$prefix/lib/systemd/system/quenzy-server.service" ||
    { echo "the server's unit is missing or starts another program" >&2; exit 1; }
"$prefix/games/quenzy" --help | grep -q 'Orvalt Quenzy'
"$prefix/games/quenzy-server" --help | grep -q 'stand-in game server'

# The installed programs find what ships with them beside themselves, not in the build tree.
startDisplay
data=$work/data
startGame "$prefix/games/quenzy" "$data" "$work/game.log"
waitFor "the lobby" 30 lobbyShown
tapStage "$COLLECT_BUTTON"
waitFor "the collect to be booked" 10 logHas "$work/game.log" '"NUMBER_OF_COLLECTS" (ALL_GAMES) = 1'
waitFor "Chezzaro's download" 30 tapUntil "$CHEZZARO_TILE" test -f "$data/documents/Chezzaro.ini"
waitFor "Chezzaro to open" 60 logHas "$work/game.log" '"GAME_OPENED" (chezzaro) = 1'
# What it printed is in its own log as well, for a game that was started from the menu.
logHas "$data/state/quenzy.log" '"GAME_OPENED" (chezzaro) = 1' || { echo "the game's log file lacks what it printed" >&2; exit 1; }
echo "The installed game opened its lobby and a downloaded title."
