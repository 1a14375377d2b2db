#!/usr/bin/env bash
# Formats the C++ sources. With --check it changes nothing, and fails if it would.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[[ ${1:-} != --check ]] || options=(--dry-run --Werror)
find src tests bench cmake \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -P "$(nproc)" -n 64 clang-format-19 "${options[@]}"
