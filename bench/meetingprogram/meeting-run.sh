#!/usr/bin/env bash
# Runs Jolvern in a loopback meeting on a private Xvfb display and measures it
# from outside (build MeetingRunBench first; it builds Jolvern too):
#   bench/meetingprogram/meeting-run.sh cpu       processor time with two peers and with
#                                          eight, each against the bare painter of
#                                          the pictures the window shows (the
#                                          window's first layout shows the own
#                                          picture and four peers of the eight)
#   bench/meetingprogram/meeting-run.sh steady [seconds]
#                                          the two-peer meeting left unchanged: its
#                                          threads' processor time against the bare
#                                          painter's, the selection's whole cycles
#                                          (the optimiser's lines) and the trace
#                                          log's growth (30 seconds)
#   bench/meetingprogram/meeting-run.sh memory [minutes] [sample-seconds]
#                                          resident memory over an hour (60, 10)
#   bench/meetingprogram/meeting-run.sh share [cycles] [seconds]
#                                          resident memory before a screen share,
#                                          during it (annotation open) and after
#                                          it stops, for two shares (10 s a phase);
#                                          the benchmark's standard error goes to
#                                          a file (its path printed); with
#                                          MEETING_RUN_SHOTS=<folder> the screen
#                                          at each step is saved there
#   bench/meetingprogram/meeting-run.sh churn [minutes] [sample-seconds]
#                                          an hour (60, 10) through the call server
#                                          with a peer joining every 4 s and each
#                                          leaving after 12 s, a share with a stroke
#                                          of annotation every five minutes: the
#                                          memory at the end against after five
#   bench/meetingprogram/meeting-run.sh churn-smoke
#                                          the churn's work counted, not timed: eight
#                                          joins one after another, one share (the
#                                          test run's check; figures mean nothing)
#   bench/meetingprogram/meeting-run.sh steady-call [seconds]
#                                          a second user through the call server,
#                                          the meeting left unchanged: the trace
#                                          log's growth a minute (60 seconds)
#   bench/meetingprogram/meeting-run.sh smoke     the steady meeting's steps once each,
#                                          counted, not timed (the test run's check
#                                          that it still runs; its figures mean
#                                          nothing)
# BUILD_DIR selects the tree (build/ by default).
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${BUILD_DIR:-build}/bench/MeetingRunBench
[ -x "$bench" ] || { echo "meeting-run: $bench is not built" >&2; exit 1; }
display=$(bash scripts/start-xvfb.sh)
trap 'bash scripts/start-xvfb.sh --stop "$display"' EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM
case "${1:-cpu}" in
  cpu)
    "$bench" cpu bench/meetingprogram/two-peers-scene.json 2 "${2:-20}"
    "$bench" cpu bench/meetingprogram/nine-tiles-scene.json 4 "${2:-20}"
    ;;
  steady)
    "$bench" steady bench/meetingprogram/two-peers-scene.json 2 "${2:-30}"
    ;;
  smoke)
    "$bench" smoke bench/meetingprogram/two-peers-scene.json
    ;;
  steady-call)
    "$bench" steady-call "${2:-60}"
    ;;
  share)
    err=$(mktemp "${TMPDIR:-/tmp}/meeting-run-share.XXXXXX.err")
    echo "standard error: $err"
    "$bench" share bench/meetingprogram/two-peers-scene.json "${2:-2}" "${3:-10}" 2>"$err"
    ;;
  churn)
    "$bench" churn "${2:-60}" "${3:-10}" 5
    ;;
  churn-smoke)
    "$bench" churn-count 8
    ;;
  memory)
    "$bench" memory bench/meetingprogram/two-peers-scene.json "${2:-60}" "${3:-10}"
    ;;
  *)
    echo "usage: meeting-run.sh cpu [seconds] | steady [seconds] | memory [minutes] [sample-seconds] | share [cycles] [seconds] | churn [minutes] [sample-seconds] | churn-smoke | steady-call [seconds] | smoke" >&2
    exit 2
    ;;
esac
