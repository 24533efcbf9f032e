#!/usr/bin/env bash
# Makes the package from a build, and checks that its Depends name the package of every library that its programs
# and its plug-in load.
# usage: tests/packaging/depends.sh BUILD-FOLDER
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb=$(find "$work" -maxdepth 1 -name '*.deb')
dpkg-deb -x "$deb" "$work/root"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"

# The package that installed a library, under any of the names that a merged /usr gives it.
owner_of() {
    local path
    for path in "$1" "$(realpath "$1")" "${1#/usr}" "$(realpath "$1" | sed 's|^/usr||')"; do
        dpkg-query --search "$path" 2>/dev/null | head -n 1 | cut -d: -f1 && return
    done
    echo "no package has $1" >&2
    return 1
}

declare -A wanted=()
while IFS= read -r -d '' binary; do
    file --brief "$binary" | grep -q '^ELF' || continue
    # Only what the binary names itself: the rest is for its libraries' own packages to depend on.
    while read -r name; do
        path=$(ldd "$binary" | awk -v name="$name" '$1 == name && $2 == "=>" { print $3 } $1 ~ "/" name "$" { print $1 }')
        owner=$(owner_of "$path")
        wanted[$owner]+=" $name"
    done < <(readelf --dynamic "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done < <(find "$work/root" -type f -print0)

((${#wanted[@]} > 5)) || { echo "only ${#wanted[@]} packages found behind the binaries" >&2; exit 1; }
missing=0
for package in "${!wanted[@]}"; do
    if ! tr ',|' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$package"; then
        echo "Depends lacks $package, which has${wanted[$package]}" >&2
        missing=1
    fi
done
exit "$missing"
