#!/usr/bin/env bash
# Builds the game and starts it. Options are passed on; see ./run.sh --help.
set -euo pipefail
root=$(dirname "$0")

"$root/build.sh"
exec "$root/build/release/bin/pipwall" "$@"
