#!/usr/bin/env bash
# Installs the Debian packages Tavlora needs to build, run and test, when any is missing.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
    build-essential cmake pkg-config ccache
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
    libcairo2-dev libpango1.0-dev libglib2.0-dev libsodium-dev libgtk-3-dev libcups2-dev
    fonts-liberation2
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    xvfb xdotool x11-apps imagemagick
    cups cups-client poppler-utils python3
    fluidsynth fluid-soundfont-gm festival festvox-us-slt-hts espeak-ng sox lame
)

# CI also builds the fuzzers with clang and checks the formatting ...
if [ "${1:-}" = "ci" ]; then
    packages+=(clang libclang-rt-14-dev clang-format)
    # ... and checks the Debian package, its desktop entry and its AppStream metadata.
    packages+=(lintian desktop-file-utils appstream)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
