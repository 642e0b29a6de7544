#!/usr/bin/env bash
# Opens the real casino finder in a virtual display on a server whose page hides from a quick reading
# more elements than a page may hold, so that the parser builds it past its bounds, and checks that
# neither Esc nor SIGTERM waits for that work: Esc closes the finder, and the game with it, at once, and
# SIGTERM ends the game within two seconds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"
answer_help "Usage: scripts/leave-busy-page.sh [folder of the programs, by default build/bin]
Opens the casino finder in a virtual display on a server whose page the parser builds past its bounds,
and checks that Esc closes it and SIGTERM ends the game without waiting for that work." 1 "$@"
bin=$(cd "${1:-$here/build/bin}" 2>/dev/null && pwd) || usage_error "no folder ${1:-$here/build/bin}"
# shellcheck source=scripts/real-window.sh
source "$here/scripts/real-window.sh"

work=$(mktemp -d)
serverPid=
trap 'stopGame; stopDisplay; [[ -n $serverPid ]] && kill "$serverPid" 2>/dev/null; rm -rf "$work"' EXIT
startDisplay

# Under 64 kB and under the count of start tags, but an empty comment that a quick reading takes for the
# start of a long one hides 2,300 nested elements, which only the parser's own count stops.
python3 - "$work/port" "$work/requests" <<'EOF_SERVER' &
import http.server, sys
page = ("<html><body><!-->" + "<b>" * 2300 + "deep</body></html>").encode()
class Page(http.server.BaseHTTPRequestHandler):
    def answer(self):
        with open(sys.argv[2], "a") as log:
            log.write(self.path + "\n")
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)
    do_GET = do_POST = answer
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Page)
with open(sys.argv[1], "w") as port:
    port.write(str(server.server_address[1]))
server.serve_forever()
EOF_SERVER
serverPid=$!
waitFor "the page's server" 10 test -s "$work/port"
server=127.0.0.1:$(cat "$work/port")
export QUENZY_SERVER_CREDENTIAL=player:secret
# A known position, so that the finder asks for its page without a question first.
echo "user-position = 47.07, 15.44" >"$work/quenzy.conf"

pageAsked() { grep -q CasinoFinder "$work/requests" 2>/dev/null; }
ended() { ! kill -0 "$gamePid" 2>/dev/null; }

# openBusyFinder <run>: the finder, with its page being read.
openBusyFinder() {
    : >"$work/requests"
    startGame "$bin/quenzy-preview" "$work/data$1" "$work/game$1.log" casino-finder --server "$server" \
        --config "$work/quenzy.conf"
    waitFor "the casino page to be asked for" 30 pageAsked
    sleep 1
}

# expectEnd "<what>" <seconds>: the game ends well within that time, or is killed and the run fails. A
# page still being read as it ends must not make it crash on the way out.
failed=0
expectEnd() {
    if waitFor "$1" "$2" ended; then
        local status=0
        wait "$gamePid" 2>/dev/null || status=$?
        ((status == 0)) || { echo "FAIL: the game ended with status $status after $1" >&2; failed=1; }
    else
        failed=1
        kill -KILL "$gamePid" 2>/dev/null || true
    fi
    gamePid=
}

openBusyFinder 1
xdotool key --window "$window" Escape
expectEnd "Esc to close the finder and the preview with it" 3

openBusyFinder 2
kill -TERM "$gamePid"
expectEnd "SIGTERM to end the game" 2
exit "$failed"
