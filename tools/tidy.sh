#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the project's C++ sources, using the dev build's compile commands, and
# compiles each header alone, so that every file includes what it uses.
#   tools/tidy.sh                  the whole tree
#   tools/tidy.sh --changed [BASE] the lines changed since BASE (default main): the changed sources, and the sources
#                                  beside a changed header, report findings only on the lines that the change wrote;
#                                  tools/tidy_base names the base to give it
#   tools/tidy.sh FILE...          the given files
# TIDY_JOBS sets the parallelism (default 4). Any finding, or a header that does not compile alone, fails the run.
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

files=() headers=()
case ${1:-} in
  --changed)
    base=${2:-main}
    # An unknown base would list nothing and pass.
    git rev-parse --verify --quiet "$base^{commit}" >/dev/null || { echo "tidy: $base is no commit here" >&2; exit 2; }
    mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- src tests bench | grep -E '\.(cpp|h)$' || true)
    for path in "${changed[@]}"; do
      case $path in
        *.cpp) files+=("$PWD/$path") ;;
        *.h)
          headers+=("$path")
          [[ -f ${path%.h}.cpp ]] && files+=("$PWD/${path%.h}.cpp")
          ;;
      esac
    done
    [[ ${#files[@]} -gt 0 || ${#headers[@]} -gt 0 ]] || { echo "tidy: nothing changed"; exit 0; }
    # Findings on lines that the change did not write belong to older code: clang-tidy reports only the added and
    # rewritten lines of the changed files.
    lineFilter=$(git diff -U0 --no-color --no-ext-diff --src-prefix=a/ --dst-prefix=b/ --diff-filter=d "$base" -- "${changed[@]}" | python3 -c '
import json, re, sys
ranges, name = {}, None
for line in sys.stdin:
    if line.startswith("+++ "):
        name = line[6:].rstrip("\n") if line.startswith("+++ b/") else None
    elif name and (hunk := re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", line)):
        start, count = int(hunk[1]), int(hunk[2] or 1)
        if count: ranges.setdefault(name, []).append([start, start + count - 1])
# A name is matched against the end of the path that the compiler sees.
print(json.dumps([{"name": "/" + path, "lines": lines} for path, lines in ranges.items()]))
')
    # Only deletions: nothing was written, and an empty filter would let every finding through.
    [[ $lineFilter != "[]" ]] || { echo "tidy: no line written"; exit 0; }
    ;;
  "") mapfile -t headers < <(git ls-files 'src/*.h' 'tests/*.h' 'bench/*.h') ;;
  *)
    for path in "$@"; do
      case $path in
        *.h) headers+=("$(realpath --relative-to=. "$path")") ;;
        *) files+=("$(realpath "$path")") ;;
      esac
    done
    ;;
esac

status=0

# Each header is included alone into an otherwise empty source, compiled with the flags of the sources nearest to it.
if [[ ${#headers[@]} -gt 0 ]]; then
  python3 - "$jobs" "${headers[@]}" <<'EOF' || status=1
import concurrent.futures, json, os, shlex, subprocess, sys
jobs, headers = int(sys.argv[1]), sys.argv[2:]
flags = {}
for entry in json.load(open("build/tidy/compile_commands.json")):
    command, skip = [], False
    for word in shlex.split(entry["command"]):
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        elif word not in ("-c", entry["file"]):
            command.append(word)
    flags.setdefault(os.path.dirname(entry["file"]), (entry["directory"], command))
os.makedirs("build/tidy/headers", exist_ok=True)


def check(header):
    folder = os.path.dirname(os.path.abspath(header))
    while folder not in flags and folder != os.path.dirname(folder):
        folder = os.path.dirname(folder)
    directory, command = flags.get(folder) or flags[os.path.abspath("src/core")]
    source = os.path.abspath("build/tidy/headers/" + header.replace("/", "_") + ".cpp")
    with open(source, "w") as out:
        out.write(f'#include "{os.path.abspath(header)}"\n')
    return header, subprocess.run(command + ["-fsyntax-only", source], cwd=directory, capture_output=True, text=True)


failed = 0
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    for header, result in pool.map(check, headers):
        if result.returncode:
            failed += 1
            print(f"tidy: {header} does not compile on its own\n{result.stderr}", end="")
print(f"tidy: {len(headers) - failed} of {len(headers)} headers compile on their own")
sys.exit(1 if failed else 0)
EOF
fi

# run-clang-tidy takes patterns; only what the database knows is checked, so generated and third-party sources
# stay out.
patterns=()
if [[ $# -eq 0 ]]; then
  patterns=("^$PWD/(src|tests|bench)/")
else
  for path in "${files[@]}"; do patterns+=("^$(printf '%s' "$path" | sed 's/[][\\.^$*+?(){}|]/\\&/g')\$"); done
fi
if [[ ${#patterns[@]} -gt 0 ]]; then
  filter=()
  [[ -n ${lineFilter:-} ]] && filter=(-line-filter "$lineFilter")
  run-clang-tidy-19 -quiet -j "$jobs" -clang-tidy-binary "$tidy" -p build/tidy "${filter[@]}" "${patterns[@]}" || status=1
fi
exit $status
