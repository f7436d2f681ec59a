#!/usr/bin/env bash
# Configures (once, or again when CMake options are given) and builds the tree
# in build/ (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
# One compiler cache outside the clone, keyed by paths relative to it, so a
# fresh clone on the same machine compiles little.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quenlor-ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
if [ ! -f "$BUILD_DIR/build.ninja" ] || [ $# -gt 0 ]; then
  # CMake's own lines are many and say little; its warnings and errors still
  # reach the terminal.
  echo "Configuring $BUILD_DIR/ ..."
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
# CMAKE_BUILD_PARALLEL_LEVEL limits the jobs on a shared machine.
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
