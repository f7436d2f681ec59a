#!/usr/bin/env bash
# Builds the libFuzzer targets in build-san-address/ (the clang address and
# undefined-behaviour sanitizer tree, which scripts/test.sh also builds its
# address sanitizer tests in; scripts/sanitizer-tree.sh configures it) and
# runs each on its seed corpus in fuzz/corpus/<Target>/ (new inputs go to a
# scratch folder, the corpus in the tree is only read), with the leak,
# address and undefined-behaviour checks. A find fails the run and leaves its
# input as build-san-address/<Target>-crash-* (or -leak-*, -timeout-*); the
# long mode also minimises it, to build-san-address/<Target>-minimised.
#   fuzz.sh [seconds per target, default 3] [jobs]     the smoke run CI does
#   fuzz.sh --long [seconds, default 300] [jobs, default 4]
#                                                      the long run: each
#       target's executions, coverage (edges) and verdict in a table
# FUZZ_TARGETS="A B" runs only those targets; FUZZ_SKIP_BUILD=1 runs them as
# they are built.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache-env.sh
source scripts/sanitizer-tree.sh
long=0
if [ "${1:-}" = --long ]; then
  long=1
  shift
  seconds=${1:-300}
  # Each target is one process on one core for minutes: a shared machine
  # gets a few at a time.
  jobs=${2:-4}
else
  seconds=${1:-3}
  jobs=${2:-$(nproc)}
fi
if [ "${FUZZ_SKIP_BUILD:-0}" = 1 ]; then
  # The targets as they are built, the tree neither configured nor built
  # (it may be building others meanwhile).
  dir=build-san-address
elif [ -n "${FUZZ_TARGETS:-}" ]; then
  sanitizer_tree address,undefined
  dir=$sanitizer_dir
  cmake --build "$dir" --parallel "$jobs" --target $FUZZ_TARGETS
else
  sanitizer_tree address,undefined
  dir=$sanitizer_dir
  cmake --build "$dir" --parallel "$jobs" --target fuzz_targets
fi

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
  # libFuzzer ends a timed run without unwinding, so the folders a target
  # makes under the temporary path outlive it: give each run its own, and
  # take it away with the scratch corpus.
  local tmp
  tmp=$(mktemp -d "$PWD/$dir/tmp-$name-XXXXXX")
  local ok=0
  TMPDIR=$tmp "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/$name-" "$scratch" "$corpus" >"$dir/$name.log" 2>&1 || ok=1
  rm -rf "$scratch" "$tmp"
  if [ $long -eq 1 ]; then
    # libFuzzer's closing lines: "Done N runs in S second(s)" and the last
    # status line's "cov: E".
    local runs cov
    runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$dir/$name.log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$dir/$name.log" | tail -1 | cut -d' ' -f2)
    printf 'fuzz: %-26s %12s runs %8s edges  %s\n' "$name" "${runs:--}" "${cov:--}" \
      "$([ $ok -eq 0 ] && echo ok || echo FAILED)"
  elif [ $ok -eq 0 ]; then
    echo "fuzz: $name ok ($(grep -c . "$dir/$name.log") log lines)"
  fi
  if [ $ok -ne 0 ]; then
    echo "fuzz: $name FAILED; its log, $dir/$name.log, ends:"
    tail -40 "$dir/$name.log"
    local found
    found=$(ls -t "$dir/$name"-crash-* "$dir/$name"-leak-* "$dir/$name"-timeout-* 2>/dev/null | head -1 || true)
    if [ $long -eq 1 ] && [ -n "$found" ]; then
      # The smallest input that still fails, for the target's seeds and a
      # test beside the reader's. Its runs (each a process of the target)
      # leave their folders as the fuzzing run's do: a temporary path of
      # their own, taken away after.
      local minimise_tmp
      minimise_tmp=$(mktemp -d "$PWD/$dir/tmp-$name-minimise-XXXXXX")
      TMPDIR=$minimise_tmp "$target" -minimize_crash=1 -max_total_time=60 -timeout=10 \
        -rss_limit_mb=2048 -exact_artifact_path="$dir/$name-minimised" "$found" \
        >"$dir/$name.minimise.log" 2>&1 || true
      rm -rf "$minimise_tmp"
      echo "fuzz: $name's input $found, minimised to $dir/$name-minimised"
    fi
  fi
  return $ok
}

# The targets run side by side, `jobs` at a time (each is one process on one
# core for its few seconds); the verdicts are printed in the targets' order.
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
if [ -n "${FUZZ_TARGETS:-}" ]; then
  targets=()
  for name in $FUZZ_TARGETS; do targets+=("$dir/fuzz/$name"); done
else
  targets=("$dir"/fuzz/*Fuzz)
fi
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
