# What the project's commands share; sourced from the folder of the checkout.

PROGRAM=$(basename "$0")

# A command line that the script cannot use: one line naming the mistake, and status 2.
usage_error() {
    echo "$PROGRAM: $1 (see --help)" >&2
    exit 2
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

# The user who owns the checkout.
checkout_owner() {
    stat -c %U .
}

# A root shell in a user's checkout (sudo ./run.sh): root installs the packages, and the user builds
# and plays, so that nothing in the checkout or in the user's data comes to belong to root.
is_root_in_users_checkout() {
    ((EUID == 0)) && [[ $(checkout_owner) != root ]]
}

# Runs a command as the owner of the checkout, in the owner's home.
as_owner() {
    local owner home
    owner=$(checkout_owner)
    home=$(getent passwd "$owner" | cut -d: -f6)
    runuser -u "$owner" -- env HOME="$home" USER="$owner" LOGNAME="$owner" "$@"
}

# A build folder left by another user (an earlier build as root) cannot be written to: say how to mend it.
check_build_folder_is_ours() {
    local entry
    for entry in build build/.ninja_log build/CMakeCache.txt; do
        if [[ -e $entry && ! -w $entry ]]; then
            echo "$PROGRAM: $entry belongs to $(stat -c %U "$entry"), not to you (an earlier build as root?)." \
                "Remove the build folder with: sudo rm -rf $PWD/build" >&2
            exit 1
        fi
    done
}
