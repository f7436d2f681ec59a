#!/usr/bin/env bash
# Builds the libFuzzer targets in build-san-address/ (the clang address and
# undefined-behaviour sanitizer tree, which scripts/test.sh also builds its
# address sanitizer tests in; scripts/sanitizer-tree.sh configures it) and
# runs each for a few seconds on its seed corpus in fuzz/corpus/<Target>/ (new
# inputs go to a scratch folder, the corpus in the tree is only read). A crash
# leaves its input as build-san-address/<Target>-crash-* and fails the run.
#   fuzz.sh [seconds per target, default 3] [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache-env.sh
source scripts/sanitizer-tree.sh
seconds=${1:-3}
jobs=${2:-$(nproc)}
sanitizer_tree address,undefined
dir=$sanitizer_dir
cmake --build "$dir" --parallel "$jobs" --target fuzz_targets

# Leaks of Qt's own making are suppressed by name (fuzz/lsan.supp says which
# and why); naming them needs the full allocation stacks.
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Undefined behaviour stops the run, except the few reports inside
# RapidJSON's own headers that fuzz/ubsan.supp names (and says why).
export UBSAN_OPTIONS="suppressions=$PWD/fuzz/ubsan.supp:halt_on_error=1:print_stacktrace=1:print_suppressions=0${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# One target on its corpus; its verdict goes to standard output, the
# fuzzer's own lines to its log.
run_one() {
  local target=$1 name corpus scratch
  name=$(basename "$target")
  corpus=fuzz/corpus/$name
  if [ ! -d "$corpus" ]; then
    echo "fuzz: $name has no seed corpus ($corpus)"
    return 1
  fi
  scratch=$(mktemp -d "$PWD/$dir/scratch-$name-XXXXXX")
  local ok=0
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/$name-" "$scratch" "$corpus" >"$dir/$name.log" 2>&1 || ok=1
  rm -rf "$scratch"
  if [ $ok -eq 0 ]; then
    echo "fuzz: $name ok ($(grep -c . "$dir/$name.log") log lines)"
  else
    echo "fuzz: $name FAILED; its log, $dir/$name.log, ends:"
    tail -40 "$dir/$name.log"
  fi
  return $ok
}

# The targets run side by side, `jobs` at a time (each is one process on one
# core for its few seconds); the verdicts are printed in the targets' order.
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
targets=("$dir"/fuzz/*Fuzz)
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  name=$(basename "$target")
  ( if run_one "$target" >"$results/$name.out" 2>&1; then touch "$results/$name.ok"; fi ) &
done
wait
status=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  if [ -e "$results/$name.ok" ]; then
    cat "$results/$name.out"
  else
    cat "$results/$name.out" >&2
    status=1
  fi
done
exit $status
