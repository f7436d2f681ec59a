#!/usr/bin/env bash
# Configures (once, or again when CMake options are given) and builds the tree
# in build/ (or $BUILD_DIR): everything, or only the targets in $BUILD_TARGETS.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
source scripts/ccache-env.sh
# CMake writes its codemodel (each target's sources and links) into the tree
# on every configure once the tree holds this query; the layer check
# (scripts/check-layers.py) reads it. A tree configured before it asked is
# configured again.
query=$BUILD_DIR/.cmake/api/v1/query/codemodel-v2
if [ ! -f "$BUILD_DIR/build.ninja" ] || [ $# -gt 0 ] || [ ! -f "$query" ]; then
  mkdir -p "$(dirname "$query")"
  touch "$query"
  # CMake's own lines are many and say little; its warnings and errors still
  # reach the terminal.
  echo "Configuring $BUILD_DIR/ ..."
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
# CMAKE_BUILD_PARALLEL_LEVEL limits the jobs on a shared machine.
targets=()
for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
