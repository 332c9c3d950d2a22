#!/usr/bin/env bash
# Builds the release program and packs it into a Debian package:
# build/release/zindle_<version>_<arch>.deb. Install it with
#   apt-get install ./build/release/zindle_*.deb
# A build folder and more CMake options may be given, for a package built
# apart from the release folder:  scripts/package.sh <folder> [-Doption...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
shift || true
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset release -B "$build" "${launcher[@]}" "$@" >/dev/null
cmake --build "$build" --parallel 2
(cd "$build" && cpack -G DEB)
