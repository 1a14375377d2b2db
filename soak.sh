#!/usr/bin/env bash
# The long, bounded checks that ./test.sh leaves out.
# soak.sh [fuzz|monkey|load|hostile|threads|leaks|killed|damaged|network|tidy]... (all by default)
#   fuzz    libFuzzer on the places where outside bytes enter, FUZZ_SECONDS each (default 300)
#   monkey  MONKEY_INPUTS random inputs (default 200000) from each named account state, side by side
#   load    LOAD_CLIENTS players (default 200) on one corvane-server of LOAD_PRESET (default dev, with the
#           sanitizers) over loopback for LOAD_SECONDS (default 60); no error, and every wallet adds up
#   hostile one hostile player on a release corvane-server over loopback (tools/hostile.py, about two minutes): idle and
#           bare connections, password checks in a loop, fake accounts, lockouts and e-mail lookups, clients that do not
#           read, look-alike names; everyone else must still be served
#   threads the tests of the link, the socket server and the workers under the thread sanitizer
#   leaks   LEAK_ROUNDS restarts and battles (default 100) in the release build; the resident memory after them is
#           within 5% of what it was after the first ten
#   killed  KILLS times (default 200, KILL_PARALLEL side by side) the game is killed at a random moment of play, and
#           started again on the same data: it must reach the lounge or the tutorial, and show the wallet and
#           inventory that it last showed (or a later one, when an answer was on its way)
#   damaged each file of a played data folder cut short, and filled with noise (DAMAGE_PARALLEL launches side by side,
#           default 4); then a full disk. Each launch must
#           reach the lounge or the tutorial, or stop with a message that names the file, and never replace the
#           database silently
#   network NETWORK_INPUTS random inputs (default 200000) from each named account state, with answers delayed and
#           lost and the connection cut; the game must always come back, and its wallet be the backend's at the end
#           monkey and network play the checked build (optimised, with dev's sanitizers and checks), or SOAK_PLAYER, a
#           corvane-play built before, such as a copy that later builds leave alone; MONKEY_SEED (default 1) seeds both
#   tidy    clang-tidy over the whole tree, and each header compiled alone (tools/tidy.sh; TIDY_JOBS in parallel,
#           default 4)
# A fault leaves its input in build/fuzz/findings or its picture in build/soak; turn each one into a small
# regression test beside the code it broke.
set -euo pipefail
cd "$(dirname "$0")"

fuzz() {
  local seconds=${FUZZ_SECONDS:-300} targets=(fuzz_frames fuzz_text fuzz_model fuzz_records fuzz_server)
  tools/build.sh fuzz "${targets[@]}"
  mkdir -p build/fuzz/findings
  for target in "${targets[@]}"; do
    local corpus=build/fuzz/corpus/$target
    mkdir -p "$corpus"
    echo "== $target, ${seconds}s"
    # A model's seed is one of the game's smallest models, which is larger than the other targets' inputs.
    local length=8192
    if [[ $target == fuzz_model ]]; then length=16384; fi
    build/fuzz/bin/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len="$length" \
      -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- "$corpus" tests/fuzz/seeds/"$target"
  done
}

# The corvane-play of the random runs.
random_player() {
  if [[ -z ${SOAK_PLAYER:-} ]]; then
    tools/build.sh checked corvane-play >&2
    echo build/checked/bin/corvane-play
  elif [[ -x $SOAK_PLAYER ]]; then
    echo "$SOAK_PLAYER"
  else
    echo "SOAK_PLAYER is no program: $SOAK_PLAYER" >&2
    return 1
  fi
}

monkey() {
  local inputs=${MONKEY_INPUTS:-200000} seed=${MONKEY_SEED:-1} pids=() failed=0 player
  player=$(random_player)
  mkdir -p build/soak
  for state in new past-tutorial rich level-cap; do
    SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$player" --monkey "$inputs" --seed "$seed" \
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

# Starts a corvane-server of PRESET on a free loopback port with its output in LOG, runs COMMAND with the port and the
# server's process id after its own arguments, and stops the server: with_server PRESET LOG [OPTION...] -- COMMAND...
with_server() {
  local preset=$1 log=$2 options=() data port="" failed=0
  shift 2
  while [[ $1 != -- ]]; do
    options+=("$1")
    shift
  done
  shift
  data=$(mktemp -d)
  build/"$preset"/bin/corvane-server --listen 127.0.0.1:0 --data-dir "$data" "${options[@]}" >"$log" 2>&1 &
  local pid=$!
  for ((tries = 0; tries < 600 && ${#port} == 0; ++tries)); do
    sleep 0.1
    port=$(sed -n 's/^Listening on ws:\/\/127\.0\.0\.1:\([0-9]*\)$/\1/p' "$log")
  done
  if [[ -n $port ]]; then
    "$@" "$port" "$pid" || failed=1
  else
    cat "$log"
    failed=1
  fi
  kill -TERM "$pid"
  wait "$pid" || failed=1
  rm -rf "$data"
  return "$failed"
}

# play_load PORT PID, with the clients and seconds of load.
play_load() {
  echo "== load: $clients clients for ${seconds}s on port $1"
  build/dev/bin/corvane-load --server "ws://127.0.0.1:$1" --clients "$clients" --seconds "$seconds" |
    tee build/soak/load.log
}

load() {
  local clients=${LOAD_CLIENTS:-200} seconds=${LOAD_SECONDS:-60} preset=${LOAD_PRESET:-dev}
  tools/build.sh dev corvane-load
  tools/build.sh "$preset" corvane-server
  mkdir -p build/soak
  # All its players share one address.
  with_server "$preset" build/soak/load-server.log --allow-operations --players-per-address "$((clients + 8))" -- \
    play_load
}

# play_hostile PORT PID
play_hostile() {
  echo "== hostile: one player against the server on port $1"
  timeout 600 python3 tools/hostile.py "$1" "$2" | tee build/soak/hostile.log
}

hostile() {
  tools/build.sh release corvane-server
  mkdir -p build/soak
  with_server release build/soak/hostile-server.log -- play_hostile
}

threads() {
  tools/build.sh tsan core_tests platform_tests server_tests corvane-server
  local -x TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
  echo "== threads: workers"
  build/tsan/bin/core_tests
  echo "== threads: platform"
  build/tsan/bin/platform_tests
  echo "== threads: link and socket server"
  build/tsan/bin/server_tests --gtest_filter='*LinkTest*:*SecureLink*:Listener*:Standalone*:HashingAside*'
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
  grep '^\(Resident memory\|Heap in use\):' build/soak/leaks.log | awk '
    /^Resident/ { kb[++resident] = $3 }
    /^Heap/ { heap[++heaps] = $4 }
    END {
      if (resident != 2 || heaps != 2) { print "the run did not reach both measurements"; exit 1 }
      growth = (kb[2] - kb[1]) * 100 / kb[1]
      printf "resident after 10: %d kB, at the end: %d kB (%+.1f%%)\n", kb[1], kb[2], growth
      printf "heap in use after 10: %d kB, at the end: %d kB (%+.1f%%)\n", heap[1], heap[2], (heap[2] - heap[1]) * 100 / heap[1]
      exit growth > 5
    }'
}

# Plays SCRIPT on the data folder DATA: play DATA SCRIPT LOG [ARGUMENTS...]
play() {
  local data=$1 script=$2 log=$3
  shift 3
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/dev/bin/corvane-play "$script" --data-dir "$data" \
    --shots "$(dirname "$log")" "$@" >"$log" 2>&1
}

# Lounge or tutorial, then what the game shows.
arrival_script() {
  printf 'arrive\nholdings\n' >"$1"
}

# One kill: kill_once NUMBER FOLDER; prints one word of outcome, and fails on a fault.
kill_once() {
  local number=$1 folder=$2 states=(new past-tutorial rich level-cap)
  local state=${states[number % 4]} data=$folder/data
  mkdir -p "$folder"
  printf 'start %s\nmonkey 1000000 telling\n' "$state" >"$folder"/play.play
  arrival_script "$folder"/arrive.play
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/dev/bin/corvane-play "$folder"/play.play --data-dir "$data" \
    --seed "$number" --shots "$folder" >"$folder"/killed.log 2>&1 &
  local pid=$!
  # From the launch's first frames to well into play, the same moments on every run.
  sleep "$(awk -v n="$number" 'BEGIN { srand(n); printf "%.2f", 1 + rand() * 24 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! play "$data" "$folder"/arrive.play "$folder"/relaunch.log --seed "$number" --log; then
    echo "kill $number ($state): the relaunch failed; see $folder/relaunch.log"
    return 1
  fi
  if grep -q 'is damaged' "$folder"/relaunch.log; then
    echo "kill $number ($state): a file was damaged: $(grep -m1 'is damaged' "$folder"/relaunch.log)"
    return 1
  fi
  local last now
  last=$(sed -n 's/^Shown: //p' "$folder"/killed.log | tail -n 1)
  now=$(sed -n 's/^Holdings: //p' "$folder"/relaunch.log | tail -n 1)
  if [[ -z $last || $last == none ]]; then
    echo "unplayed"
  elif [[ $now == "$last" ]]; then
    echo "kept"
  elif sed -n 's/^Shown: //p' "$folder"/killed.log | grep -qxF -- "$now"; then
    echo "kill $number ($state): the relaunch shows an earlier state"
    echo "  last shown: $last"
    echo "  relaunched: $now"
    return 1
  else
    echo "ahead"
  fi
}

killed() {
  local kills=${KILLS:-200} parallel=${KILL_PARALLEL:-4} root=build/soak/killed failed=0
  tools/build.sh dev corvane-play
  rm -rf "$root"
  mkdir -p "$root"
  echo "== killed: $kills kills, $parallel side by side"
  for ((first = 1; first <= kills; first += parallel)); do
    local pids=()
    for ((number = first; number < first + parallel && number <= kills; ++number)); do
      kill_once "$number" "$root/$number" >"$root/$number.outcome" 2>&1 &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  done
  cat "$root"/*.outcome | grep -v '^\(kept\|ahead\|unplayed\)$' || true
  for outcome in kept ahead unplayed; do
    echo "$outcome: $(cat "$root"/*.outcome | grep -cx "$outcome" || true)"
  done
  return "$failed"
}

# Damages one file: damage FILE cut|noise
damage() {
  local size
  size=$(stat -c %s "$1")
  case $2 in
    cut) truncate -s $((size / 2)) "$1" ;;
    noise) head -c "$((size > 0 ? size : 64))" /dev/urandom >"$1" ;;
  esac
}

# A launch on a damaged data folder: damaged_launch TEMPLATE FOLDER FILE MODE; prints one line of outcome.
damaged_launch() {
  local template=$1 folder=$2 file=$3 mode=$4 data=$2/data
  rm -rf "$folder"
  mkdir -p "$folder"
  cp -a "$template" "$data"
  damage "$data/$file" "$mode"
  local before
  before=$(sha1sum <"$data"/backend.db)
  arrival_script "$folder"/arrive.play
  if play "$data" "$folder"/arrive.play "$folder"/launch.log --log; then
    if [[ $(sed -n 's/^Holdings: //p' "$folder"/launch.log) != "$(cat "$template.holdings")" ]]; then
      echo "$file $mode: FAULT: the launch lost what the player held"
      return 1
    fi
    local aside
    aside=$(grep -m1 -o 'kept as [^ ]*' "$folder"/launch.log || true)
    echo "$file $mode: reached the game${aside:+, the damaged file $aside}"
  elif grep -q "$(basename "$file")" "$folder"/launch.log && ! grep -q 'JourneyFailure\|AddressSanitizer\|runtime error' "$folder"/launch.log; then
    echo "$file $mode: stopped with: $(grep -m1 "$(basename "$file")" "$folder"/launch.log | cut -c1-160)"
  else
    echo "$file $mode: FAULT: see $folder/launch.log"
    return 1
  fi
  if [[ -f $data/backend.db && $(sha1sum <"$data"/backend.db) != "$before" && $file == backend.db* ]]; then
    [[ -f $data/backend.db.damaged ]] || { echo "$file $mode: FAULT: the database was replaced"; return 1; }
  fi
}

damaged() {
  local root=build/soak/damaged failed=0
  tools/build.sh dev corvane-play
  rm -rf "$root"
  mkdir -p "$root"
  local template=$root/template
  printf 'start rich\nmonkey 400\ngoto Shop\ngoto Hangar\ngoto Lounge\nholdings\n' >"$root"/template.play
  play "$template" "$root"/template.play "$root"/template.log || { cat "$root"/template.log; return 1; }
  sed -n 's/^Holdings: //p' "$root"/template.log >"$template.holdings"
  echo "== damaged: each file of the data folder cut short and filled with noise"
  local files
  mapfile -t files < <(cd "$template" && find . -type f ! -name '*.lock' | sed 's|^\./||' | sort)
  local cases=0 pids=()
  for file in "${files[@]}"; do
    for mode in cut noise; do
      ((++cases))
      damaged_launch "$template" "$root/case$cases" "$file" "$mode" >"$root/case$cases.outcome" 2>&1 &
      pids+=($!)
      if ((${#pids[@]} == ${DAMAGE_PARALLEL:-4})); then
        for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
        pids=()
      fi
    done
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  for ((number = 1; number <= cases; ++number)); do cat "$root/case$number.outcome"; done

  echo "== damaged: a full disk"
  local disk=$root/disk
  mkdir -p "$disk"
  mount -t tmpfs -o size=$(($(du -sk "$template" | cut -f1) + 1024))k tmpfs "$disk" || return 1
  cp -a "$template" "$disk"/data
  printf 'monkey 1500\n' >"$root"/full.play
  arrival_script "$root"/after.play
  # The disk fills up during play, once the database is open; the game may stop on the errors it logs.
  play "$disk"/data "$root"/full.play "$root"/full.log --log &
  local pid=$!
  sleep 8
  head -c $((($(df -k --output=avail "$disk" | tail -n 1) - 8) * 1024)) /dev/zero >"$disk"/filler 2>/dev/null || true
  wait "$pid" || true
  if grep -q 'AddressSanitizer\|runtime error\|^exception' "$root"/full.log; then
    echo "full disk: FAULT: see $root/full.log"
    failed=1
  elif grep -q 'There is no room left on the disk\|"error":"disk-full"' "$root"/full.log; then
    echo "full disk: the player was told that there is no room"
  else
    echo "full disk: FAULT: the player was not told; see $root/full.log"
    failed=1
  fi
  # With room again, the game comes back on the same data, and agrees with the database.
  rm -f "$disk"/filler
  if play "$disk"/data "$root"/after.play "$root"/after.log --log; then
    echo "full disk: with room again, the game came back"
  else
    echo "full disk: FAULT: with room again, the game did not come back; see $root/after.log"
    failed=1
  fi
  umount "$disk"
  return "$failed"
}

network() {
  local inputs=${NETWORK_INPUTS:-200000} seed=${MONKEY_SEED:-1} pids=() failed=0 player
  player=$(random_player)
  mkdir -p build/soak/network
  for state in new past-tutorial rich level-cap; do
    printf 'start %s\nmonkey %d faulty\n' "$state" "$inputs" >build/soak/network/"$state".play
    SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$player" build/soak/network/"$state".play \
      --seed "$seed" --shots build/soak/network/"$state" >build/soak/network/"$state".log 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  for state in new past-tutorial rich level-cap; do
    echo "== network from $state"
    tail -n 3 build/soak/network/"$state".log
  done
  return "$failed"
}

tidy() {
  tools/tidy.sh
}

for check in "${@:-fuzz monkey load hostile threads leaks killed damaged network tidy}"; do
  for name in $check; do "$name"; done
done
