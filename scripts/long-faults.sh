#!/usr/bin/env bash
# Runs the fault tests at their full length under the sanitizers, each in a process of its own, and prints their
# figures. The argument, if any, is a GoogleTest filter. Needs the build trees of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --build --preset asan --target play_faults_tests
export PIPWALL_LONG=1 program=build/asan/bin/play_faults_tests

run_one() {
    local output
    if output=$("$program" --gtest_filter="$1" 2>&1); then
        echo "passed $1 $(grep -E '^[0-9]+ (actions|kills)' <<<"$output")"
    else
        printf 'FAILED %s\n%s\n' "$1" "$output"
        return 1
    fi
}
export -f run_one

"$program" --gtest_list_tests --gtest_filter="${1:-*}" |
    awk '/^[^ ]+\.( |$)/ { suite = $1 } /^  / { print suite $1 }' |
    xargs -r -n 1 -P "${JOBS:-$(nproc)}" bash -c 'run_one "$0"'
