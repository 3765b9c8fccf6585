# Shared by ./play, ./test and .ci/run: installs what is missing, and builds.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$1" >&2
    exit 1
}

# packages_for SECTION: the packages of that section of the list and of all before it.
packages_for() {
    awk -v last="[$1]" '/^\[/ { if (seen) exit; seen = ($0 == last); next } /^[a-z]/' "$ROOT/tools/packages.txt"
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "Zeb sets itself up on Debian 12 only; see tools/packages.txt for what it needs."
    local missing
    missing=$(comm -23 <(packages_for "$1" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort) | xargs)
    [ -n "$missing" ] || return 0

    echo "Installing: $missing"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "Please install these packages as root, then run this again: $missing"
        apt=(sudo "${apt[@]}")
    fi
    # One unreachable source fails the update, though the packages may well be had from another.
    "${apt[@]}" update || true
    "${apt[@]}" install -y --no-install-recommends $missing >/dev/null ||
        fail "These packages are needed and could not be installed: $missing"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 log options=()
    shift
    # Only when asked: a build folder keeps its own choice, which a change would make rebuild everything.
    [ -z "${ZEB_WERROR:-}" ] || options=(-DZEB_WERROR="$ZEB_WERROR")
    log=$(cmake -S "$ROOT" --preset "$preset" "${options[@]}" 2>&1) ||
        fail "$log"$'\n'"The build could not be configured."
    cmake --build "$ROOT/build/$preset" -- "$@" || fail "The build failed."
}
