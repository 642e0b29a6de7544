# What the project's commands share; sourced from the folder of the checkout.

# The command that the user typed names every message, also those of the scripts that it runs.
PROGRAM=${QUENZY_COMMAND:-$(basename "$0")}
export QUENZY_COMMAND=$PROGRAM
# And how it was typed, to be named in a message that asks for it to be run again.
INVOKED=${QUENZY_INVOKED:-$0}
export QUENZY_INVOKED=$INVOKED

# A command line that the script cannot use: one line naming the mistake, and status 2.
usage_error() {
    echo "$PROGRAM: $1 (see --help)" >&2
    exit 2
}

# phase <title> <command...>: one step of installing and building. Where QUENZY_SETUP_LOG names a file,
# the step's output goes there and the terminal shows one line for it, with its progress where the step
# tells it (apt's and ninja's); a step that fails shows the end of the file.
phase() {
    local title=$1 status=0
    shift
    if [[ -z ${QUENZY_SETUP_LOG-} ]]; then
        "$@"
        return
    fi
    printf '\n== %s: %s\n' "$title" "$*" >>"$QUENZY_SETUP_LOG"
    # On a terminal the line is written over as the step goes on.
    local again=''
    if [[ -t 1 ]]; then
        printf '%s...' "$title"
        again='\r\033[K'
    fi
    "$@" 2>&1 | show_progress "$title" || status=$?
    if ((status == 0)); then
        printf "$again%s: done\\n" "$title"
        return 0
    fi
    printf "$again%s: failed. The end of %s:\\n" "$title" "$QUENZY_SETUP_LOG"
    tail -n 15 "$QUENZY_SETUP_LOG" | sed 's/^/  /'
    return "$status"
}

# Copies the lines to the set-up log, and shows on the terminal how far they tell the step has come.
show_progress() {
    local title=$1 line percent shown=-1
    while IFS= read -r line; do
        percent=-1
        if [[ $line =~ ^(dl|pm)status:[^:]*:([0-9]+) ]]; then
            # apt tells the download and then the installation, each from 0 to 100, in lines of its own.
            percent=$((BASH_REMATCH[2] / 2))
            [[ ${BASH_REMATCH[1]} == pm ]] && percent=$((percent + 50))
        else
            printf '%s\n' "$line" >>"$QUENZY_SETUP_LOG"
            [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] && percent=$((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))
        fi
        if [[ -t 1 ]] && ((percent > shown)); then
            printf '\r\033[K%s: %d %%' "$title" "$percent"
            shown=$percent
        fi
    done
}

# answer_help <usage> <most arguments> "$@": prints the usage for -h or --help and stops, and refuses any
# other flag and more arguments than the script takes. For the scripts whose arguments are plain values.
answer_help() {
    local usage=$1 most=$2 argument
    shift 2
    for argument; do
        case $argument in
            -h | --help) echo "$usage"; exit 0 ;;
            -*) usage_error "unknown argument '$argument'" ;;
        esac
    done
    (($# <= most)) || usage_error "unexpected argument '${*:most+1:1}'"
}

# A root shell in a user's checkout (sudo ./run.sh): root installs the packages, and the user builds
# and plays, so that nothing in the checkout or in the user's data comes to belong to root.
is_root_in_users_checkout() {
    ((EUID == 0)) && (($(stat -c %u .) != 0))
}

# Runs a command as the owner of the checkout, in the owner's home, and with the owner's session folder,
# where the sound server and the desktop's bus listen: sudo passes neither on, and without them the game
# would play silent.
as_owner() {
    local owner account home session=()
    owner=$(stat -c %u .)
    account=$(getent passwd "$owner") || {
        echo "$PROGRAM: this folder belongs to user id $owner, who has no account here. Give it to the" \
            "player who builds and plays, as root: chown -R <user>: $PWD" >&2
        exit 1
    }
    home=$(cut -d: -f6 <<<"$account")
    [[ -d /run/user/$owner ]] && session=(XDG_RUNTIME_DIR="/run/user/$owner")
    runuser -u "${account%%:*}" -- env HOME="$home" USER="${account%%:*}" LOGNAME="${account%%:*}" \
        "${session[@]}" "$@"
}

# What another user left in the checkout (a build as root) stops a build half-way, and npm and ninja say
# so in words of their own: name it at once, and how to give it back.
check_checkout_is_ours() {
    local foreign
    # A root install (sudo cmake --install) leaves only its list of files, which no build reads.
    foreign=$(find . -path ./.git -prune -o ! -name 'install_manifest*.txt' ! -user "$EUID" -print -quit)
    [[ -z $foreign ]] && return 0
    local what="${foreign#./} belongs to $(stat -c %U "$foreign"), not to you (an earlier build as root?)"
    [[ $foreign == . ]] && what="this folder belongs to $(stat -c %U .), not to you"
    echo "$PROGRAM: $what. Give it to yourself, as root: chown -R $(id -un): $PWD" >&2
    exit 1
}
