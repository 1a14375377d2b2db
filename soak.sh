#!/usr/bin/env bash
# The long, bounded checks that ./test.sh leaves out. soak.sh [fuzz|monkey|load|threads|leaks|tidy]... (all by default)
#   fuzz    libFuzzer on the places where outside bytes enter, FUZZ_SECONDS each (default 300)
#   monkey  MONKEY_INPUTS random inputs (default 200000) from each named account state, side by side
#   load    LOAD_CLIENTS players (default 200) on one corvane-server of LOAD_PRESET (default dev, with the
#           sanitizers) over loopback for LOAD_SECONDS (default 60); no error, and every wallet adds up
#   threads the tests of the link, the socket server and the workers under the thread sanitizer
#   leaks   LEAK_ROUNDS restarts and battles (default 100) in the release build; the resident memory after them is
#           within 5% of what it was after the first ten
#   tidy    clang-tidy over the whole tree (tools/tidy.sh; TIDY_JOBS in parallel, default 4)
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

load() {
  local clients=${LOAD_CLIENTS:-200} seconds=${LOAD_SECONDS:-60} preset=${LOAD_PRESET:-dev}
  local data log=build/soak/load-server.log address="" failed=0
  tools/build.sh dev corvane-load
  tools/build.sh "$preset" corvane-server
  mkdir -p build/soak
  data=$(mktemp -d)
  build/"$preset"/bin/corvane-server --listen 127.0.0.1:0 --data-dir "$data" --allow-operations >"$log" 2>&1 &
  local pid=$!
  for ((tries = 0; tries < 600 && ${#address} == 0; ++tries)); do
    sleep 0.1
    address=$(sed -n 's/^Listening on \(ws:\/\/127\.0\.0\.1:[0-9]*\)$/\1/p' "$log")
  done
  echo "== load: $clients clients for ${seconds}s on ${address:-nothing}"
  if [[ -n $address ]]; then
    build/dev/bin/corvane-load --server "$address" --clients "$clients" --seconds "$seconds" | tee build/soak/load.log ||
      failed=1
  else
    cat "$log"
    failed=1
  fi
  kill -TERM "$pid"
  wait "$pid" || failed=1
  rm -rf "$data"
  return "$failed"
}

threads() {
  tools/build.sh tsan core_tests platform_tests server_tests corvane-server
  local -x TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
  echo "== threads: workers"
  build/tsan/bin/core_tests
  echo "== threads: platform"
  build/tsan/bin/platform_tests
  echo "== threads: link and socket server"
  build/tsan/bin/server_tests --gtest_filter='*LinkTest*:*SecureLink*:Listener*:Standalone*'
}

leaks() {
  local rounds=${LEAK_ROUNDS:-100} script=build/soak/leaks.play
  ((rounds > 10)) || { echo "LEAK_ROUNDS must be more than 10, the rounds of the first measurement"; return 1; }
  tools/build.sh release corvane-play
  mkdir -p build/soak
  {
    printf 'start rich\nscreen Lounge\n'
    for ((round = 1; round <= rounds; ++round)); do
      printf 'stage blue-3 red-3 %d\nwatch\nrelaunch\nscreen Lounge\n' "$round"
      if ((round == 10 || round == rounds)); then echo resident; fi
    done
  } >"$script"
  echo "== leaks: $rounds restarts and battles"
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bin/corvane-play "$script" | tee build/soak/leaks.log
  grep '^Resident memory:' build/soak/leaks.log | awk '
    { kb[NR] = $3 }
    END {
      if (NR != 2) { print "the run did not reach both measurements"; exit 1 }
      growth = (kb[2] - kb[1]) * 100 / kb[1]
      printf "resident after 10: %d kB, at the end: %d kB (%+.1f%%)\n", kb[1], kb[2], growth
      exit growth > 5
    }'
}

tidy() {
  tools/tidy.sh
}

for check in "${@:-fuzz monkey load threads leaks tidy}"; do
  for name in $check; do "$name"; done
done
