#!/usr/bin/env bash
# The benchmarks behind the speed goals, each run RUNS times (3) one after
# another, one at a time, with the machine's load printed before and after
# each run; every figure is a ratio to a reference measured in the same run.
#   bench/figures.sh [folder]     the runs' output in folder (a new one under
#                                 $TMPDIR by default): <bench>.<run>.out and
#                                 .err (standard error goes to a file, so that
#                                 a burst of log lines costs what a file costs),
#                                 and goals.txt, each run's lines that give a
#                                 goal, by benchmark
# BUILD_DIR selects the tree (build/ by default); ONLY="A B" runs only the
# named benchmarks (the names below); RUNS sets the number of runs.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${RUNS:-3}
out=${1:-$(mktemp -d "${TMPDIR:-/tmp}/quenlor-figures.XXXXXX")}
mkdir -p "$out"
display=$(bash scripts/start-xvfb.sh)
trap 'bash scripts/start-xvfb.sh --stop "$display"' EXIT

# name | how it runs (offscreen, or on the private display) | its arguments
benches=(
  "RtcLayoutBench|offscreen|"
  "RtcSelectionBench|offscreen|"
  "SandripTransportBench|offscreen|"
  "CameraFramePathBench|offscreen|"
  "MivarexRosterBench|offscreen|"
  "CameraBench|offscreen|"
  "RtcCacheBench|offscreen|"
  "QuenlorStartupBench|offscreen|"
  "FerolinBench|offscreen|"
  "CaptureBench|display|"
  "MivarexSharingBench|display|"
  "GostrevBench|offscreen|"
  "SlothjsonBench|offscreen|"
  "CallServerMediaBench|offscreen|"
  "meeting-run-cpu|script|cpu"
  "meeting-run-steady|script|steady"
  "meeting-run-share|script|share"
  "meeting-run-churn-smoke|script|churn-smoke"
)

load() { cut -d' ' -f1-3 /proc/loadavg; }

# A benchmark's runs follow one another, so that an interrupted pass still
# leaves every benchmark it reached with all its runs.
for entry in "${benches[@]}"; do
  IFS='|' read -r name how args <<<"$entry"
  if [ -n "${ONLY:-}" ] && [[ " $ONLY " != *" $name "* ]]; then
    continue
  fi
  for run in $(seq 1 "$runs"); do
    base="$out/$name.$run"
    echo "== $name run $run: load before $(load)" | tee "$base.out"
    case "$how" in
      script)
        # meeting-run.sh starts a display of its own.
        BUILD_DIR=$build timeout 1200 bash bench/meetingprogram/meeting-run.sh $args >>"$base.out" 2>"$base.err"
        ;;
      display)
        DISPLAY=$display QUENLOR_TEST_BIN=$PWD/$build/bin timeout 1200 \
          "$build/bench/$name" >>"$base.out" 2>"$base.err"
        ;;
      *)
        QT_QPA_PLATFORM=offscreen QUENLOR_TEST_BIN=$PWD/$build/bin timeout 1200 \
          "$build/bench/$name" >>"$base.out" 2>"$base.err"
        ;;
    esac
    rc=$?
    echo "== $name run $run: load after $(load), exit $rc" | tee -a "$base.out"
  done
done

{
  for entry in "${benches[@]}"; do
    name=${entry%%|*}
    for run in $(seq 1 "$runs"); do
      f="$out/$name.$run.out"
      [ -f "$f" ] || continue
      echo "### $name, run $run"
      grep -E '^== |goal|against|ratio|slow readers|meeting of|speakers|growth|after / before|vs parse|^BM_QtCameraBroker |^BM_OneCall/4 ' "$f"
    done
  done
} >"$out/goals.txt"
echo "figures: $out/goals.txt"
