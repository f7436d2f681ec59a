#!/usr/bin/env bash
# Prints the figures docs/build-and-ci.md gives for the build trees of this clone: the
# build steps of each configured tree (what a cold build runs) and the disk
# each takes now, plus the compiler cache. Run it after a build to check or
# refresh that file's numbers.
set -euo pipefail
cd "$(dirname "$0")/.."
gb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1048576 }'; }
total=0
for tree in build build-san-address build-san-thread; do
  [ -f "$tree/build.ninja" ] || { echo "$tree: not configured"; continue; }
  steps=$(ninja -C "$tree" -t commands 2>/dev/null | wc -l)
  kib=$(du -sk "$tree" | cut -f1)
  total=$((total + kib))
  printf '%-18s %5d build steps  %6s GB\n' "$tree" "$steps" "$(gb "$kib")"
done
printf '%-18s %19s %6s GB\n' "all trees" "" "$(gb "$total")"
cache=${CCACHE_DIR:-$HOME/.cache/quenlor-ccache}
[ -d "$cache" ] && printf '%-18s %19s %6s GB\n' "compiler cache" "" \
  "$(gb "$(du -sk "$cache" | cut -f1)")"
exit 0
