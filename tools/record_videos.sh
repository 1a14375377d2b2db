#!/usr/bin/env bash
# Records the tutorial's videos from the game's own scenes, with the journey runner, into assets/videos.
#   tools/record_videos.sh [path/to/corvane-play]
set -euo pipefail
cd "$(dirname "$0")/.."
play=${1:-build/dev/bin/corvane-play}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for clip in intro boss; do
  "$play" "tools/videos/$clip.play" --shots "$out"
  install -D -m 644 "$out/$clip.ogv" "assets/videos/$clip.ogv"
done
