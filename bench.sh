#!/usr/bin/env bash
# Builds the release preset and prints one line a figure: name value unit budget. Fails when one is over its budget.
# An argument keeps to the groups whose name contains it.
set -euo pipefail
cd "$(dirname "$0")"

cmake --preset release >/dev/null
cmake --build --preset release --target corvane-bench >&2
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null exec build/release/bin/corvane-bench "$@"
