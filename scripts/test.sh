#!/usr/bin/env bash
# Installs the dependencies, builds everything in build/ and runs every test:
# unit and widget tests (offscreen), OpenGL tests on one Xvfb display, the
# fuzz targets briefly on their seed corpora, then the
# sanitizer builds of the tests that ask for them.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
bash scripts/install-deps.sh

# CMAKE_BUILD_PARALLEL_LEVEL limits builds and test runs on a shared machine.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Every C++ file in the clone is formatted by .clang-format.
unformatted=$(git ls-files '*.cpp' '*.h' |
  xargs -r clang-format --dry-run 2>&1 | grep -E '^[^:]+:[0-9]+:[0-9]+: warning' | cut -d: -f1 | sort -u || true)
status=0
# The steps that failed, named again at the end so that a long log's verdict
# does not have to be searched for.
failed=()
fail() { failed+=("$1"); status=1; }
if [ -n "$unformatted" ]; then
  echo "Not formatted by .clang-format (run clang-format -i on them):"
  echo "$unformatted"
  fail "format check"
fi
bash scripts/check-gtest-qt-asserts.sh || fail "GoogleTest tests using Qt Test checks"

# Warnings are errors in CI builds. A CI run (.ci/run sets QUENLOR_CI_BUILD)
# starts from a fresh clone and, on a new machine, an empty compiler cache,
# and nobody edits in its build/: there each target's sources are compiled in
# batches with line tables only, as in the sanitizer trees, which cut a cold
# build/ from about 25 minutes to 18 (README.md). Without the mark build/
# stays the developer's tree: file by file with full debug information, so
# that touching one file recompiles that file only. CMake keeps the options
# in build/CMakeCache.txt, so a developer who runs .ci/run in their own clone
# has a batched build/ from then on, for scripts/build.sh and scripts/run.sh
# too, until they configure it again (bash scripts/build.sh
# -DQUENLOR_UNITY_BUILD=OFF -DQUENLOR_DEBUG_INFO=full).
build_options=(-DQUENLOR_WARNINGS_AS_ERRORS=ON)
if [ "${QUENLOR_CI_BUILD:-}" = 1 ]; then
  build_options+=(-DQUENLOR_UNITY_BUILD=ON -DQUENLOR_DEBUG_INFO=lines)
fi
bash scripts/build.sh "${build_options[@]}"
source scripts/ccache-env.sh
built=$(date +%s)

# Test programs list their tests at ctest time; without a display the Qt
# ones need the offscreen platform even to list them.
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs" -LE gl || fail "offscreen tests"
gl_tests=$(QT_QPA_PLATFORM=offscreen ctest --test-dir build -N -L gl || true)
if grep -q "Total Tests: [1-9]" <<<"$gl_tests"; then
  # One X server for the whole OpenGL phase, started here and asked until it
  # answers, so that no test meets a display that is not up yet.
  if display=$(bash scripts/start-xvfb.sh); then
    DISPLAY=$display env -u QT_QPA_PLATFORM \
      ctest --test-dir build --output-on-failure -j "$jobs" -L gl || fail "OpenGL tests"
    bash scripts/start-xvfb.sh --stop "$display"
  else
    fail "Xvfb start"
  fi
fi
tested=$(date +%s)

# Fuzz targets: built in the address sanitizer tree (the sanitizer phase
# below then builds only the tests there), each target a few seconds on its
# seed corpus.
bash scripts/fuzz.sh 3 "$jobs" || fail "fuzz runs"
fuzzed=$(date +%s)

# Sanitizer builds: only the tests labelled "sanitize" (both builds) or
# "sanitize-address" (the address build only) are built and run.
# Both trees are configured by scripts/sanitizer-tree.sh (clang; the thread
# build also checks the thread-safety annotations and fails on a violation).
source scripts/sanitizer-tree.sh
for san in address,undefined thread; do
  # Configured every time, so that the list of targets below is current.
  sanitizer_tree "$san"
  dir=$sanitizer_dir
  targets=$(ninja -C "$dir" -t targets all 2>/dev/null || true)
  wanted=(); labels='^sanitize$'
  grep -q '^sanitize_tests:' <<<"$targets" && wanted+=(sanitize_tests)
  if [ "$san" = address,undefined ]; then
    grep -q '^sanitize_address_tests:' <<<"$targets" && wanted+=(sanitize_address_tests)
    labels='^sanitize(-address)?$'
  fi
  if [ ${#wanted[@]} -gt 0 ]; then
    cmake --build "$dir" --parallel "$jobs" --target "${wanted[@]}"
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/testsupport/tsan.supp" \
    ASAN_OPTIONS="detect_leaks=1" \
    LSAN_OPTIONS="suppressions=$PWD/testsupport/lsan.supp print_suppressions=0" \
    UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1 suppressions=$PWD/testsupport/ubsan.supp" \
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j "$jobs" -L "$labels" -LE gl || fail "$san sanitizer tests"
  fi
done
finished=$(date +%s)

echo "build: $((built - start)) s (install included), tests: $((tested - built)) s," \
     "fuzz build and runs: $((fuzzed - tested)) s," \
     "sanitizer builds and tests: $((finished - fuzzed)) s, total: $((finished - start)) s"
if [ $status -ne 0 ]; then
  echo "FAILED: ${failed[*]:-(see above)}"
  # ctest keeps the names of the tests that failed in each tree.
  for dir in build build-san-address build-san-thread; do
    if [ -s "$dir/Testing/Temporary/LastTestsFailed.log" ]; then
      echo "  $dir: $(cut -d: -f2 "$dir/Testing/Temporary/LastTestsFailed.log" | tr '\n' ' ')"
    fi
  done
fi
exit $status
