# What ./play and ./check share. Sourced, with $root set to the repository.

missing_packages() {
    local package
    for package in $(sed 's/#.*//' "$root/packages.txt") "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            echo "$package"
    done
}

# install_packages [MORE PACKAGES]
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: assuming that what packages.txt lists is installed." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        # sudo can ask for a password only at a terminal, and says only when it has one whether this user may
        # use it at all.
        if ! command -v sudo >/dev/null ||
            ! { sudo -n true 2>/dev/null || { { : </dev/tty; } 2>/dev/null && sudo -v; }; }; then
            echo "As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=120)
    "${apt[@]}" update
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than the memory holds: a sanitized compilation can take a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo)
    echo "${PLANKOR_JOBS:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# build FOLDER TARGET [CMAKE OPTIONS]
build() {
    local folder=$root/$1 target=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@"
    # A tree that is up to date says nothing at all.
    [[ $(cmake --build "$folder" --target "$target" -- -n 2>&1) == "ninja: no work to do." ]] ||
        cmake --build "$folder" --parallel "$(job_count)" --target "$target"
}
