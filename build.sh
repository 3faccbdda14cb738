#!/usr/bin/env bash
# Installs missing packages, builds build/release and bakes the content.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
[[ -f build/release/build.ninja ]] || cmake --preset release
cmake --build build/release
