#!/usr/bin/env bash
# Tours every area of the lounge in a real window, with a real mouse and keyboard, on an account past the tutorial:
# a quest battle to its outcome, the quest map, the arena and its leaderboard, the challenges, the dailies and the
# general tasks, the calendar, the salary, a source opened, the shop, the squad, the collection and a guard with its
# unit's equipment, an item's crafting, the teams, the chat, the news, the settings with a change of language and
# back, the menu and its help. Escape is the back key, and the wheel scrolls the lists. Then a new game meets the update
# screens, against a corvane-server that asks for a newer game and one that asks for newer packages, and quits by them.
# tour_in_window.sh [--size WxH]... [--language CODE]... [--pictures DIR] [PROGRAM]
# corvane-play must lie beside PROGRAM. Pictures of the real window go to DIR/WxH-CODE/ (build/window by default).
# A failure prints the game's log.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
sizes=()
languages=()
pictures=$here/../../build/window
while [[ $# -gt 0 ]]; do
  case $1 in
    --size) sizes+=("$2"); shift 2 ;;
    --language) languages+=("$2"); shift 2 ;;
    --pictures) pictures=$2; shift 2 ;;
    *) break ;;
  esac
done
((${#sizes[@]})) || sizes=(1280x720)
((${#languages[@]})) || languages=(en)

if [[ -z ${CORVANE_OWN_DISPLAY:-} ]]; then
  export CORVANE_OWN_DISPLAY=1
  args=(--pictures "$pictures")
  for size in "${sizes[@]}"; do args+=(--size "$size"); done
  for language in "${languages[@]}"; do args+=(--language "$language"); done
  exec xvfb-run --auto-servernum --server-args="-screen 0 2400x1200x24" timeout 1800 "$0" "${args[@]}" "$@"
fi

game=$(realpath "${1:-$here/../../build/release/bin/corvane}")
play=$(dirname "$game")/corvane-play
step_seconds=30
runner=tour_in_window
work=$(mktemp -d)
# shellcheck source=window_game.sh
source "$here/window_game.sh"
faketime=$(find_faketime) || exit 1

# The tour, one step a line: NAME | ACTION | CHECK.
#   ACTION: tap TARGET | key KEY | wheel TARGET NOTCHES | pick TARGET (a row of a list, chosen by its text)
#   CHECK:  screen STATE (the game says it shows STATE) | wait TARGET | gone TARGET | settle | quit (the game ends)
# Every step is first rehearsed without a window, which finds where its controls lie and pictures what it should look
# like; the real window's picture must then look more like that than like the step before.
tour() {
  cat <<'TOUR'
lounge          | -                                   | screen Lounge
quests          | tap Lounge/quests                   | screen QuestLines
quest-line      | tap join                            | wait QuestTile
quest-scrolled  | wheel questContainer 4              | settle
quest-intro     | tap QuestTile[0]/firstBattle        | wait Dialogue
quest-intro-2   | tap Dialogue/box                    | settle
formation       | tap Dialogue/box                    | screen Formation
battle          | tap Formation/battle                | screen Battle
outcome         | tap Battle/skip                     | wait Dialogue
outcome-rewards | tap Dialogue/box                    | wait enabled contractsButton
quest-list      | tap contractsButton                 | screen QuestLines
quest-lines-2   | key Escape                          | settle
quest-lines-3   | wheel questLineScroll 4             | settle
quest-map       | tap mapButton                       | wait QuestLinesView
quest-map-list  | tap listButton                      | gone QuestLinesView
back-lounge-1   | key Escape                          | screen Lounge
arena           | tap Lounge/arena                    | screen Arena
leaderboard     | tap leaderboardButton               | screen Leaderboard
leaderboard-top | tap top25Tab                        | wait top25Panel
back-arena      | key Escape                          | screen Arena
back-lounge-2   | key Escape                          | screen Lounge
challenges      | tap Lounge/challenges               | screen Challenges
challenge       | tap ChallengeContainer[0]           | wait ChallengePanel
back-lounge-3   | tap Header/home                     | screen Lounge
dailies         | tap Lounge/dailies                  | screen Dailies
tasks           | tap tasksButton                     | wait TaskView
back-dailies    | key Escape                          | gone TaskView
back-lounge-4   | key Escape                          | screen Lounge
calendar        | tap Lounge/calendar                 | screen Calendar
calendar-scroll | wheel Calendar/Content 3            | settle
back-lounge-5   | key Escape                          | screen Lounge
salary          | tap Lounge/salary                   | screen Salary
back-lounge-6   | key Escape                          | screen Lounge
sources         | tap Lounge/sources                  | screen Source
source-opened   | tap source1/freeButton              | wait RewardPopup/okButton
source-taken    | tap RewardPopup/okButton            | gone RewardPopup
back-lounge-7   | key Escape                          | screen Lounge
shop            | tap Lounge/shop                     | screen Shop
shop-scrolled   | wheel tabContent 4                  | settle
back-lounge-8   | key Escape                          | screen Lounge
squad           | tap Lounge/squad                    | screen Hangar
squad-next      | tap circleRow/index_circle[1]       | wait circleRow/index_circle[1]/bar
back-lounge-8b  | key Escape                          | screen Lounge
collection      | tap Lounge/collection               | screen Collection
collection-down | wheel CollectionCard[4] 4           | settle
collection-up   | wheel CollectionCard[4] -4          | settle
guard           | tap guard_sentinel/portrait         | screen Guard
guard-squad     | tap GuardView/squad                 | screen Hangar
back-guard-0    | key Escape                          | screen Guard
item            | tap GuardView/weapon                | screen Item
crafting        | tap upgradeTab                      | settle
item-level      | tap levelUpTab                      | settle
back-guard      | key Escape                          | screen Guard
back-collection | key Escape                          | screen Collection
back-lounge-9   | key Escape                          | screen Lounge
teams           | tap Lounge/team                     | screen Teams
teams-search    | tap searchButton                    | wait "Dust Runners"
back-lounge-10  | key Escape                          | screen Lounge
chat            | tap Lounge/chat                     | screen Chat
back-lounge-11  | key Escape                          | screen Lounge
news            | tap Lounge/news                     | screen News
article         | tap NewsTile[1]                     | gone NewsTile[1]
back-news       | key Escape                          | wait NewsTile[1]
back-lounge-12  | key Escape                          | screen Lounge
settings        | tap Header/settings                 | screen Settings
languages       | tap SettingsView/languageDropdown   | wait languageDropdown/list
language-other  | pick languageDropdown/list/OTHER    | wait SettingsView/OTHER_HEADING
languages-again | tap SettingsView/languageDropdown   | wait languageDropdown/list
language-back   | pick languageDropdown/list/OWN      | wait SettingsView/OWN_HEADING
back-lounge-13  | key Escape                          | screen Lounge
menu            | tap Header/burger                   | wait enabled HamburgerMenu/lounge/button
help            | tap HamburgerMenu/help              | wait NoticePopup
help-closed     | tap NoticePopup/center              | gone NoticePopup
menu-arena      | tap Header/burger                   | wait enabled HamburgerMenu/arena/button
menu-went       | tap HamburgerMenu/arena/button      | screen Arena
back-lounge-14  | key Escape                          | screen Lounge
TOUR
}

# What a new game shows when its backend asks for more than it is: a newer game, then newer packages. Each list is
# played on a server of its own, with the option that follows its name.
update_tour_client() {
  cat <<'TOUR'
update-client   | -                                   | screen UpdateClient
client-outdated | -                                   | wait NoticePopup
client-quit     | tap NoticePopup/center              | quit
TOUR
}
update_tour_packages() {
  cat <<'TOUR'
update-packages   | -                                 | screen UpdatePackages
packages-outdated | -                                 | wait outOfDate/exit
packages-quit     | tap outOfDate/exit                | quit
TOUR
}
declare -A update_option=([client]="--least-client-version 99.0.0.0" [packages]="--least-package-version 9")

# The language pair of the settings step: the one named in the list, and the heading that shows it took.
declare -A language_name=([en]='"English"' [de]='"Deutsch"') language_heading=([en]='"Language"' [de]='"Sprache"')

steps() {
  local own=$1 other
  [[ $own == en ]] && other=de || other=en
  "$steps_of" | sed -e "s|/OTHER_HEADING|/${language_heading[$other]}|; s|/OWN_HEADING|/${language_heading[$own]}|" \
    -e "s|/OTHER |/${language_name[$other]} |; s|/OWN |/${language_name[$own]} |" |
    while IFS='|' read -r name action check; do
      printf '%s|%s|%s\n' "$(xargs <<<"$name")" "$(sed 's/ *$//; s/^ *//' <<<"$action")" \
        "$(sed 's/ *$//; s/^ *//' <<<"$check")"
    done
}

# An account past the tutorial, at the level that opens every area, with its level-up taken.
prepare() {
  headless --data-dir "$work/prepared" --shots "$work/prepared-shots" >/dev/null <<'SCRIPT' ||
start rich
level 10
rewards drop
tap LevelingPopup/continue
screen Lounge
SCRIPT
    fail "the account could not be prepared"
}

# The rehearsal runs the steps on a copy of the account ($start_data, or a new game when it is empty), against
# $server_url when one is set, and prints where each step's control lies.
rehearse() {
  local name action check target i=0
  rm -rf "$work/rehearsal" "$shots/rehearsal"
  if [[ -n $start_data ]]; then cp -r "$start_data" "$work/rehearsal"; else mkdir -p "$work/rehearsal"; fi
  {
    while IFS='|' read -r name action check; do
      split_action
      case $verb in
        tap) echo "where $target"; echo "tap $target" ;;
        pick) echo "scroll ${target%/*} to $target"; echo "where $target"; echo "tap $target" ;;
        wheel) echo "where $target"; echo "scroll $target $rest" ;;
        key) echo "key $target" ;;
      esac
      case $check in
        screen*) echo "$check" ;;
        wait*) echo "$check" ;;
        gone*) echo "wait no ${check#gone }" ;;
        quit) echo "expect quitting" ;;
      esac
      if [[ $check != quit ]]; then
        echo "wait 1.5"
        printf 'shot %02d-%s\n' "$i" "$name"
      fi
      i=$((i + 1))
    done < <(steps "$language")
  } >"$work/rehearsal.play"
  headless --data-dir "$work/rehearsal" --shots "$shots/rehearsal" ${server_url:+--server "$server_url"} \
    <"$work/rehearsal.play" >"$work/places" 2>&1 ||
    { cat "$work/places" >&2; fail "the rehearsal failed"; }
}

# split_action: the ACTION's verb, its target, and a wheel's notches.
split_action() {
  verb=${action%% *} target=${action#* } rest=
  if [[ $verb == wheel ]]; then
    rest=${target##* } target=${target% *}
  fi
}

place() {
  # The rehearsal printed one place for each step that points at a control, in the order of the steps.
  sed -n "$1p" "$work/place-list"
}

play_tour() {
  local name action check verb target rest i=0 places=0 mark end picture expected previous=
  grep -E '^.+ -?[0-9]+ -?[0-9]+$' "$work/places" | awk '{print $(NF-1), $NF}' >"$work/place-list"
  mkdir -p "$shots"
  rm -f "$shots"/*.png
  launch_rehearsed "$work/real" ${server_url:+--server "$server_url"}

  while IFS='|' read -r name action check; do
    split_action
    mark=$(($(wc -l <"$work/log") + 1))
    case $verb in
      tap | pick | wheel)
        places=$((places + 1))
        read -r x y < <(place "$places")
        xdotool mousemove --window "$window" "$x" "$y" sleep 0.2
        if [[ $verb == wheel ]]; then
          local button=5 notches=$rest
          ((notches < 0)) && button=4 notches=$((-notches))
          xdotool click --repeat "$notches" --delay 120 "$button"
        else
          xdotool click 1
        fi
        ;;
      key) xdotool key "$target" ;;
      -) mark=1 ;;
    esac
    end=$((SECONDS + step_seconds))
    if [[ $check == screen* ]]; then
      await_logged "$mark" "Showing ${check#screen }\$" "$name" "${check#screen } never showed"
    fi
    if [[ $check == quit ]]; then
      await_exit "$name"
      i=$((i + 1))
      continue
    fi
    sleep 1.5
    picture=$(printf '%s/%02d-%s.png' "$shots" "$i" "$name")
    expected=$(printf '%s/%02d-%s.png' "$shots/rehearsal" "$i" "$name")
    # A screen that the game says it shows may move on its own, as a battle does: its picture is only kept. A popup
    # that should close is closed again, in case the first click came while it was still arriving.
    local settled=$((SECONDS + 5)) again=$((SECONDS + 6))
    until grab "$picture" && resembles "$picture" "$expected" ${previous:+"$previous"}; do
      kill -0 "$game_pid" 2>/dev/null || fail "the game ended at $name"
      [[ $check == screen* ]] && ((SECONDS >= settled)) && break
      ((SECONDS < end)) || fail "$name: the window never looked like $expected ($(<"$picture.distance"))"
      if [[ $check == gone* ]] && ((SECONDS >= again)); then
        xdotool mousemove --window "$window" "$x" "$y" click 1
        again=$((SECONDS + 6))
      fi
      sleep 0.5
    done
    no_error_logged "$name"
    rm -f "$picture.distance"
    previous=$expected
    i=$((i + 1))
  done < <(steps "$language")
  finish_game
  echo "tour_in_window: $tour_name: $i steps, pictures in $shots"
}

# await_exit STEP: the game ends by itself, cleanly, before the step's time is up.
await_exit() {
  while kill -0 "$game_pid" 2>/dev/null; do
    ((SECONDS < end)) || fail "$1: the game did not quit"
    sleep 0.3
  done
  local pid=$game_pid
  game_pid=
  wait "$pid" || fail "$1: the game did not exit cleanly"
  no_error_logged "$1"
}

# meet_update KIND: a new game against a corvane-server that asks for what update_option names for KIND.
meet_update() {
  local kind=$1
  rm -rf "$work/server" "$work/real"
  mkdir -p "$work/server" "$work/real"
  # The log is made empty here, before the server starts: the wait below must neither find no file nor read the address
  # that the server before this one wrote.
  : >"$work/server.log"
  # shellcheck disable=SC2086
  "$(dirname "$game")/corvane-server" --listen 127.0.0.1:0 --data-dir "$work/server" ${update_option[$kind]} \
    >>"$work/server.log" 2>&1 &
  beside_game+=($!)
  server_url=
  for _ in $(seq 100); do
    server_url=$(sed -n 's/^Listening on \(ws:[^ ]*\).*/\1/p' "$work/server.log")
    [[ -n $server_url ]] && break
    sleep 0.1
  done
  [[ -n $server_url ]] || { cat "$work/server.log" >&2; fail "the server for the $kind update did not start"; }
  steps_of=update_tour_$kind start_data=
  shots=$(realpath -m "$pictures/$size-$language-update-$kind")
  rehearse
  play_tour
  stop_beside_game
  server_url=
}

for size in "${sizes[@]}"; do
  for language in "${languages[@]}"; do
    tour_name="$size $language"
    runner="tour_in_window ($tour_name)"
    shots=$(realpath -m "$pictures/$size-$language")
    rm -rf "$work/prepared" "$work/real"
    prepare
    steps_of=tour start_data=$work/prepared server_url=
    rehearse
    cp -r "$work/prepared" "$work/real"
    play_tour
    for kind in client packages; do meet_update "$kind"; done
  done
done
