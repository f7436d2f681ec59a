#!/usr/bin/env bash
# Installs the dependencies, builds, and starts the main program from the
# build tree (under xvfb-run when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
program=build/bin/Quenlor
if [ ! -x "$program" ]; then
  echo "Built. The main program ($program) is not part of this tree yet; it would be started as: $program $*"
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program" "$@"
fi
exec "$program" "$@"
