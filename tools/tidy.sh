#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the project's C++ sources, using the dev build's compile commands.
#   tools/tidy.sh                  the whole tree
#   tools/tidy.sh --changed [BASE] the sources changed since BASE (default main), and those beside a changed header
#   tools/tidy.sh FILE...          the given sources
# TIDY_JOBS sets the parallelism (default 4). Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

tidy=$(command -v clang-tidy-19 || true)
[[ -n $tidy ]] || { echo "tidy: clang-tidy-19 is missing (tools/install-packages.sh)" >&2; exit 2; }
jobs=${TIDY_JOBS:-4}
database=build/dev/compile_commands.json
[[ -f $database ]] || cmake --preset dev >/dev/null

# clang-tidy cannot read the compiler's precompiled headers, and the sanitizer flags only slow it down:
# give it the same commands without them, so that each source is also checked to stand on its own. libstdc++ 12
# sorts stably with a function it has deprecated itself, which the precompiled header silences: without it every
# stable sort would fail, so deprecations are left to the build.
mkdir -p build/tidy
python3 - "$database" build/tidy/compile_commands.json <<'EOF'
import json, shlex, sys
entries = json.load(open(sys.argv[1]))
out = []
for entry in entries:
    if "/cmake/" in entry["file"] or "/CMakeFiles/" in entry["file"]:
        continue
    words, kept, skip = shlex.split(entry["command"]), [], 0
    for i, word in enumerate(words):
        if skip:
            skip -= 1
            continue
        if word == "-Xclang" and i + 1 < len(words) and words[i + 1] in ("-include-pch", "-include"):
            skip = 3
            continue
        if word == "-Xclang" and i + 1 < len(words) and words[i + 1] == "-fno-pch-timestamp":
            skip = 1
            continue
        if word.startswith(("-fsanitize", "-fno-sanitize", "-Winvalid-pch")):
            continue
        kept.append(word)
    kept.insert(1, "-Wno-deprecated-declarations")
    out.append({"directory": entry["directory"], "file": entry["file"], "command": shlex.join(kept)})
json.dump(out, open(sys.argv[2], "w"), indent=0)
EOF

files=()
case ${1:-} in
  --changed)
    base=${2:-main}
    mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- src tests bench | grep -E '\.(cpp|h)$' || true)
    for path in "${changed[@]}"; do
      case $path in
        *.cpp) files+=("$PWD/$path") ;;
        *.h) [[ -f ${path%.h}.cpp ]] && files+=("$PWD/${path%.h}.cpp") ;;
      esac
    done
    [[ ${#files[@]} -gt 0 ]] || { echo "tidy: nothing changed"; exit 0; }
    ;;
  "") ;;
  *) for path in "$@"; do files+=("$(realpath "$path")"); done ;;
esac

# run-clang-tidy takes patterns; only what the database knows is checked, so generated and third-party sources
# stay out.
patterns=()
if [[ ${#files[@]} -eq 0 ]]; then
  patterns=("^$PWD/(src|tests|bench)/")
else
  for path in "${files[@]}"; do patterns+=("^$(printf '%s' "$path" | sed 's/[][\\.^$*+?(){}|]/\\&/g')\$"); done
fi

exec run-clang-tidy-19 -quiet -j "$jobs" -clang-tidy-binary "$tidy" -p build/tidy "${patterns[@]}"
