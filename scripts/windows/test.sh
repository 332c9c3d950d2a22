#!/usr/bin/env bash
# The Windows stage: the programs and tests cross-built with the "windows"
# preset, the installer and the portable zip made, and every test labelled
# "windows" run under Wine (unit and widget tests, the end-to-end session,
# the installer's silent install and uninstall). Needs the toolchain
# (scripts/windows/toolchain.sh, which this runs first: it returns at once
# when the toolchain is cached).
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$SECONDS

scripts/windows/toolchain.sh
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
fi
cmake --preset windows >/dev/null
cmake --build --preset windows
scripts/windows/package.sh
ctest --preset windows
echo "Windows stage: $((SECONDS - start)) s"
