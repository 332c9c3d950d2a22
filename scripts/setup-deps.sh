#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zindle need,
# if any is missing. Run as root on a fresh Debian 12 machine.
set -euo pipefail

packages=(
    build-essential cmake pkg-config clang-format shellcheck ccache
    # clang builds beside GCC; libFuzzer and the sanitizers' run-time come with
    # clang's run-time libraries, which clang only recommends
    clang libclang-rt-dev
    qt6-base-dev libgl-dev
    libgtest-dev
    libelf-dev libsimpleini-dev libxml2-dev libfontconfig-dev libfreetype-dev fontconfig libpng-dev
    fonts-dejavu-core xdg-utils
    fonts-noto-core fonts-noto-color-emoji fonts-urw-base35 fonts-liberation2 fonts-wqy-zenhei
    xvfb xdotool xclip x11-utils libxcb1-dev
    libreoffice-writer-nogui chromium python3 poppler-utils qt6-svg-dev libxml2-utils
    librsvg2-bin qt6-wayland imagemagick
    desktop-file-utils appstream man-db lintian file
    weston wl-clipboard
    at-spi2-core python3-pyatspi dbus-daemon
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run this script as root (or install them with sudo apt-get install)." >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
