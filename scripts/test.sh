#!/usr/bin/env bash
# Sets up, then builds and runs the whole test suite twice: the full preset
# (the development build's tests plus LibreOffice, Chromium and the Debian
# package, which is installed as root) and once under AddressSanitizer and
# UBSan; then the Windows stage when its toolchain is there.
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

# The Windows build, under Wine, where its toolchain is cached or a prebuilt
# copy of it is at hand; otherwise one line says how to get it.
if scripts/windows/toolchain.sh --check; then
  echo "=== windows build and tests ==="
  scripts/windows/test.sh
else
  echo "=== windows stage skipped: no Windows toolchain; build it once with scripts/windows/toolchain.sh ==="
fi
