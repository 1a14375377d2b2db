#!/usr/bin/env bash
# The long, bounded checks that ./test.sh leaves out. soak.sh [fuzz|monkey]... (both by default)
#   fuzz    libFuzzer on the places where outside bytes enter, FUZZ_SECONDS each (default 300)
#   monkey  MONKEY_INPUTS random inputs (default 200000) from each named account state, side by side
# A fault leaves its input in build/fuzz/findings or its picture in build/soak; turn each one into a small
# regression test beside the code it broke.
set -euo pipefail
cd "$(dirname "$0")"

fuzz() {
  local seconds=${FUZZ_SECONDS:-300} targets=(fuzz_frames fuzz_text fuzz_records fuzz_server)
  tools/build.sh fuzz "${targets[@]}"
  mkdir -p build/fuzz/findings
  for target in "${targets[@]}"; do
    local corpus=build/fuzz/corpus/$target
    mkdir -p "$corpus"
    echo "== $target, ${seconds}s"
    build/fuzz/bin/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- "$corpus" tests/fuzz/seeds/"$target"
  done
}

monkey() {
  local inputs=${MONKEY_INPUTS:-200000} seed=${MONKEY_SEED:-1} pids=() failed=0
  tools/build.sh dev corvane-play
  mkdir -p build/soak
  for state in new past-tutorial rich level-cap; do
    SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/dev/bin/corvane-play --monkey "$inputs" --seed "$seed" \
      --start "$state" --shots build/soak/"$state" >build/soak/"$state".log 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  for state in new past-tutorial rich level-cap; do
    echo "== monkey from $state"
    tail -n 3 build/soak/"$state".log
  done
  return "$failed"
}

for check in "${@:-fuzz monkey}"; do
  for name in $check; do "$name"; done
done
