#!/usr/bin/env bash
# A journey that cannot fail proves nothing: each script here must fail, at its last line and for the reason given.
set -uo pipefail
play=$1
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
status=0

must_fail() {
  local reason=$1 output
  shift
  if output=$(printf '%s\n' 'template gallery' "$@" | "$play" - --shots "$shots" --size 640x360 2>&1); then
    echo "passed, but should fail: $*"
    status=1
  elif [[ $output != *"FAILED -:$(($# + 1)): "*"$reason"* || ! -s $shots/journey-failure.png ]]; then
    printf 'failed in another way: %s\n%s\n' "$*" "$output"
    status=1
  fi
  rm -f "$shots/journey-failure.png"
}

must_fail 'is not on the screen' 'tap "No such words"'
must_fail 'not 0' 'expect no Label'
must_fail 'reads' 'expect Label[0] is "No such words"'
must_fail 'There is no command' 'dance'
must_fail 'left over' 'wait 0 1'
must_fail 'no text field has the focus' 'type "x"'
must_fail 'NoSuchThing is not on the screen' 'expect Label clear of NoSuchThing'
must_fail 'was not logged' 'raise "once"' 'expect logged "once"' 'expect logged "once"'
# Going on past a failed line still pictures what follows, and the run still fails.
if printf '%s\n' 'template gallery' 'tap "No such words"' 'shot after' |
  "$play" - --keep-going --shots "$shots" --size 640x360 >/dev/null 2>&1; then
  echo "passed over a failed line, but did not fail"
  status=1
elif [[ ! -s $shots/after.png ]]; then
  echo "did not go on past a failed line"
  status=1
fi
exit $status
