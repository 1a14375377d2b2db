#!/usr/bin/env bash
# Two games on one corvane-server over loopback: one applies to the other's team, is accepted, promoted, hears and
# answers the team chat, and is removed; then it beats the other in the arena while the other's salary screen is open,
# and that screen shows the lost place. The accounts are made first on the server's own database.
set -euo pipefail
play=$1
server=$2
parts=$(dirname "$0")/two_players
work=$(mktemp -d)
# The pictures of each game, by default with the rest of the work.
shots=${3:-$work/shots}
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [[ -n ${KEEP_WORK:-} ]] || rm -rf "$work"
}
trap cleanup EXIT

# Each account is made with the backend embedded in the server's folder; its device then moves to a game's folder.
mkdir -p "$work/server"
for who in leader applicant; do
  rm -f "$work/server/device-id" "$work/server/device-id.copy"
  "$play" "$parts/${who}_account.play" --data-dir "$work/server" --shots "$shots/$who" >"$work/$who-account.log" 2>&1 ||
    { cat "$work/$who-account.log"; exit 1; }
  mkdir -p "$work/$who"
  find "$work/server" -maxdepth 1 -type f ! -name 'backend.db*' -exec cp {} "$work/$who/" \;
done

"$server" --listen 127.0.0.1:0 --data-dir "$work/server" >"$work/server.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  grep -q 'Listening on' "$work/server.log" && break
  sleep 0.1
done
url=$(sed -n 's/^Listening on \(ws:[^ ]*\).*/\1/p' "$work/server.log")
[[ -n $url ]] || { cat "$work/server.log"; exit 1; }

run() {
  local who=$1 part=$2
  "$play" "$parts/$part.play" --data-dir "$work/$who" --server "$url" --shots "$shots/$who" >"$work/$who-$part.log" 2>&1
}

run leader found || { cat "$work/leader-found.log"; exit 1; }
run leader leader & leader=$!
pids+=($leader)
run applicant applicant & applicant=$!
pids+=($applicant)
status=0
wait "$applicant" || { echo "The applicant failed:"; cat "$work/applicant-applicant.log"; status=1; }
wait "$leader" || { echo "The leader failed:"; cat "$work/leader-leader.log"; status=1; }
((status == 0)) || exit $status

# The leader opens the salary screen; once it has pictured it, the newcomer attacks.
rm -f "$shots/leader/defender_salary.png"
run leader defender & defender=$!
pids+=($defender)
for _ in $(seq 1800); do
  [[ -e $shots/leader/defender_salary.png ]] && break
  kill -0 "$defender" 2>/dev/null || break
  sleep 0.1
done
if [[ -e $shots/leader/defender_salary.png ]]; then
  run applicant attacker || { echo "The attacker failed:"; cat "$work/applicant-attacker.log"; status=1; }
fi
wait "$defender" || { echo "The defender failed:"; cat "$work/leader-defender.log"; status=1; }
exit $status
