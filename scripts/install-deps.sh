#!/bin/bash
# Installs, with apt-get, whichever of the build and test packages are missing.
set -euo pipefail
packages=(
    cmake make ninja-build ccache g++ clang libclang-rt-14-dev python3 googletest libgtest-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
    mingw-w64 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
    wine wine64 xvfb xauth x11-utils xdotool imagemagick
)
missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
