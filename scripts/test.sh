#!/usr/bin/env bash
# Sets up, then builds and runs the whole test suite twice: the full preset
# (the development build's tests plus LibreOffice, Chromium and the Debian
# package, which is installed as root) and once under AddressSanitizer and
# UBSan; then, with clang, the clang build's unit tests and every fuzz target
# for 60 seconds; then the Windows stage when its toolchain is there. Each
# stage prints the time it took.
set -euo pipefail
cd "$(dirname "$0")/.."

# timed <stage> <command...>: runs the command and says how long it took.
timed() {
    local stage=$1 from=$SECONDS
    shift
    echo "=== $stage ==="
    "$@"
    echo "=== $stage: $((SECONDS - from)) s ==="
}

# build_and_test <configure and build preset> <test preset>
build_and_test() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
    ctest --preset "$2"
}

timed "set-up" scripts/setup-deps.sh
timed "format" scripts/check-format.sh

# ccache serves every build: a second run on the same machine compiles only
# what changed. Paths are taken relative to the checkout, so that another
# clone of it finds the same entries.
if command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
fi

# Widget tests run on the offscreen platform, also while CTest lists them;
# the end-to-end tests pick the X server they start themselves.
export QT_QPA_PLATFORM=offscreen

for preset in full asan; do
    timed "$preset build and tests" build_and_test "$preset" "$preset"
done

# clang beside GCC, and the fuzz targets, which need clang's libFuzzer: each
# runs for a minute, and any finding fails the run.
if command -v clang++ >/dev/null; then
    timed "clang build and unit tests" build_and_test clang clang
    timed "fuzz targets, 60 s each" scripts/fuzz.sh 60
else
    echo "=== clang and fuzz stages skipped: no clang; scripts/setup-deps.sh installs it ==="
fi

# The Windows build, under Wine, where its toolchain is cached or a prebuilt
# copy of it is at hand; otherwise one line says how to get it.
if scripts/windows/toolchain.sh --check; then
    timed "windows build and tests" scripts/windows/test.sh
else
    echo "=== windows stage skipped: no Windows toolchain; build it once with scripts/windows/toolchain.sh ==="
fi
