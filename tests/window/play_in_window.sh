#!/usr/bin/env bash
# Plays the first launch in a real window, with a real mouse and keyboard: past the tutorial to the lounge, and through
# the naming.
# play_in_window.sh [PROGRAM]; corvane-play must lie beside it. A failure prints the game's log.
set -euo pipefail

if [[ -z ${CORVANE_OWN_DISPLAY:-} ]]; then
  CORVANE_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" timeout 600 "$0" "$@"
fi

game=${1:-$(dirname "$0")/../../build/release/bin/corvane}
play=$(dirname "$game")/corvane-play
name=Marlowe
step_seconds=120
work=$(mktemp -d)
# shellcheck source=window_game.sh
source "$(dirname "$0")/window_game.sh"

fail() {
  cat "$work/log" >&2
  echo "play_in_window: $1" >&2
  exit 1
}

headless() { SDL_VIDEODRIVER=offscreen "$play" - --language en --shots "$work" "$@"; }
logged() { grep -q -- "$1" "$work/log"; }
welcomed() { grep -qs popup_trigger "$work/data/preferences.json"; }

# until_done WHAT ACTION CHECK...: a slow machine may miss a click, so the action is repeated until the check holds.
until_done() {
  local what=$1 action=$2 end=$((SECONDS + step_seconds))
  shift 2
  until "$@"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before $what"
    ((SECONDS < end)) || fail "timed out before $what"
    "$action"
    sleep 0.5
  done
}

click() {
  local x y
  read -r _ x y < <(grep "^$1 " "$work/places")
  xdotool mousemove --window "$window" "$x" "$y" sleep 0.1 click 1 sleep 0.7
}

create_account() {
  click play
  click NoticePopup/left
}

# A new account starts in the tutorial, which a player may skip from its first line.
skip_tutorial() {
  click Dialogue/skipTutorial
  click NoticePopup/right
}

enter_name() {
  click SetNamePopup/inputField
  xdotool key ctrl+a type "$name"
  xdotool key Return sleep 1
}

# A headless rehearsal finds the controls, so that a change of layout does not break this test.
headless >"$work/places" <<'SCRIPT'
where play
tap play
where NoticePopup/left
tap NoticePopup/left
screen Formation
wait Dialogue/skipTutorial
where Dialogue/skipTutorial
tap Dialogue/skipTutorial
wait NoticePopup/right
where NoticePopup/right
tap NoticePopup/right
screen Lounge
where SetNamePopup/inputField
SCRIPT

SDL_VIDEODRIVER=x11 "$game" --data-dir "$work/data" --size 1280x720 --language en --log >"$work/log" 2>&1 &
game_pid=$!

until_done "its window opened" true has_window
until_done "the title screen" true logged "Showing Login"
xdotool windowfocus "$window"
until_done "the account was created" create_account logged "Showing AccountLoadData"
until_done "the tutorial" true logged "Showing Formation"
until_done "the tutorial was skipped" skip_tutorial logged "Showing Lounge"
until_done "the name was taken" enter_name welcomed
stop_game || fail "the game did not exit cleanly"
! logged '^\(error\|exception\):' || fail "the game logged an error"

headless --data-dir "$work/data" <<SCRIPT
screen Lounge
expect Header/playerName is "$name"
SCRIPT
echo "play_in_window: reached the lounge as $name"
