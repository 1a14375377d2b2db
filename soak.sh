#!/usr/bin/env bash
# The long, bounded checks that ./test.sh leaves out. For now: libFuzzer on the places where outside bytes enter,
# FUZZ_SECONDS each (default 300). A crash leaves its input in build/fuzz/findings; turn each one into a small
# regression test beside the code it broke.
set -euo pipefail
cd "$(dirname "$0")"

seconds=${FUZZ_SECONDS:-300}
targets=(fuzz_frames fuzz_text fuzz_records fuzz_server)

tools/build.sh fuzz "${targets[@]}"
mkdir -p build/fuzz/findings
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "== $target, ${seconds}s"
  build/fuzz/bin/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- "$corpus" tests/fuzz/seeds/"$target"
done
