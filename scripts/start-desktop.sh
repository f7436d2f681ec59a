#!/usr/bin/env bash
# A private desktop for a machine without a display: an Xvfb server
# (scripts/start-xvfb.sh), a small window manager on it (openbox: windows
# come to the front when clicked, minimised windows go away, small windows
# stay over the ones they belong to) and a VNC server that shows it on this
# machine only (x11vnc bound to 127.0.0.1, with the password of the user's
# file).
#
#   start-desktop.sh              starts the three and prints, one per line,
#                                 "display=:N", "vnc=127.0.0.1:PORT",
#                                 "passwordfile=PATH" and "xauthority=PATH"
#   start-desktop.sh --stop :N    stops what it started for :N (status 2,
#                                 and nothing done, for anything but a
#                                 display number)
#
# The password file is ${XDG_CONFIG_HOME:-~/.config}/quenlor/vnc-password:
# made on first use with a random password, readable by the user alone
# (0600), made anew when others could read it; the password is never
# printed, only where it lies. Fails with a
# clear message when a part does not start within 20 seconds. The display
# admits only the programs given its cookie (XAUTHORITY=the printed file,
# the user's alone): without one every user of the machine could watch it
# and type into it past the VNC password.
set -euo pipefail
cd "$(dirname "$0")/.."
# The state files lie where start-xvfb.sh keeps its own: the user's runtime
# folder, or without one a folder of the user's alone (never a name in the
# shared /tmp that another user could make first).
runtime=${XDG_RUNTIME_DIR:-}
if [ -z "$runtime" ]; then
  runtime=${XDG_CACHE_HOME:-$HOME/.cache}/quenlor/runtime
  (umask 077 && mkdir -p "$runtime")
  if [ -L "$runtime" ] || [ ! -O "$runtime" ]; then
    echo "start-desktop: $runtime is not a folder of the user's own" >&2
    exit 1
  fi
  chmod 700 "$runtime"
fi
state=$runtime/quenlor-desktop

# stop_pid FILE NAME: stops the process FILE names while it is still the
# program NAME started here. One that ended on its own (the VNC server when
# its display went) leaves its number free for any other program of the
# user's, which a plain kill would then end.
stop_pid() {
  local pid
  pid=$(cat "$1" 2>/dev/null || true)
  if [[ "$pid" =~ ^[0-9]+$ ]] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$2" ]; then
    kill "$pid" 2>/dev/null || true
  fi
  rm -f "$1"
}

if [ "${1:-}" = "--stop" ]; then
  # The display as the start printed it (":N"); any other text names no
  # desktop of ours, and would name other files of the folder.
  if ! [[ "${2:-}" =~ ^:?[0-9]+$ ]]; then
    echo "usage: start-desktop.sh --stop :N (the display its start printed)" >&2
    exit 2
  fi
  n=${2#:}
  stop_pid "$state.$n.vnc.pid" x11vnc
  stop_pid "$state.$n.wm.pid" openbox
  cookies=$(cat "$state.$n.xauth" 2>/dev/null || true)
  case $cookies in "$state".xauth.*) rm -f "$cookies" ;; esac
  rm -f "$state.$n.vnc.out" "$state.$n.xauth"
  bash scripts/start-xvfb.sh --stop ":$n"
  exit 0
fi

for tool in openbox x11vnc xprop xauth; do
  command -v "$tool" >/dev/null || {
    echo "start-desktop: $tool is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  }
done

# The user's password file, made once. A file others could read (or that
# is not the user's) is replaced by a new password: whoever could read it
# may know the old one.
config=${XDG_CONFIG_HOME:-$HOME/.config}/quenlor
passwordfile=$config/vnc-password
mkdir -p "$config"
if [ -e "$passwordfile" ] || [ -L "$passwordfile" ]; then
  if [ -L "$passwordfile" ] || [ ! -O "$passwordfile" ] ||
    [ -n "$(find "$passwordfile" -maxdepth 0 -perm /077 2>/dev/null)" ]; then
    rm -f "$passwordfile"
  fi
fi
if [ ! -s "$passwordfile" ]; then
  # VNC's authentication takes eight characters.
  (umask 077 && python3 -c 'import secrets, string
a = string.ascii_letters + string.digits
print("".join(secrets.choice(a) for _ in range(8)))' >"$passwordfile")
fi
chmod 600 "$passwordfile"

# The display's cookie: the server takes every cookie of the file whatever
# display it names; the clients look theirs up by the display's number,
# known once the server runs.
(umask 077 && mkdir -p "$(dirname "$state")")
cookies=$(umask 077 && mktemp "$state.xauth.XXXXXX")
cookie=$(python3 -c 'import secrets; print(secrets.token_hex(16))')
xauth -q -f "$cookies" add :65535 MIT-MAGIC-COOKIE-1 "$cookie"
display=$(QUENLOR_XVFB_AUTH=$cookies bash scripts/start-xvfb.sh) || { rm -f "$cookies"; exit 1; }
n=${display#:}
# The file stays where the server was told it lies (it may still read it);
# where it lies is kept for --stop.
xauthority=$cookies
# From here on the X server runs: whatever fails (or interrupts) before the
# desktop is whole stops what was started.
started_ok=0
cleanup() {
  if [ "$started_ok" != 1 ]; then
    stop_pid "$state.$n.vnc.pid" x11vnc
    stop_pid "$state.$n.wm.pid" openbox
    bash scripts/start-xvfb.sh --stop "$display"
    rm -f "$xauthority" "$state.$n.xauth"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM
echo "$xauthority" >"$state.$n.xauth"
xauth -q -f "$xauthority" add "$display" MIT-MAGIC-COOKIE-1 "$cookie"
export XAUTHORITY=$xauthority

# The window manager; it is ready once it names itself on the root window.
DISPLAY=$display openbox --sm-disable >/dev/null 2>&1 &
echo $! >"$state.$n.wm.pid"
ready=0
for _ in $(seq 1 200); do
  if DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    ready=1
    break
  fi
  kill -0 "$(cat "$state.$n.wm.pid")" 2>/dev/null || break
  sleep 0.1
done
if [ "$ready" != 1 ]; then
  echo "start-desktop: the window manager (openbox) did not start on $display" >&2
  exit 1
fi

# The VNC server: this machine only (no other address, no IPv6), the first
# free port from 5900 on, which it prints as "PORT=N" once it listens.
vnc_out=$state.$n.vnc.out
x11vnc -display "$display" -auth "$xauthority" -localhost -noipv6 -passwdfile "$passwordfile" -forever -shared \
  -quiet -o /dev/null >"$vnc_out" 2>&1 &
echo $! >"$state.$n.vnc.pid"
port=""
for _ in $(seq 1 200); do
  port=$(sed -n 's/^PORT=\([0-9][0-9]*\)$/\1/p' "$vnc_out" 2>/dev/null | head -n 1)
  [ -n "$port" ] && break
  kill -0 "$(cat "$state.$n.vnc.pid")" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "start-desktop: the VNC server (x11vnc) did not start on $display:" >&2
  cat "$vnc_out" >&2
  exit 1
fi
started_ok=1
echo "display=$display"
echo "vnc=127.0.0.1:$port"
echo "passwordfile=$passwordfile"
echo "xauthority=$xauthority"
