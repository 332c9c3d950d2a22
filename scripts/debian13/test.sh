#!/usr/bin/env bash
# The Debian 13 stage: the dev preset's tests built and run on Debian 13
# ("trixie": Qt 6.8, GCC 14) in a system of its own, made once per machine
# with debootstrap into a cache folder outside the work tree. The checkout is
# bind-mounted into that system, scripts/setup-deps.sh installs what is
# missing there, and the build lands in build/debian13 of the checkout.
#
# Usage: scripts/debian13/test.sh [--check | --print-root | --make-system]
#   --check        exit 0 when the system is made, 1 otherwise; changes nothing
#   --print-root   print the cache folder and exit
#   --make-system  make the system (as root) and stop there
# Environment: ZINDLE_DEBIAN13_ROOT (cache folder), DEBIAN_MIRROR.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
root=${ZINDLE_DEBIAN13_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/zindle-debian13}
system=$root/system
stamp=$root/complete
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
# Where the checkout appears inside the system.
inside=/zindle
cache=$(ccache -k cache_dir 2>/dev/null || echo "$root/ccache")

log() { printf '=== %s %s\n' "$(date -u +%H:%M:%S)" "$*"; }

case ${1:-} in
    --print-root) echo "$root"; exit 0 ;;
    --check) [ -e "$stamp" ]; exit ;;
esac

[ "$(id -u)" -eq 0 ] || { echo "The Debian 13 stage runs as root (debootstrap, chroot)." >&2; exit 1; }

make_system() {
    [ -e "$stamp" ] && return
    command -v debootstrap >/dev/null || {
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
    }
    local t0=$SECONDS
    rm -rf "$system"
    mkdir -p "$root"
    log "making a Debian 13 system in $system"
    debootstrap --variant=minbase --include=ccache trixie "$system" "$mirror" >"$root/debootstrap.log" 2>&1 \
        || { tail -20 "$root/debootstrap.log" >&2; exit 1; }
    printf 'deb %s trixie main\ndeb %s trixie-updates main\n' "$mirror" "$mirror" \
        >"$system/etc/apt/sources.list"
    echo "system: $((SECONDS - t0)) s" >>"$root/times.txt"
    touch "$stamp"
}

mounted=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[$i]}" 2>/dev/null || true
    done
}
trap unmount_all EXIT

mount_into_system() { # source target mount's options...
    local source=$1 target=$2
    shift 2
    mkdir -p "$target"
    mount "$@" "$source" "$target"
    mounted+=("$target")
}

enter_system() {
    mount_into_system proc "$system/proc" -t proc
    mount_into_system sysfs "$system/sys" -t sysfs
    mount_into_system /dev "$system/dev" --rbind
    mount_into_system tmpfs "$system/tmp" -t tmpfs
    mount_into_system tmpfs "$system/run" -t tmpfs
    mount_into_system "$repo" "$system$inside" --bind
    # The compiler differs from the host's, so its entries stay apart from the
    # host's in one shared cache.
    mkdir -p "$cache"
    mount_into_system "$cache" "$system/root/.cache/ccache" --bind
    cp /etc/resolv.conf "$system/etc/resolv.conf"
}

in_system() {
    chroot "$system" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM=dumb CI="${CI:-}" CCACHE_DIR=/root/.cache/ccache CCACHE_BASEDIR=$inside \
        CCACHE_NOHASHDIR=true CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
}

make_system
[ "${1:-}" = --make-system ] && exit 0

start=$SECONDS
enter_system
log "installing what the tests need"
in_system bash -c "command -v ccache >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ccache"
in_system bash -c "cd $inside && scripts/setup-deps.sh"
log "building and testing the dev preset"
in_system bash -c "cd $inside && export QT_QPA_PLATFORM=offscreen \
    && cmake --preset debian13 >/dev/null && cmake --build --preset debian13 && ctest --preset debian13"
echo "Debian 13 stage: $((SECONDS - start)) s"
