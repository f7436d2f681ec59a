#!/usr/bin/env bash
# Starts one Xvfb server on a free display and waits until it accepts
# connections.
#   start-xvfb.sh              prints the display (":N") once it answers
#   start-xvfb.sh --stop :N    stops the server started for :N
# Fails with a clear message when no server answers within 20 seconds.
set -euo pipefail
# The state files lie in the user's runtime folder, or without one in a
# folder of the user's alone (never a name in the shared /tmp that another
# user could make first).
runtime=${XDG_RUNTIME_DIR:-}
if [ -z "$runtime" ]; then
  runtime=${XDG_CACHE_HOME:-$HOME/.cache}/quenlor/runtime
  (umask 077 && mkdir -p "$runtime")
  if [ -L "$runtime" ] || [ ! -O "$runtime" ]; then
    echo "start-xvfb: $runtime is not a folder of the user's own" >&2
    exit 1
  fi
  chmod 700 "$runtime"
fi
state=$runtime/quenlor-xvfb

if [ "${1:-}" = "--stop" ]; then
  n=${2:-}
  n=${n#:}
  # The number names a state file: nothing but digits.
  if ! [[ "$n" =~ ^[0-9]+$ ]]; then
    echo "start-xvfb: --stop needs the display the start printed (:N), not '${2:-}'" >&2
    exit 2
  fi
  if [ -f "$state.$n.pid" ]; then
    # Only while the number is still the server's: a server that ended on
    # its own leaves it free for any other program of the user's.
    pid=$(cat "$state.$n.pid")
    if [[ "$pid" =~ ^[0-9]+$ ]] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
      kill "$pid" 2>/dev/null || true
    fi
    rm -f "$state.$n.pid"
  fi
  exit 0
fi

command -v Xvfb >/dev/null || { echo "start-xvfb: Xvfb is not installed (package xvfb)" >&2; exit 1; }
# The server picks a free display itself and writes its number once it
# accepts connections (-displayfd). Choosing a number here and asking it
# whether it answers raced with another run starting a server on the same
# number: the first run could take the other's display and lose it when
# that run stopped its server in the middle of its tests.
# -noreset: a server resets when its last client leaves, and a client that
# connects meanwhile is refused ("could not connect to display"); one test
# ending as the next starts is such a moment.
# QUENLOR_XVFB_AUTH=FILE: the server admits only clients with a cookie of
# FILE (without it, every user of the machine may connect to the display).
auth=()
[ -z "${QUENLOR_XVFB_AUTH:-}" ] || auth=(-auth "$QUENLOR_XVFB_AUTH")
number=$(mktemp)
log=$(mktemp)
Xvfb -displayfd 3 "${auth[@]}" -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$number" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "$number" "$log"' INT TERM
for _ in $(seq 1 200); do
  # The number ends with a newline when it is whole.
  if [ "$(wc -l <"$number")" -ge 1 ]; then
    n=$(head -n 1 "$number" | tr -dc '0-9')
    if [ -z "$n" ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "start-xvfb: Xvfb gave no display number:" >&2
      cat "$log" >&2
      kill "$pid" 2>/dev/null || true
      rm -f "$number" "$log"
      exit 1
    fi
    rm -f "$number" "$log"
    echo "$pid" >"$state.$n.pid"
    echo ":$n"
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null || true
echo "start-xvfb: Xvfb gave no display within 20 s:" >&2
cat "$log" >&2
rm -f "$number" "$log"
exit 1
