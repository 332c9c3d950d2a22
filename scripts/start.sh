#!/usr/bin/env bash
# Sets up, builds the release program and starts it: build/release/bin/zindle.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/bin/zindle
