# shellcheck shell=bash disable=SC2034,SC2154
# Sourced by the real-window tests: the scratch folder $work, the one game they run at a time ($game_pid), and its
# window. Each sourcing script sets $work and $runner (its name in messages) before, and stops the game itself where it
# must exit cleanly. The headless runs use $play, $size and $language; a script may define its own fail and headless.

# The desktop's keyring and sound device are no part of the test.
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
export ALSOFT_DRIVERS=null

game_pid=

stop_game() {
  [[ -n $game_pid ]] || return 0
  local pid=$game_pid
  game_pid=
  kill "$pid" 2>/dev/null || true
  wait "$pid"
}
# What a test starts beside the game, such as a backend of its own, is stopped with it however the test ends: a process
# left behind would keep writing into the folder being removed.
beside_game=()
stop_beside_game() {
  ((${#beside_game[@]})) || return 0
  kill "${beside_game[@]}" 2>/dev/null || true
  wait "${beside_game[@]}" 2>/dev/null || true
  beside_game=()
}
trap 'stop_game || true; stop_beside_game; rm -rf "$work"' EXIT

# Shows the end of the game's log and stops the test: fail REASON.
fail() {
  [[ -f $work/log ]] && tail -n 60 "$work/log" >&2
  echo "$runner: $1" >&2
  exit 1
}

# corvane-play without a window, reading its script from standard input.
headless() { SDL_VIDEODRIVER=offscreen "$play" - --size "$size" --language "$language" "$@"; }

has_window() { window=$(xdotool search --onlyvisible --name '^Corvane$' | head -n 1); }

# The simulated clock of corvane-play starts here. A window's game is set to it, so that it lives on a headless
# rehearsal's calendar and sees the same day's tasks, events and timers.
rehearsal_start="2027-03-01 12:00:00"

# The library that sets a game's clock.
find_faketime() {
  compgen -G '/usr/lib/*/faketime/libfaketimeMT.so.1' | head -n 1 && return
  echo "libfaketime is missing (tools/install-packages.sh)" >&2
  return 1
}

# launch_rehearsed DATA [OPTION...]: starts $game in a window on the rehearsal's calendar, with its log in $work/log,
# and waits for the window. Uses $size, $language, $faketime, and the script's own fail.
launch_rehearsed() {
  local data=$1
  shift
  SDL_VIDEODRIVER=x11 TZ=UTC LD_PRELOAD="$faketime" FAKETIME="@$rehearsal_start" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "$game" --data-dir "$data" --size "$size" --language "$language" --log "$@" >"$work/log" 2>&1 &
  game_pid=$!
  local end=$((SECONDS + 120))
  until has_window; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window opened"
    ((SECONDS < end)) || fail "its window never opened"
    sleep 0.5
  done
  xdotool windowfocus "$window" 2>/dev/null || true
}

logged_since() { tail -n +"$1" "$work/log" | grep -q -- "$2"; }

# await_logged MARK TEXT STEP FAULT: waits until the log from line MARK on holds TEXT, failing with FAULT at $end.
await_logged() {
  until logged_since "$1" "$2"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before $3"
    ((SECONDS < end)) || fail "$3: $4"
    sleep 0.3
  done
}

# Fails when the game has logged an error or an exception so far: no_error_logged [WHERE].
no_error_logged() { ! grep -q '^\(error\|exception\):' "$work/log" || fail "the game logged an error${1:+ at $1}"; }

# Ends the game, which must exit cleanly and have logged no error.
finish_game() {
  stop_game || fail "the game did not exit cleanly"
  no_error_logged
}

# grab FILE: the real window's picture.
grab() {
  local x y w h
  eval "$(xdotool getwindowgeometry --shell "$window")"
  x=$X y=$Y w=$WIDTH h=$HEIGHT
  /usr/bin/python3 - "$1" "$x" "$y" "$w" "$h" <<'PY'
import sys
from PIL import ImageGrab
path, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:])
ImageGrab.grab(bbox=(x, y, x + w, y + h), xdisplay="").save(path)
PY
}

# resembles REAL EXPECTED [PREVIOUS]: the real picture looks like the rehearsal's, and, where the step changed the
# screen, more like it than like the step before.
resembles() {
  /usr/bin/python3 - "$@" <<'PY'
import sys
from PIL import Image, ImageChops, ImageStat
def small(path):
    return Image.open(path).convert("L").resize((160, 90))
def distance(a, b):
    return ImageStat.Stat(ImageChops.difference(a, b)).mean[0]
real, expected = small(sys.argv[1]), small(sys.argv[2])
near = distance(real, expected)
alike = near < 20
if alike and len(sys.argv) > 3:
    previous = small(sys.argv[3])
    if distance(expected, previous) >= 3:
        alike = near < distance(real, previous)
with open(sys.argv[1] + ".distance", "w") as out:
    print(f"{near:.1f} from the rehearsal's picture", file=out)
sys.exit(0 if alike else 1)
PY
}

