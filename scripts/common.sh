# Sourced by the other scripts: moves to the top of the tree, and sets up and builds on Debian 12.
# shellcheck shell=bash
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the named packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}" >&2
            echo "Install them as root or with sudo, and run this again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
    install_packages g++ cmake ninja-build pkg-config \
        libcpprest-dev libprotobuf-dev protobuf-compiler libboost-dev libtbb-dev libssl-dev \
        libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev
    cmake --log-level=WARNING "$@"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
}
