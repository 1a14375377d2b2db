#!/usr/bin/env bash
# check_release.sh RELEASE_PROGRAM... [--development PROGRAM] [--release-folder DIR]: fails when a release program holds any of the developer
# tools (the debug panel, the request counter, the fault injector and the rest of corvane::devtools). A development
# program named after --development must hold them, which shows that the search finds what it looks for. The programs
# of a --release-folder are checked when it exists; under CI it must. With no release program to check it exits 77,
# which the test runner counts as skipped.
set -euo pipefail

nm=$(command -v llvm-nm-19 || command -v llvm-nm || command -v nm)
pattern='corvane::devtools::(DebugPanel|RequestBreaker|PersistentCounter|DeveloperTools)'

count() { "$nm" -C --defined-only "$1" | grep -cE "$pattern" || true; }

release=()
development=()
while (($#)); do
  if [[ $1 == --development ]]; then
    development+=("$2")
    shift 2
  elif [[ $1 == --release-folder ]]; then
    if [[ -x $2/corvane ]]; then
      release+=("$2/corvane" "$2/corvane-play")
    elif [[ -n ${CI:-} ]]; then
      echo "$2: no release build to check" >&2
      exit 1
    fi
    shift 2
  else
    release+=("$1")
    shift
  fi
done

status=0
for program in "${development[@]}"; do
  if (($(count "$program") == 0)); then
    echo "$program: a development build without the developer tools" >&2
    status=1
  fi
done
for program in "${release[@]}"; do
  found=$(count "$program")
  if ((found > 0)); then
    echo "$program: a release build that holds $found symbols of the developer tools:" >&2
    "$nm" -C --defined-only "$program" | grep -E "$pattern" | head -5 >&2 || true
    status=1
  fi
done
if ((status == 0 && ${#release[@]} == 0)); then
  # Nothing was checked: say so, and let the test runner count it as skipped rather than passed.
  echo "no release build to check: skipped"
  exit 77
fi
((status == 0)) && echo "release holds no developer tools: ${release[*]}"
exit $status
