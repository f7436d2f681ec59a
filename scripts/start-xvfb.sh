#!/usr/bin/env bash
# Starts one Xvfb server on a free display and waits until it answers.
#   start-xvfb.sh              prints the display (":N") once it answers
#   start-xvfb.sh --stop :N    stops the server started for :N
# Fails with a clear message when no server answers within 20 seconds.
set -euo pipefail
state=${XDG_RUNTIME_DIR:-/tmp}/quenlor-xvfb

if [ "${1:-}" = "--stop" ]; then
  n=${2#:}
  if [ -f "$state.$n.pid" ]; then
    kill "$(cat "$state.$n.pid")" 2>/dev/null || true
    rm -f "$state.$n.pid"
  fi
  exit 0
fi

command -v Xvfb >/dev/null || { echo "start-xvfb: Xvfb is not installed (package xvfb)" >&2; exit 1; }
command -v xdpyinfo >/dev/null || command -v xset >/dev/null ||
  echo "start-xvfb: neither xdpyinfo nor xset found; waiting on the display socket only" >&2

answers() {
  if command -v xdpyinfo >/dev/null; then
    DISPLAY=":$1" xdpyinfo >/dev/null 2>&1
  elif command -v xset >/dev/null; then
    DISPLAY=":$1" xset q >/dev/null 2>&1
  else
    [ -S "/tmp/.X11-unix/X$1" ]
  fi
}

for n in $(seq 90 140); do
  # A display whose lock or socket exists belongs to someone else.
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  log=$(mktemp)
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 1 200); do
    if answers "$n"; then
      echo "$pid" >"$state.$n.pid"
      rm -f "$log"
      echo ":$n"
      exit 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    echo "start-xvfb: Xvfb on :$n did not answer within 20 s:" >&2
    cat "$log" >&2
    rm -f "$log"
    exit 1
  fi
  # It exited at once (display taken meanwhile): try the next one.
  rm -f "$log"
done
echo "start-xvfb: could not start Xvfb on any display from :90 to :140" >&2
exit 1
