#!/usr/bin/env bash
# Both programs open help pages and script files with the desktop's opener:
# the package that holds it is one the set-up script installs.
# Usage: setup_opener.sh <scripts/setup>
set -euo pipefail
setup="$1"
opener="$(command -v xdg-open)" || { echo "no xdg-open on this machine"; exit 1; }
package="$(dpkg-query -S "$(readlink -f "$opener")" | cut -d: -f1)"
if ! sed -n '/^packages=(/,/^)/p' "$setup" | grep -qw -- "$package"; then
  echo "$setup does not install $package, which holds $opener"
  exit 1
fi
