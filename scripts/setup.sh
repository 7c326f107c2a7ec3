# Sourced by ./play and ./test: installs the Debian packages that are missing and builds.

packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libbullet-dev librecast-dev libopenal-dev flite1-dev
    libsqlite3-dev libfreetype-dev fonts-play fonts-materialdesignicons-webfont
    libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev libstb-dev libcurl4-openssl-dev libgtest-dev libgmock-dev
)

# install_packages [EXTRA...]
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; these must be installed: ${packages[*]} $*" >&2
        return
    fi
    local missing=() package sudo=()
    for package in "${packages[@]}" "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" ${2:+--target "$2"}
}
