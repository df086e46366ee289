# Sourced by ./play and ./check.

# install_packages <group>...: makes sure that the packages which packages.txt lists for these groups are there.
install_packages() {
    local wanted=() missing=() listed group package
    for group in "$@"; do
        read -r -a listed <<<"$(awk -v group="$group" '$1 == group { $1 = ""; printf "%s", $0 }' packages.txt)"
        wanted+=("${listed[@]}")
    done

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs what Debian calls: ${wanted[*]}"
        return
    fi

    for package in "${wanted[@]}"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
