#!/usr/bin/env bash
# Installs the dependencies, builds, and starts the main program from the
# build tree; Ctrl+C here (or "build/bin/Quenlor forcequit") stops it.
# Without a display it runs on a private Xvfb display started for it.
#
# Everything this script starts is listed in `started` and stopped when it
# ends; to start one more program beside the main one, call start_program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh

run_dir=build/run
mkdir -p "$run_dir"
started=()   # "name pid" of everything started here
xvfb_display=""

stop_all() {
  local entry
  for entry in "${started[@]}"; do
    kill "${entry##* }" 2>/dev/null || true
  done
  if [ -n "$xvfb_display" ]; then bash scripts/start-xvfb.sh --stop "$xvfb_display"; fi
}
trap stop_all EXIT
trap 'exit 130' INT TERM

# start_program NAME COMMAND...: starts COMMAND in the background, its output
# in build/run/NAME.out, and says so.
start_program() {
  local name=$1; shift
  "$@" >"$run_dir/$name.out" 2>&1 &
  started+=("$name $!")
  echo "Started $name (pid $!): $*"
  echo "  its output: $run_dir/$name.out"
}

program=build/bin/Quenlor
if [ ! -x "$program" ]; then
  echo "Built, but the main program ($program) is not part of this tree yet."
  exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb_display=$(bash scripts/start-xvfb.sh)
  export DISPLAY=$xvfb_display
  echo "No display: started Xvfb on $DISPLAY (nothing shows on your screen)."
fi

start_program Quenlor "$program" "$@"
main_pid=${started[-1]##* }
echo "  its trace log: ${XDG_DATA_HOME:-$HOME/.local/share}/quenlor/rtrace_*.log"
echo "  stop it: Ctrl+C here, or from another terminal: $program forcequit"
echo "  commands for the running program, from another terminal:"
echo "    $program -login json '{\"domain\":...,\"account\":...,\"password\":...}'"
echo "    $program 'dudizivev://joinmeeting?meetid=...&nickname=...'"
echo "    $program -quitmeeting"
echo "No window yet: this tree's main program starts, keeps one instance per user"
echo "and takes the commands above, but its start-up steps, login and home frame"
echo "are not built, so no window opens. It is running; this is not a hang."
wait "$main_pid" && status=0 || status=$?
echo "The main program ended (exit status $status)."
exit "$status"
