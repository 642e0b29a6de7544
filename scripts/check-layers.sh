#!/usr/bin/env bash
# Fails if an include points up the layers, or if anything but the back end knows of SDL.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
. scripts/common.sh

answer_help "Usage: scripts/check-layers.sh
Fails, naming the lines, if an include points up the layers of src/ or if anything but the SDL back end
knows of SDL. The layers are described in docs/architecture.md." 0 "$@"

status=0

# forbid <what may not be included> <folder>...
forbid() {
    local headers=$1
    shift
    if grep -rnE "^#include [\"<]($headers)" "$@"; then
        status=1
    fi
}

forbid 'Rules/|Services/|Engine/|Titles/|Lobby/|App/|server/' src/Platform
forbid 'Platform/|Services/|Engine/|Titles/|Lobby/|App/|server/' src/Rules
forbid 'Engine/|Titles/|Lobby/|App/|server/' src/Services
forbid 'Titles/|Lobby/|App/|server/' src/Engine
forbid 'Lobby/|App/|server/' src/Titles
forbid 'App/|server/' src/Lobby
forbid 'Rules/|Services/|Engine/|Titles/|Lobby/|App/' server
forbid 'Platform/|Services/|Engine/' src/Titles/Data src/Titles/*/Data
forbid 'SDL|Platform/Sdl/' --exclude-dir=Sdl --exclude=Launch.cpp src
forbid 'Support/|Baker/|Rigging/' src server

((status == 0)) || echo "The includes above break the layering: see docs/architecture.md." >&2
exit "$status"
