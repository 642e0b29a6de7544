#!/usr/bin/env bash
# Installs what is missing: the Debian packages that building and playing need (packages.txt) and the npm
# data packages. With --packaging, also what making the Debian package needs (packages-packaging.txt);
# with --tests, that and what testing adds (packages-tests.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
. scripts/common.sh

usage() {
    cat <<'EOF'
Usage: scripts/install.sh [--packaging | --tests]
Installs the Debian packages that building and playing Orvalt Quenzy need, and the npm data packages
that its pictures are made from. --packaging adds what making its Debian package needs; --tests adds
that and what the tests and checks need.
EOF
}

lists=(scripts/packages.txt)
case ${1-} in
    '') ;;
    --packaging) lists+=(scripts/packages-packaging.txt) ;;
    --tests) lists+=(scripts/packages-packaging.txt scripts/packages-tests.txt) ;;
    -h | --help) usage; exit 0 ;;
    *) usage_error "unknown argument '$1'" ;;
esac
(($# <= 1)) || usage_error "give at most one argument"

is_present() {
    # Node.js often comes from somewhere other than the distribution.
    if [[ $1 == npm ]]; then
        command -v npm >/dev/null
    else
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) == installed* ]]
    fi
}

is_debian_12() {
    # shellcheck source=/dev/null
    [[ -r /etc/os-release ]] && (. /etc/os-release && [[ ${ID-} == debian && ${VERSION_ID-} == 12 ]])
}

# Says what an administrator runs, rather than leaving it to sudo: a short paragraph, whose command names
# each missing package once, broken into lines that a terminal shows whole.
cannot_install() {
    local word line="    apt-get update && apt-get install --no-install-recommends"
    {
        echo "$PROGRAM: $# Debian packages that Orvalt Quenzy needs are missing, and installing them needs"
        echo "an administrator. Ask one to run, as root:"
        echo
        for word; do
            if ((${#line} + ${#word} > 96)); then
                echo "$line \\"
                line="       "
            fi
            line+=" $word"
        done
        echo "$line"
        echo
        echo "Then run $INVOKED again."
    } >&2
    exit 1
}

# Rights once had, apt-get can still fail (no network, a broken source): its own messages say why.
apt_failed() {
    local where=above
    [[ -z ${QUENZY_SETUP_LOG-} ]] || where="in $QUENZY_SETUP_LOG"
    echo "$PROGRAM: apt-get could not install $*: see its messages $where." >&2
    exit 1
}

# sudo, where it can be had without asking, or by asking a user who may use it at a terminal, once.
can_use_sudo() {
    command -v sudo >/dev/null || return 1
    sudo -n true 2>/dev/null && return 0
    [[ -t 0 ]] && id -nG | grep -Eqw 'sudo|admin|wheel' && sudo -v
}

install_system_packages() {
    local package missing=() as_root=()
    while read -r package; do
        is_present "$package" || missing+=("$package")
    done < <(grep -Ehv '^(#|$)' "${lists[@]}")
    ((${#missing[@]})) || return 0

    if ! is_debian_12; then
        echo "This is not Debian 12. The build needs your system's equivalents of: ${missing[*]}" >&2
        return 0
    fi
    if ((EUID != 0)); then
        can_use_sudo || cannot_install "${missing[@]}"
        as_root=(sudo)
    fi
    [[ -n ${QUENZY_SETUP_LOG-} ]] || echo "Installing: ${missing[*]}"
    phase "Reading Debian's package lists" "${as_root[@]}" apt-get update -qq || apt_failed "${missing[@]}"
    phase "Installing ${#missing[@]} Debian packages" "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq -o APT::Status-Fd=1 --no-install-recommends "${missing[@]}" ||
        apt_failed "${missing[@]}"
}

# The data packages belong to whoever owns the checkout, so they are left to that user.
install_data_packages() {
    local stamp=media/node_modules/.installed-lock
    cmp -s media/package-lock.json "$stamp" && return 0
    phase "Installing the npm data packages that the pictures are made from" \
        npm ci --prefix media --ignore-scripts --no-audit --no-fund
    cp media/package-lock.json "$stamp"
}

((EUID == 0)) || check_checkout_is_ours
install_system_packages
is_root_in_users_checkout || install_data_packages
