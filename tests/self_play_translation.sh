#!/usr/bin/env bash
# Self-play in a program folder whose "localization.txt" holds only the keys
# a translation is written from (the first <count> of the game's key list):
# it plays. Without one of those keys it is refused, and says why on the
# standard error, in the words of the start-up's box.
# Usage: self_play_translation.sh <qv7 program> <program folder> <game key list> <count>
set -euo pipefail
source "$(dirname "$0")/program_copy.sh"
program="$1"
folder="$2"
keys="$3"
count="$4"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# A copy of the program folder whose file lacks the added keys and the
# lines that begin with the given one.
copy_without() {
  local copy="$scratch/$1" missing="$2"
  program_copy "$folder" "$copy"
  { tail -n +"$((count + 1))" "$keys"; [ -z "$missing" ] || echo "$missing"; } >"$scratch/dropped"
  awk 'NR == FNR { sub(/\r$/, ""); if ($0 != "") dropped[$0] = 1; next }
       { for (key in dropped) if (index($0, key) == 1) next; print }' \
    "$scratch/dropped" "$copy/localization.txt" >"$scratch/kept"
  mv "$scratch/kept" "$copy/localization.txt"
  echo "$copy"
}

copy="$(copy_without translated "")"
if ! output="$(cd "$copy" && "$program" --self-play "Training 1939" --turns 2 --seed 3 2>&1)"; then
  echo "the translated keys only: self-play failed: $output" >&2
  failures=$((failures + 1))
elif ! grep -q '^turns: 2' <<<"$output"; then
  echo "the translated keys only: not 2 turns played: $output" >&2
  failures=$((failures + 1))
fi

copy="$(copy_without short "#MAIN_MENU=")"
status=0
error="$(cd "$copy" && "$program" --self-play "Training 1939" --turns 2 --seed 3 2>&1 >/dev/null)" || status=$?
if [ "$status" -eq 0 ]; then
  echo "a file without #MAIN_MENU=: self-play succeeded" >&2
  failures=$((failures + 1))
elif [ "$error" != "qv7: localization.txt:  Could not find #MAIN_MENU=" ]; then
  echo "a file without #MAIN_MENU=: the standard error does not say why: \"$error\"" >&2
  failures=$((failures + 1))
fi
exit $((failures > 0))
