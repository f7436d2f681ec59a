#!/usr/bin/env bash
# Installs the dependencies, builds the programs (target quenlor_run: no
# tests or benchmarks), then starts the local service stand-in
# (build/bin/QuenlorService) and the main program (build/bin/Quenlor) beside
# it, and prints what a new user needs to log in. Ctrl+C here stops both; so
# does "build/bin/Quenlor forcequit" from another terminal (the service then
# stops with it). Without a display the main program runs on a private
# desktop started for it (scripts/start-desktop.sh: Xvfb, the openbox window
# manager and a VNC server on 127.0.0.1; it prints how to watch it).
#
#   run.sh [arguments for the main program]
#   QUENLOR_SERVICE_PORT=8443 run.sh      the service on a fixed local port
#                                         (default: one chosen once per clone,
#                                         kept in build/run/service-port)
#   QUENLOR_OFFER_VERSION=9.1.0 run.sh    the service offers that version as
#                                         an update (default: none newer than
#                                         this build), a package it signs with
#                                         the update publisher's key it keeps
#                                         beside its seed; the client trusts
#                                         that key (QUENLOR_UPDATE_PUBLISHER_KEY
#                                         set names another one)
#   QUENLOR_CALL_SERVER=0 run.sh          without the machine's call server
#                                         (build/bin/QuenlorCallServer, started
#                                         by default), where the meeting
#                                         programs of several users of this
#                                         machine meet together with the
#                                         scene's two simulated peers; without
#                                         it each meeting program meets the
#                                         peers in its own loopback, alone
#   QUENLOR_PEER_VOICES=0 run.sh          the scene's peers silent (by default
#                                         the one with its microphone on
#                                         speaks in every meeting)
#
# Everything this script starts is listed in `started` and stopped when it
# ends; to start one more program beside these, call start_program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
echo "Building what this script starts in build/ (a first build takes a while;"
echo "ninja shows its progress; scripts/test.sh builds the tests and benchmarks)."
BUILD_TARGETS=quenlor_run bash scripts/build.sh

run_dir=build/run
mkdir -p "$run_dir"
started=()   # "name pid" of everything started here
xvfb_display=""

stop_all() {
  local entry pid _
  trap - INT TERM
  for entry in "${started[@]}"; do
    pid=${entry##* }
    if kill -0 "$pid" 2>/dev/null; then
      echo "Stopping ${entry% *} (pid $pid)."
      kill "$pid" 2>/dev/null || true
    fi
  done
  # Each gets ten seconds to end on its own, then is killed.
  for entry in "${started[@]}"; do
    pid=${entry##* }
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  done
  if [ -n "$xvfb_display" ]; then bash scripts/start-desktop.sh --stop "$xvfb_display"; fi
}
trap stop_all EXIT
trap 'echo; exit 130' INT TERM

# start_program NAME COMMAND...: starts COMMAND in the background, its output
# in build/run/NAME.out, and says so.
start_program() {
  local name=$1; shift
  "$@" >"$run_dir/$name.out" 2>&1 &
  started+=("$name $!")
  echo "Started $name (pid $!): $*"
  echo "  its output: $run_dir/$name.out"
}

# --- the local service ------------------------------------------------------
service=build/bin/QuenlorService
service_dir=$run_dir/service
service_out=$run_dir/QuenlorService.out
seed=build/bin/config/service-seed.json
# --- one service port per clone ---------------------------------------------
# The history file and the local database are named after the service's
# address, so the port is chosen once, kept in $run_dir/service-port and
# reused by every later run (a new one only when another program holds it):
# the user's recent meetings and address book survive a restart.
port_file=$run_dir/service-port
free_port() { # prints $1 when it can be listened on, else a free port
  python3 scripts/free-port.py "$1"
}
if [ -n "${QUENLOR_SERVICE_PORT:-}" ]; then
  port=$QUENLOR_SERVICE_PORT
else
  stored=$(cat "$port_file" 2>/dev/null || true)
  port=$(free_port "${stored:-0}")
  if [ -n "$stored" ] && [ "$port" != "$stored" ]; then
    echo "The port of earlier runs ($stored) is taken; this run and the next use $port."
  fi
  mkdir -p "$run_dir"
  echo "$port" > "$port_file"
fi
if [ ! -x "$service" ]; then
  echo "Built, but the local service ($service) is missing from this tree." >&2
  exit 1
fi
mkdir -p "$service_dir"
# The service offers no newer version than this build's unless told one.
offer=()
[ -n "${QUENLOR_OFFER_VERSION:-}" ] && offer=(--offer-version "$QUENLOR_OFFER_VERSION")
start_program QuenlorService "$service" --data-dir "$service_dir" --port "$port" --seed "$seed" "${offer[@]}"
service_pid=${started[-1]##* }
# It prints its address once it listens (its first start also makes its CA,
# which takes a moment).
address=""
for _ in $(seq 1 300); do
  address=$(sed -n 's/^address: //p' "$service_out" 2>/dev/null || true)
  [ -n "$address" ] && break
  if ! kill -0 "$service_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ -z "$address" ]; then
  echo "The local service did not start; its output ($service_out):" >&2
  cat "$service_out" >&2
  [ "$port" != 0 ] && echo "(Is port $port taken? QUENLOR_SERVICE_PORT=0 picks a free one; $port_file keeps the port of this clone.)" >&2
  exit 1
fi
push=$(sed -n 's/^push: //p' "$service_out")
ca=$(sed -n 's/^ca: //p' "$service_out")
# The public key of the update publisher, whose key pair the service keeps
# beside its seed and signs its packages with: the client installs only a
# package it signed. QUENLOR_UPDATE_PUBLISHER_KEY set before names another
# key for the client to trust (then the service's packages are refused).
publisher=${QUENLOR_UPDATE_PUBLISHER_KEY:-$(sed -n 's/^publisher: //p' "$service_out")}
# The seed's account names; their passwords stay in the seed file.
accounts=$(python3 -c '
import json, sys
print(", ".join(u["account"] for u in json.load(open(sys.argv[1]))["users"]))
' "$seed" 2>/dev/null || echo "see the seed file")
first_account=${accounts%%,*}
echo "  REST address:  $address"
echo "  push address:  $push"
echo "  its CA:        $ca (signs its certificates; clients trust it)"
echo "  update key:    $publisher (the client installs only packages signed for it)"
echo "  its trace log: $service_dir/log/rtrace_*.log"
echo "  seed accounts: $accounts"
echo "  passwords:     in $seed (\"users\", each \"password\")"

# --- the call server (off with QUENLOR_CALL_SERVER=0) -----------------------
# It leaves its address in the service's data folder, and the service's join
# answers name it while it runs: the meeting programs then meet there rather
# than in their own loopback. It reads the scene the meeting programs' loopback
# would: its two simulated peers join each meeting there, and the one whose
# microphone is on speaks (--peer-voices: a voice of our own, heard on the
# machine's speakers; QUENLOR_PEER_VOICES=0 keeps the peers silent).
scene=$PWD/build/bin/config/run-scene.json
call_server_address=""
if [ "${QUENLOR_CALL_SERVER:-1}" != 0 ]; then
  call_server=build/bin/QuenlorCallServer
  call_server_out=$run_dir/QuenlorCallServer.out
  if [ ! -x "$call_server" ]; then
    echo "Built, but the call server ($call_server) is missing from this tree." >&2
    exit 1
  fi
  voices=(--peer-voices)
  [ "${QUENLOR_PEER_VOICES:-1}" != 0 ] || voices=()
  start_program QuenlorCallServer "$call_server" --data-dir "$service_dir" --port 0 --scene "$scene" \
    "${voices[@]}"
  call_server_pid=${started[-1]##* }
  for _ in $(seq 1 300); do
    call_server_address=$(sed -n 's/^address: //p' "$call_server_out" 2>/dev/null || true)
    [ -n "$call_server_address" ] && break
    if ! kill -0 "$call_server_pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if [ -z "$call_server_address" ]; then
    echo "The call server did not start; its output ($call_server_out):" >&2
    cat "$call_server_out" >&2
    exit 1
  fi
  echo "  call server:   $call_server_address (meetings meet there, with the scene's peers)"
fi

# --- the main program -------------------------------------------------------
program=build/bin/Quenlor
if [ ! -x "$program" ]; then
  echo "The main program ($program) is not part of this tree yet; only the local"
  echo "service runs. Ctrl+C stops it."
  wait "$service_pid" && status=0 || status=$?
  exit "$status"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # A desktop of its own: Xvfb, a window manager (windows come to the front
  # when clicked) and a VNC server on 127.0.0.1, through which the user
  # watches and drives the programs.
  desktop=$(bash scripts/start-desktop.sh)
  xvfb_display=$(sed -n 's/^display=//p' <<<"$desktop")
  vnc=$(sed -n 's/^vnc=//p' <<<"$desktop")
  vnc_password=$(sed -n 's/^passwordfile=//p' <<<"$desktop")
  # The display admits only programs with its cookie.
  XAUTHORITY=$(sed -n 's/^xauthority=//p' <<<"$desktop")
  export DISPLAY=$xvfb_display XAUTHORITY
  echo "No display: started a private desktop on $DISPLAY (Xvfb with the openbox window"
  echo "manager; nothing shows on your screen). Watch and drive it with any VNC viewer:"
  echo "  vncviewer $vnc"
  echo "  (it listens on this machine only; from another machine first"
  echo "  ssh -L ${vnc##*:}:$vnc <this machine>, then connect the viewer to $vnc there)"
  echo "  password: the first line of $vnc_password (yours alone, made at the first run)"
fi

# The main program trusts the service's CA and its login window offers the
# service's address. Its meeting program (Jolvern) inherits both, the
# service's push address (on a port of its own, not at the REST address) and
# the loopback scene: the two simulated peers of a meeting joined without the
# call server.
start_program Quenlor env QUENLOR_EXTRA_CA_FILE="$ca" QUENLOR_SERVICE_ADDRESS="$address" \
  QUENLOR_PUSH_ADDRESS="$push" QUENLOR_LOOPBACK_SCENE="$scene" \
  QUENLOR_UPDATE_PUBLISHER_KEY="$publisher" "$program" "$@"
main_pid=${started[-1]##* }
echo "  its trace log: ${XDG_DATA_HOME:-$HOME/.local/share}/quenlor/rtrace_*.log"
# A command to the running program is a second start of it, which needs the
# same display.
command=$program
[ -n "$xvfb_display" ] && command="DISPLAY=$xvfb_display XAUTHORITY=$XAUTHORITY $program"
echo "Stop both: Ctrl+C here, or from another terminal: $command forcequit"
echo "Commands for the running program, from another terminal:"
echo "  $command -login json '{\"domain\":\"$address\",\"account\":\"$first_account\",\"password\":\"<from the seed file>\"}'"
echo "  $command 'dudizivev://joinmeeting?meetid=...&nickname=...'"
echo "  $command -quitmeeting"
echo "The login window opens with the service's address filled in: log in with"
echo "a seed account (password from the seed file) and the home window opens."
if [ -n "$call_server_address" ]; then
  # A second user has folders of their own: settings, data and the
  # single-instance socket (the runtime folder must be the user's, mode 0700).
  # Its sound goes to this session's sound server, which its own runtime
  # folder does not hold.
  second=$PWD/$run_dir/user2
  display_part=""
  [ -n "$xvfb_display" ] && display_part="DISPLAY=$xvfb_display XAUTHORITY=$XAUTHORITY "
  sound=${PULSE_SERVER:-unix:${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/pulse/native}
  echo "A second user on this machine (log in with another seed account), from another terminal:"
  echo "  mkdir -p $second/config $second/data $second/runtime && chmod 700 $second/runtime"
  echo "  ${display_part}XDG_CONFIG_HOME=$second/config XDG_DATA_HOME=$second/data XDG_RUNTIME_DIR=$second/runtime \\"
  echo "    PULSE_SERVER=$sound \\"
  echo "    QUENLOR_EXTRA_CA_FILE=$ca QUENLOR_SERVICE_ADDRESS=$address QUENLOR_PUSH_ADDRESS=$push \\"
  echo "    QUENLOR_UPDATE_PUBLISHER_KEY=$publisher $program"
fi

# Whichever ends first ends the run; the other is stopped on the way out.
status=0
wait -n "$main_pid" "$service_pid" || status=$?
# An accepted update ends the main program on purpose: its installer waits
# for the end, installs the package and starts the program again (by its
# full path, which no start of this script uses). The run then goes on with
# the program started again, and the service stays for it.
installer="$PWD/build/bin/QuenlorInstaller"
while ! kill -0 "$main_pid" 2>/dev/null && kill -0 "$service_pid" 2>/dev/null; do
  while pgrep -f "^$installer( |\$)" >/dev/null; do sleep 0.5; done
  restarted=$(pgrep -n -f "^$PWD/build/bin/Quenlor( |\$)" || true)
  [ -n "$restarted" ] && [ "$restarted" != "$main_pid" ] || break
  started+=("Quenlor $restarted")
  main_pid=$restarted
  echo "The main program was updated and started again (pid $main_pid); the run goes on with it."
  while kill -0 "$main_pid" 2>/dev/null && kill -0 "$service_pid" 2>/dev/null; do sleep 1; done
  status=0
done
if kill -0 "$main_pid" 2>/dev/null; then
  echo "The local service ended (exit status $status); its output: $service_out"
else
  echo "The main program ended (exit status $status); its output ($run_dir/Quenlor.out) ends:"
  tail -5 "$run_dir/Quenlor.out" | sed 's/^/  /'
fi
exit "$status"
