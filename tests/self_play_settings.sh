#!/usr/bin/env bash
# Self-play runs in a program folder whatever screen its settings record
# (a first start's 0 x 0, or a desktop larger than the headless one), and
# leaves the settings file as it found it, also when the run ends in a
# fatal failure (a campaign that is not there), whose report names the
# campaign in the terminal's UTF-8 and whose error log line carries the
# clock's date and time. With --check the summary counts the
# recorded lists held to the receiving side's checks.
# Usage: self_play_settings.sh <qv7 program> <program folder>
set -euo pipefail
source "$(dirname "$0")/program_copy.sh"
program="$1"
folder="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
for run in "1280 1024 Training 1939" "1152 864 Training 1939" "0 0 Training 1939" "0 0 Nowhere" "0 0 Café 1939"; do
  read -r width height campaign <<<"$run"
  copy="$scratch/program.$width.${campaign%% *}"
  program_copy "$folder" "$copy"
  sed -i -e "s/^#ORIGINAL_SCREEN_WIDTH=.*/#ORIGINAL_SCREEN_WIDTH= $width/" \
    -e "s/^#ORIGINAL_SCREEN_HEIGHT=.*/#ORIGINAL_SCREEN_HEIGHT= $height/" "$copy/qv7.ini"
  cp "$copy/qv7.ini" "$scratch/settings"
  if [ "$campaign" != "Training 1939" ]; then
    before="$(date '+%m/%d/%Y %-I:')"
    if output="$(cd "$copy" && "$program" --self-play "$campaign" --turns 2 --seed 3 2>&1)"; then
      echo "a missing campaign: self-play succeeded: $output" >&2
      failures=$((failures + 1))
    elif ! grep -qF "$campaign" <<<"$output" || LC_ALL=C grep -q $'[\x80-\xff]' <<<"${output//$campaign/}"; then
      echo "a missing campaign: the report does not name \"$campaign\" in UTF-8: $output" >&2
      failures=$((failures + 1))
    fi
    # The error log's line carries the clock's date and hour.
    after="$(date '+%m/%d/%Y %-I:')"
    logged="$(tail -n 1 "$copy/ERROR/errorlog.txt" 2>/dev/null || true)"
    if [[ "$logged" != "[$before"* && "$logged" != "[$after"* ]]; then
      echo "a missing campaign: the error log's line is not of $after..: $logged" >&2
      failures=$((failures + 1))
    fi
  elif ! output="$(cd "$copy" && "$program" --self-play "$campaign" --turns 2 --seed 3 --check 2>&1)"; then
    echo "recorded $width x $height: self-play failed: $output" >&2
    failures=$((failures + 1))
  elif ! grep -q '^turns: [0-9]' <<<"$output"; then
    echo "recorded $width x $height: no summary: $output" >&2
    failures=$((failures + 1))
  elif ! grep -q '^recorded lists checked: [1-9]' <<<"$output"; then
    echo "recorded $width x $height: the recorded lists were not checked: $output" >&2
    failures=$((failures + 1))
  fi
  if ! cmp -s "$copy/qv7.ini" "$scratch/settings"; then
    echo "recorded $width x $height, $campaign: the settings file changed:" >&2
    diff "$scratch/settings" "$copy/qv7.ini" >&2 || true
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
