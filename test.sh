#!/usr/bin/env bash
# Builds everything and runs every test under the address and undefined-behaviour sanitizers, then the threaded code
# once more under the thread sanitizer. Needs no display.
set -euo pipefail
cd "$(dirname "$0")"

./build.sh
for preset in asan tsan; do
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
