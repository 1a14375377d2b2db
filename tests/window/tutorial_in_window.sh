#!/usr/bin/env bash
# Plays the tutorial in a real window as a new player would, with a real mouse: from the choice of a starting package
# through its source, the unlock of its guard, its equipment, the quest map, the quest's formation, battle and outcome,
# the dailies and home, to the name popup. At each step the next line must show with its arrow on what it asks for,
# and the window must look as a headless rehearsal of the same step does; each step's picture is kept. The account is
# made, and its first formation and recorded battle played, headless before.
# tutorial_in_window.sh [--size WxH] [--language CODE] [--package 1|2|3] [--pictures DIR] [PROGRAM]
# PROGRAM is a release build (one with the sanitizers cannot run under the clock library), and corvane-play must lie
# beside it. Pictures of the real window go to DIR/tutorial-WxH-CODE/ (build/window by default), the rehearsal's below
# them. A failure prints the end of the game's log. It takes about four minutes.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
size=1280x720
language=en
package=1
pictures=$here/../../build/window
while [[ $# -gt 0 ]]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --language) language=$2; shift 2 ;;
    --package) package=$2; shift 2 ;;
    --pictures) pictures=$2; shift 2 ;;
    *) break ;;
  esac
done
[[ $package == [123] ]] || { echo "tutorial_in_window: --package takes 1, 2 or 3" >&2; exit 2; }

if [[ -z ${CORVANE_OWN_DISPLAY:-} ]]; then
  export CORVANE_OWN_DISPLAY=1
  exec xvfb-run --auto-servernum --server-args="-screen 0 2400x1200x24" timeout 1200 "$0" --size "$size" \
    --language "$language" --package "$package" --pictures "$pictures" "$@"
fi

game=$(realpath "${1:-$here/../../build/release/bin/corvane}")
play=$(dirname "$game")/corvane-play
shots=$(realpath -m "$pictures/tutorial-$size-$language")
runner=tutorial_in_window
work=$(mktemp -d)
# shellcheck source=window_game.sh
source "$here/window_game.sh"
faketime=$(find_faketime) || exit 1

# The steps, one a line: NAME | ACTION | STEP | LINE | ARROW
#   ACTION: - | tap TARGET | through TARGET (a tap on the world, under the line's shade) | drag TARGET to TARGET
#   STEP:   the tutorial step that the action leads to, whose activation the game logs as it shows its line; or
#           hook NAME, a hook that the game logs, where the action leads to no line; - for a later line of the same
#           step, or for the end
#   LINE:   the term of that line, which the rehearsal waits for
#   ARROW:  the arrow or finger that points at the next thing to do, or the highlighted control where a frame alone
#           marks it; - for a line that a tap anywhere reads on
# A step that ends a battle waits for the battle, which plays in real time.
steps() {
  sed "s/PACKAGE/$package/g" <<'STEPS'
package-choose | -                                              | Package_Explain_Step       | packageChoose    | choosePACKAGE
package-shown  | tap choosePACKAGE                              | Package_Confirm_Step       | packageConfirm   | packagePACKAGE/confirm/bottom
source         | tap packagePACKAGE/confirm                     | Source_Open_Step           | sourceOpen       | source9999/freeButton/top
source-opened  | tap source9999/freeButton                      | Source_Collect_Step        | -                | RewardEntry[4]
collection     | tap RewardPopup/okButton                       | Collection_Unlock_Step     | collectionUnlock | CollectionCard/unlock/top
guard          | tap CollectionCard/unlock                      | Guard_AutoEquip_Step       | guardAutoEquip   | autoEquip/top
quest-line     | tap autoEquip                                  | Quest_Line_Step            | questLine        | line[0]/infoPanel/top
quest-battle   | tap line[0]/infoPanel                          | Quest_Battle_Step          | questBattle      | firstBattle/right
quest-place    | tap firstBattle                                | Quest_Drag_Units_Step      | questPlace       | finger
quest-start    | drag sidePanel/FormationPanelUnit[0] to a01    | Quest_Battle_Button_Step   | questStart       | battle/left
quest-fallen   | tap battle                                     | Quest_Unit_Info_Step       | questUnitInfo    | -
quest-won      | through a11/GuardObject                        | hook Outcome_Loaded        | -                | enabled levelUpButton
quest-outcome  | tap levelUpButton                              | Quest_Outcome_Step         | questOutcome     | -
dailies        | tap Dialogue/box                               | Dailies_Collect_Step       | dailiesCollect   | daily_item/collect/left
home           | tap daily_item/collect                         | Home_Complete_Step         | homeLounge       | -
home-name      | tap Dialogue/box                               | -                          | homeName         | -
name           | tap Dialogue/box                               | -                          | -                | SetNamePopup/inputField
STEPS
}

trimmed() { sed 's/^ *//; s/ *$//' <<<"$1"; }

# Reads the table into name, action, step, line and arrow, and splits the action into its verb and targets.
read_step() {
  IFS='|' read -r name action step line arrow || return 1
  name=$(trimmed "$name") action=$(trimmed "$action") step=$(trimmed "$step") line=$(trimmed "$line")
  arrow=$(trimmed "$arrow")
  verb=${action%% *} target=${action#* } destination=
  if [[ $verb == drag ]]; then
    destination=${target##* to } target=${target% to *}
  fi
}

# The rehearsal plays the same steps on a copy of the account. It prints where each action's controls lie, in the
# order of the steps, and pictures what each step should look like.
rehearse() {
  local i=0 name action step line arrow verb target destination patience
  cp -r "$work/prepared" "$work/rehearsal"
  {
    echo "screen Lounge"
    while read_step; do
      case $verb in
        tap) echo "where $target"; echo "tap $target" ;;
        through) echo "where through $target"; echo "tap through $target" ;;
        drag) echo "where $target"; echo "where $destination"; echo "drag $target to $destination" ;;
      esac
      patience=
      [[ $name == quest-fallen || $name == quest-won ]] && patience=" within 200s"
      [[ $line != - ]] && echo "wait Dialogue/@Tutorial/$line$patience"
      [[ $arrow != - ]] && echo "wait $arrow$patience"
      echo "wait 3"
      printf 'shot %02d-%s\n' "$i" "$name"
      i=$((i + 1))
    done < <(steps)
  } >"$work/rehearsal.play"
  headless --data-dir "$work/rehearsal" --shots "$shots/rehearsal" <"$work/rehearsal.play" >"$work/places" 2>&1 ||
    { cat "$work/places" >&2; fail "the rehearsal failed"; }
  grep -E '^.+ -?[0-9]+ -?[0-9]+$' "$work/places" | awk '{print $(NF-1), $NF}' >"$work/place-list"
}

places=0
next_place() {
  places=$((places + 1))
  read -r x y < <(sed -n "${places}p" "$work/place-list")
}

play_steps() {
  local i=0 name action step line arrow verb target destination mark end picture expected previous="" patience
  # With the rehearsal's seed, the quest battle goes as it did there.
  launch_rehearsed "$work/real" --seed 1

  while read_step; do
    mark=$(($(wc -l <"$work/log") + 1))
    case $verb in
      tap | through)
        next_place
        xdotool mousemove --window "$window" "$x" "$y" sleep 0.2 click 1
        ;;
      drag)
        next_place
        local from_x=$x from_y=$y k
        next_place
        xdotool mousemove --window "$window" "$from_x" "$from_y" sleep 0.2 mousedown 1 sleep 0.1
        for k in 1 2 3 4 5 6 7 8 9 10; do
          xdotool mousemove --window "$window" $((from_x + (x - from_x) * k / 10)) $((from_y + (y - from_y) * k / 10)) \
            sleep 0.05
        done
        xdotool sleep 0.3 mouseup 1
        ;;
      -) mark=1 ;;
    esac
    patience=40
    [[ $name == quest-fallen || $name == quest-won ]] && patience=300
    end=$((SECONDS + patience))
    if [[ $step == hook\ * ]]; then
      await_logged "$mark" "FTUEController: $step" "$name" "the $step never came"
    elif [[ $step != - ]]; then
      await_logged "$mark" "FTUEController: $step Activation" "$name" "the step $step never began"
    fi
    sleep 3
    picture=$(printf '%s/%02d-%s.png' "$shots" "$i" "$name")
    expected=$(printf '%s/%02d-%s.png' "$shots/rehearsal" "$i" "$name")
    end=$((SECONDS + 20))
    # A battle moves on its own, and its camera with it: once its line has begun, its picture is only kept.
    until grab "$picture" && resembles "$picture" "$expected" ${previous:+"$previous"}; do
      kill -0 "$game_pid" 2>/dev/null || fail "the game ended at $name"
      [[ $name == quest-fallen ]] && break
      ((SECONDS < end)) || fail "$name: the window never looked like $expected ($(<"$picture.distance"))"
      sleep 0.5
    done
    no_error_logged "$name"
    rm -f "$picture.distance"
    previous=$expected
    i=$((i + 1))
  done < <(steps)
  finish_game
  echo "tutorial_in_window: package $package, $i steps at $size in $language, pictures in $shots"
}

mkdir -p "$shots"
rm -rf "$shots"/*.png "$shots/rehearsal"
headless --data-dir "$work/prepared" --shots "$work/prepared-shots" <"$here/../journeys/parts/tutorial_first_battle.play" \
  >/dev/null || fail "the first formation and battle could not be played"
rehearse
cp -r "$work/prepared" "$work/real"
play_steps
