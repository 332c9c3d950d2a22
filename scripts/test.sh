#!/usr/bin/env bash
# Sets up, then builds and runs the whole test suite twice: the full preset
# (the development build's tests plus LibreOffice, Chromium and the Debian
# package, which is installed as root) and once under AddressSanitizer and
# UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
scripts/check-format.sh

# Widget tests run on the offscreen platform, also while CTest lists them;
# the end-to-end tests pick the X server they start themselves.
export QT_QPA_PLATFORM=offscreen

for preset in full asan; do
  echo "=== $preset build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "=== $preset tests ==="
  ctest --preset "$preset"
done
