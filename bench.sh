#!/usr/bin/env bash
# Builds the release preset and prints one line a figure: name value unit budget. Fails when one is over its budget.
# Each group runs in a process of its own, so that its start-up and its peak memory are its own. An argument keeps to
# the groups whose name contains it. "build" times a clean development build, without the compiler cache, and the
# rebuild after one .cpp changes, on BUILD_JOBS (default 8) jobs; only that argument runs it.
set -euo pipefail
cd "$(dirname "$0")"

failed=0

figure() {
  printf '%s %.4g %s %g\n' "$1" "$2" "$3" "$4"
  awk -v value="$2" -v budget="$4" 'BEGIN { exit !(value <= budget) }' || { echo "$1: over its budget" >&2; failed=1; }
}

seconds_of() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { print end - start }'
}

build_times() {
  local folder=build/bench-dev jobs=${BUILD_JOBS:-8} clean touched=src/game/quests/service/quest_service_next.cpp
  echo "# load before the builds: $(cut -d' ' -f1-3 /proc/loadavg)"
  rm -rf "$folder"
  CCACHE_DISABLE=1 cmake --preset dev -B "$folder" >/dev/null
  clean=$(CCACHE_DISABLE=1 seconds_of cmake --build "$folder" -- -j"$jobs")
  figure build.clean_dev "$(awk -v s="$clean" 'BEGIN { print s / 60 }')" min 10
  touch "$touched"
  figure build.one_cpp "$(CCACHE_DISABLE=1 seconds_of cmake --build "$folder" -- -j"$jobs")" s 15
  echo "# load after the builds: $(cut -d' ' -f1-3 /proc/loadavg)"
  rm -rf "$folder"
}

if [[ ${1-} == build ]]; then
  build_times
  exit "$failed"
fi

cmake --preset release >/dev/null
cmake --build --preset release --target corvane-bench >&2
echo "# load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
ran=0
for group in $(build/release/bin/corvane-bench --list); do
  [[ $group == *"${1-}"* ]] || continue
  ran=1
  build/release/bin/corvane-bench "$group" || failed=1
done
((ran)) || { echo "${1-}: no such group" >&2; failed=1; }
exit "$failed"
