#!/usr/bin/env bash
# Two games on one corvane-server over loopback: one applies to the other's team, is accepted, promoted, hears and
# answers the team chat, and is removed. The accounts are made first on the server's own database.
set -euo pipefail
play=$1
server=$2
parts=$(dirname "$0")/two_players
work=$(mktemp -d)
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
  rm -f "$work/server/device-id"
  account=account
  [[ $who == leader ]] && account=leader_account
  "$play" "$parts/$account.play" --data-dir "$work/server" --shots "$work/shots-$who" >"$work/$who-account.log" 2>&1 ||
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
  "$play" "$parts/$part.play" --data-dir "$work/$who" --server "$url" --shots "$work/shots-$who" >"$work/$who-$part.log" 2>&1
}

run leader found || { cat "$work/leader-found.log"; exit 1; }
run leader leader & leader=$!
pids+=($leader)
run applicant applicant & applicant=$!
pids+=($applicant)
status=0
wait "$applicant" || { echo "The applicant failed:"; cat "$work/applicant-applicant.log"; status=1; }
wait "$leader" || { echo "The leader failed:"; cat "$work/leader-leader.log"; status=1; }
exit $status
