#!/usr/bin/env bash
# Runs a command on the current X display with the openbox window manager
# running, as a player's desktop has one: started first, ended after.
set -u
ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
manager=$!
for _ in $(seq 200); do
  [ -e "$ready" ] && break
  sleep 0.05
done
if [ ! -e "$ready" ]; then
  echo "with_openbox: the window manager did not start" >&2
  kill "$manager" 2>/dev/null
  exit 1
fi
rm -f "$ready"
"$@"
code=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit $code
