# Shared by ./check and ./play: installs the missing Debian packages and builds into build/release/.
# Sourced with `set -euo pipefail` in force.

LUDO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

ludo_install_packages() {
    local wanted missing=()
    wanted=$(grep -vE '^\s*(#|$)' "$LUDO_ROOT/config/debian-packages.txt")
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

ludo_build() {
    local preset=${1:-release}
    cmake --preset "$preset" -S "$LUDO_ROOT" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)"
}
