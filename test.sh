#!/usr/bin/env bash
# Builds with the sanitizers and runs every test; no display or sound device is needed. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh dev
ctest --preset dev --parallel "$(nproc)" "$@"
