# shellcheck shell=bash disable=SC2034,SC2154
# Sourced by the real-window tests: the scratch folder $work, the one game they run at a time ($game_pid), and its
# window. Each sourcing script sets $work before, and stops the game itself where it must exit cleanly.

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
trap 'stop_game || true; rm -rf "$work"' EXIT

has_window() { window=$(xdotool search --onlyvisible --name '^Corvane$' | head -n 1); }
