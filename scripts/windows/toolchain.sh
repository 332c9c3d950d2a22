#!/usr/bin/env bash
# Builds, once per machine, what cross-building Zindle for Windows x64 needs: the mingw-w64 compiler,
# zlib, Wine and NSIS from Debian, and Qt 6.4.2 (qtbase with Qt Test, and Qt Svg), libpng, libxml2 and
# GoogleTest compiled from Debian's own sources with that compiler, installed into one prefix in a cache folder
# outside the work tree. A second run finds the cache and returns at once; a prebuilt copy
# (zindle-mingw-toolchain.tar.xz beside the main checkout in shared/toolchains/) is unpacked instead of building.
#
# Usage: scripts/windows/toolchain.sh [--print-root | --check]
#   --print-root  print the cache folder and exit
#   --check       exit 0 when the toolchain is ready (cached or unpackable), 1 otherwise; installs nothing
# Environment: ZINDLE_MINGW_ROOT (cache folder), ZINDLE_MINGW_TARBALL (prebuilt copy), JOBS (default 2),
#   ZINDLE_MINGW_BUILD_MISSING (set: build the parts a prebuilt copy lacks instead of asking for a new copy).
# Qt remembers the folder it was installed into, so the cache folder is fixed: unpack a copy at the same path.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
root=${ZINDLE_MINGW_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/zindle-mingw}
prefix=$root/prefix
qtver=6.4.2
jobs=${JOBS:-2}
stamp=$root/complete
# What a complete toolchain holds, each with its stamp file (Qt Svg is left out when its source cannot be
# fetched). A toolchain made before a part was added here gets that part on the next run.
parts=(qtbase libpng libxml2 googletest)

# The main checkout's folder, also when this runs from a linked work tree.
main_checkout() {
    local common
    common=$(git -C "$repo" rev-parse --path-format=absolute --git-common-dir 2>/dev/null) || { echo "$repo"; return; }
    dirname "$common"
}
tarball=${ZINDLE_MINGW_TARBALL:-$(dirname "$(main_checkout)")/shared/toolchains/zindle-mingw-toolchain.tar.xz}

ready() {
    [ -e "$stamp" ] || return 1
    local part
    for part in "${parts[@]}"; do
        [ -e "$root/stamp-$part" ] || return 1
    done
}

case ${1:-} in
    --print-root) echo "$root"; exit 0 ;;
    --check) ready || [ -e "$tarball" ]; exit ;;
esac

log() { printf '=== %s %s\n' "$(date -u +%H:%M:%S)" "$*"; }
# The long builds run at niceness 10, however the script itself was started.
quiet() {
    local step=$((10 - $(nice)))
    nice -n $((step > 0 ? step : 0)) "$@"
}

packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev libz-mingw-w64-dev
    wine wine64 fonts-wine nsis ninja-build ccache cmake perl python3 dpkg-dev xz-utils zip
    qt6-base-dev qt6-base-dev-tools googletest libsimpleini-dev
    xvfb xdotool xclip x11-utils fonts-liberation fonts-dejavu-core icoutils librsvg2-bin
)
install_packages() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        [ "$(id -u)" -eq 0 ] || { echo "Missing packages: ${missing[*]} (run as root)" >&2; exit 1; }
        log "installing ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    # std::thread needs the posix flavour of the compiler
    if [ "$(id -u)" -eq 0 ]; then
        update-alternatives --set x86_64-w64-mingw32-g++ /usr/bin/x86_64-w64-mingw32-g++-posix >/dev/null
        update-alternatives --set x86_64-w64-mingw32-gcc /usr/bin/x86_64-w64-mingw32-gcc-posix >/dev/null
    fi
    # the host Qt tools (moc, rcc, uic) must be the same version as the Qt built for Windows
    dpkg-query -W -f='${Version}\n' qt6-base-dev | grep -q "^$qtver" \
        || { echo "host qt6-base-dev is not $qtver" >&2; exit 1; }
}

# A cached toolchain still needs the packages that build with it and run
# its programs (a machine may bring the cache but not the packages).
install_packages
if ready; then
    log "toolchain ready in $root"
    exit 0
fi

if [ ! -e "$stamp" ] && [ -e "$tarball" ]; then
    log "unpacking $tarball into $(dirname "$root")"
    mkdir -p "$(dirname "$root")"
    tar -xJf "$tarball" -C "$(dirname "$root")"
    [ -e "$stamp" ] || { echo "$tarball holds no complete toolchain (zindle-mingw/complete is missing)" >&2; exit 1; }
    if ready; then
        log "toolchain ready in $root"
        exit 0
    fi
    # A part added to this script since the copy was made: building it here
    # would take long and leave every other machine without it, so the copy
    # is refreshed instead.
    lacking=()
    for part in "${parts[@]}"; do
        [ -e "$root/stamp-$part" ] || lacking+=("$part")
    done
    if [ -z "${ZINDLE_MINGW_BUILD_MISSING:-}" ]; then
        echo "The prebuilt toolchain $tarball lacks: ${lacking[*]}." >&2
        echo "Build them once with ZINDLE_MINGW_BUILD_MISSING=1 $0, then refresh the copy with the tar" >&2
        echo "command it prints at the end." >&2
        exit 1
    fi
    log "the prebuilt copy lacks ${lacking[*]}; building them"
fi

mkdir -p "$root/src" "$root/build" "$prefix"
# The toolchain file Qt is built with stays in the cache: the installed Qt refers to it by path.
cp "$repo/cmake/mingw-w64-x86_64.cmake" "$root/mingw-w64-x86_64.cmake"
tc=$root/mingw-w64-x86_64.cmake

fetch_sources() { # package...
    local list=/etc/apt/sources.list.d/zindle-deb-src.sources
    if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        [ "$(id -u)" -eq 0 ] || { echo "no deb-src entry: run as root once" >&2; exit 1; }
        log "adding a deb-src entry for bookworm"
        cat >"$list" <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
        apt-get update -qq
    fi
    local pkg
    for pkg in "$@"; do
        if ! ls -d "$root/src/$pkg"-*/ >/dev/null 2>&1; then
            log "fetching the Debian source of $pkg"
            (cd "$root/src" && apt-get source -qq "$pkg" >/dev/null) || {
                echo "the Debian source of $pkg could not be fetched" >&2
                return 1
            }
        fi
    done
}
# The unpacked source folder of a Debian source package (the first, should
# there be several versions).
srcdir() {
    local dir
    for dir in "$root/src/$1"-*/; do
        if [ -d "$dir" ]; then
            echo "$dir"
            return
        fi
    done
}

build_qtbase() {
    [ -e "$root/stamp-qtbase" ] && return
    fetch_sources qt6-base
    local src b t0
    src=$(srcdir qt6-base); b=$root/build/qtbase
    # Without Direct2D, Qt Gui leaves out the DirectWrite font database the windows plugin refers to.
    local integration=$src/src/plugins/platforms/windows/qwindowsintegration.cpp
    if grep -q '^#if QT_CONFIG(directwrite3)$' "$integration"; then
        sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' "$integration"
    fi
    t0=$(date +%s)
    # A build that was cut short goes on where it stopped.
    if [ -e "$b/build.ninja" ]; then
        log "resuming the qtbase build in $b"
    else
        rm -rf "$b"; mkdir -p "$b"
        configure_qtbase "$src" "$b"
    fi
    log "building qtbase (-j$jobs)"
    quiet ninja -C "$b" -j"$jobs" >>"$root/qtbase-build.log" 2>&1 \
        || { tail -30 "$root/qtbase-build.log" >&2; exit 1; }
    quiet cmake --install "$b" >"$root/qtbase-install.log" 2>&1
    echo "qtbase: $(($(date +%s) - t0)) s" >>"$root/times.txt"
    touch "$root/stamp-qtbase"
}

configure_qtbase() { # source build
    local src=$1 b=$2
    log "configuring qtbase"
    # tabletevent: Debian's tarball drops src/3rdparty/wintab; androiddeployqt: Debian's cross patch turns it on
    quiet cmake -S "$src" -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$tc" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DFEATURE_optimize_size=ON \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
        -DFEATURE_pkg_config=OFF -DFEATURE_testlib=ON \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_androiddeployqt=OFF \
        -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_png=ON -DFEATURE_system_png=OFF -DFEATURE_jpeg=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
        >"$root/qtbase-configure.log" 2>&1
}

build_qtsvg() {
    [ -e "$root/stamp-qtsvg" ] && return
    # Without Qt Svg the Windows build offers every export but SVG.
    if ! fetch_sources qt6-svg; then
        log "Qt Svg left out: its source is not to be had"
        return
    fi
    local src b t0
    src=$(srcdir qt6-svg); b=$root/build/qtsvg
    rm -rf "$b"; t0=$(date +%s)
    log "building qtsvg"
    quiet "$prefix/bin/qt-cmake" -S "$src" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
        >"$root/qtsvg-configure.log" 2>&1
    quiet ninja -C "$b" -j"$jobs" >"$root/qtsvg-build.log" 2>&1 || { tail -30 "$root/qtsvg-build.log" >&2; exit 1; }
    quiet cmake --install "$b" >>"$root/qtsvg-build.log" 2>&1
    echo "qtsvg: $(($(date +%s) - t0)) s" >>"$root/times.txt"
    touch "$root/stamp-qtsvg"
}

build_libpng() {
    [ -e "$root/stamp-libpng" ] && return
    fetch_sources libpng1.6
    local src b
    src=$(srcdir libpng1.6); b=$root/build/libpng
    rm -rf "$b"
    log "building libpng"
    quiet cmake -S "$src" -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$tc" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DPNG_SHARED=ON -DPNG_STATIC=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON \
        >"$root/libpng-build.log" 2>&1
    quiet ninja -C "$b" -j"$jobs" install >>"$root/libpng-build.log" 2>&1 \
        || { tail -30 "$root/libpng-build.log" >&2; exit 1; }
    touch "$root/stamp-libpng"
}

# libxml2 reads pasted HTML; only its parsers are needed (no network, no iconv: the pasted HTML is UTF-8).
build_libxml2() {
    [ -e "$root/stamp-libxml2" ] && return
    fetch_sources libxml2
    local src b
    src=$(srcdir libxml2); b=$root/build/libxml2
    rm -rf "$b"
    log "building libxml2"
    quiet cmake -S "$src" -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$tc" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON \
        -DLIBXML2_WITH_ICONV=OFF -DLIBXML2_WITH_LZMA=OFF -DLIBXML2_WITH_ZLIB=OFF -DLIBXML2_WITH_PYTHON=OFF \
        -DLIBXML2_WITH_PROGRAMS=OFF -DLIBXML2_WITH_TESTS=OFF -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF \
        -DLIBXML2_WITH_MODULES=OFF -DLIBXML2_WITH_CATALOG=OFF -DLIBXML2_WITH_DEBUG=OFF \
        >"$root/libxml2-build.log" 2>&1
    quiet ninja -C "$b" -j"$jobs" install >>"$root/libxml2-build.log" 2>&1 \
        || { tail -30 "$root/libxml2-build.log" >&2; exit 1; }
    touch "$root/stamp-libxml2"
}

build_googletest() {
    [ -e "$root/stamp-googletest" ] && return
    local b=$root/build/googletest
    rm -rf "$b"
    log "building GoogleTest"
    quiet cmake -S /usr/src/googletest -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$tc" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON \
        >"$root/googletest-build.log" 2>&1
    quiet ninja -C "$b" -j"$jobs" install >>"$root/googletest-build.log" 2>&1 \
        || { tail -30 "$root/googletest-build.log" >&2; exit 1; }
    touch "$root/stamp-googletest"
}

# SimpleIni is one header; the Windows build takes Debian's copy.
install_headers() {
    mkdir -p "$prefix/include"
    cp /usr/include/SimpleIni.h "$prefix/include/"
    [ ! -e /usr/include/ConvertUTF.h ] || cp /usr/include/ConvertUTF.h "$prefix/include/"
}

t0=$(date +%s)
build_qtbase
build_qtsvg
build_libpng
build_libxml2
build_googletest
install_headers
echo "total: $(($(date +%s) - t0)) s" >>"$root/times.txt"
touch "$stamp"
log "toolchain ready in $root ($(du -sh "$prefix" | cut -f1)); to share it:"
echo "  tar -cJf zindle-mingw-toolchain.tar.xz -C $(dirname "$root") --exclude=zindle-mingw/src --exclude=zindle-mingw/build zindle-mingw"
