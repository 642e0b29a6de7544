#!/usr/bin/env bash
# Installs what is missing: the Debian packages of packages.txt and the npm data packages.
set -euo pipefail
cd "$(dirname "$0")/.."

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

install_system_packages() {
    local package missing=() as_root=()
    while read -r package; do
        is_present "$package" || missing+=("$package")
    done < <(grep -Ev '^(#|$)' scripts/packages.txt)
    ((${#missing[@]})) || return 0

    if ! is_debian_12; then
        echo "This is not Debian 12. The build needs your system's equivalents of: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_data_packages() {
    local stamp=media/node_modules/.installed-lock
    cmp -s media/package-lock.json "$stamp" && return 0
    npm ci --prefix media --ignore-scripts --no-audit --no-fund
    cp media/package-lock.json "$stamp"
}

install_system_packages
install_data_packages
