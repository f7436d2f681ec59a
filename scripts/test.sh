#!/usr/bin/env bash
# Installs the dependencies, builds everything in build/ and runs every test:
# unit and widget tests (offscreen), OpenGL tests on one Xvfb display, the
# fuzz targets briefly on their seed corpora, then the sanitizer builds of
# the tests that ask for them (built in the background while the tests
# before them run), and the two-users meeting road with every program built
# with the address and undefined-behaviour sanitizers.
#   scripts/test.sh --long   also runs that road in the thread tree (its
#                            programs built there too: a longer build and a
#                            slower road than CI's run affords)
set -euo pipefail
cd "$(dirname "$0")/.."
long=
case ${1:-} in
  --long) long=1 ;;
  "") ;;
  *) echo "usage: scripts/test.sh [--long]" >&2; exit 2 ;;
esac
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

# Every translation catalogue holds exactly its sources' texts, each one
# translated and in its catalogue's language.
bash scripts/check-catalogues.sh || fail "translation catalogues"

# Warnings are errors in CI builds. A CI run (.ci/run sets QUENLOR_CI_BUILD)
# starts from a fresh clone and, on a new machine, an empty compiler cache,
# and nobody edits in its build/: there each target's sources are compiled in
# batches with line tables only, as in the sanitizer trees, which cut a cold
# build/ from about 16 minutes to 12 (docs/build-and-ci.md). Without the mark build/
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

# No library, plug-in or program includes or links one of a higher layer
# (scripts/layers.txt). The check reads which target compiles which file from
# the codemodel CMake wrote into build/ (scripts/build.sh asks for it), so it
# runs once build/ is configured and built; its own test beside it.
python3 scripts/check-layers.py || fail "layer check"
python3 -m unittest discover -s scripts/tests -p '*_test.py' || fail "layer check's own test"

# The disk. A cold CI run's trees came to about 15 GB, the compiler cache's
# new entries beside them; on a machine with less room free a full disk fails
# every test that writes a file (a temporary folder, a log, a database), each
# for no reason of its own. In a CI run nobody builds a tree again once its
# build is final, so its object files (which only a later build of the tree
# reads; the compiler cache keeps their contents) are removed then: about
# 7 GB at the run's peak. A developer's own trees keep theirs.
drop_objects() {
  [ "${QUENLOR_CI_BUILD:-}" = 1 ] || return 0
  find "$1" \( -name '*.o' -o -name '*.gch' \) -type f -delete 2>/dev/null || true
}
# free_mb: the room left on the clone's file system, in MB.
free_mb() { df -Pm . | awk 'NR == 2 { print $4 }'; }
# After each test phase: a disk that filled up during it is named as the
# likely cause of its failures, and fails the phase.
check_disk() {
  local free
  free=$(free_mb)
  [ "${free:-0}" -lt 1024 ] || return 0
  echo "The disk is nearly full after the $1 tests: ${free} MB free beside the clone"
  return 1
}

# --- the fresh clone's road -------------------------------------------------
# What scripts/run.sh builds (the run target) is built alone in a tree of its
# own, without tests and benchmarks and otherwise with build/'s options, so
# that the compiler cache serves it from build/'s objects and it costs little
# more than its links; the road test (built in build/) later takes the main
# program from that tree's bin/ through a login and a meeting. A program
# the main program starts, or a library or file it loads, that the run
# target leaves out fails there rather than at a new user's first join.
run_tree=build-run
mkdir -p "$run_tree"
# build/'s choices as its cache keeps them (a developer's build/ may have
# been configured with others than the ones above).
run_tree_options=()
for name in CMAKE_BUILD_TYPE CMAKE_C_COMPILER CMAKE_CXX_COMPILER QUENLOR_WARNINGS_AS_ERRORS \
            QUENLOR_DEBUG_INFO QUENLOR_UNITY_BUILD QUENLOR_LINKER QUENLOR_SHARED_PCH; do
  value=$(sed -n "s/^$name:[A-Z]*=//p" build/CMakeCache.txt)
  [ -z "$value" ] || run_tree_options+=("-D$name=$value")
done
if BUILD_DIR=$run_tree BUILD_TARGETS=quenlor_run bash scripts/build.sh "${run_tree_options[@]}" \
     -DQUENLOR_BUILD_TESTS=OFF -DQUENLOR_BUILD_BENCH=OFF >"$run_tree/ci-build.log" 2>&1; then
  run_tree_built=ok
  drop_objects "$run_tree"
else
  echo "$run_tree/ did not build; its log, $run_tree/ci-build.log:"
  cat "$run_tree/ci-build.log"
  run_tree_built=
  fail "run target build"
fi
run_built=$(date +%s)

# The two sanitizer trees (scripts/sanitizer-tree.sh: clang; the thread tree
# also checks the thread-safety annotations and fails on a violation) build
# one after the other in the background, at a lower priority, while the tests
# of the tree before them run: building is most of a cold run, and the tests
# spend much of their time waiting, which the builds fill. The tests are made
# to hold on a loaded machine; the lower priority keeps their share of it.
# Each tree builds only the tests labelled "sanitize" (both trees) or
# "sanitize-address" (the address tree only) and, in the address tree, the
# fuzz targets and the meeting road (sanitize_road_tests: the two-users test
# with the programs it starts; in the thread tree too with --long); its
# build's lines go to ci-build.log in the tree.
source scripts/sanitizer-tree.sh
sanitizer_sets=(address,undefined thread)
# sanitizer_build SANITIZERS: configures the tree (every time, so that the
# list of targets is current) and builds what it serves; its status is the
# build's.
sanitizer_build() {
  local san=$1 targets wanted=()
  sanitizer_tree "$san" || return 1
  targets=$(ninja -C "$sanitizer_dir" -t targets all 2>/dev/null || true)
  grep -q '^sanitize_tests:' <<<"$targets" && wanted+=(sanitize_tests)
  if [ "$san" = address,undefined ]; then
    grep -q '^sanitize_address_tests:' <<<"$targets" && wanted+=(sanitize_address_tests)
    grep -q '^fuzz_targets:' <<<"$targets" && wanted+=(fuzz_targets)
  fi
  if [ "$san" = address,undefined ] || [ -n "$long" ]; then
    grep -q '^sanitize_road_tests:' <<<"$targets" && wanted+=(sanitize_road_tests)
  fi
  [ ${#wanted[@]} -eq 0 ] || cmake --build "$sanitizer_dir" --parallel "$jobs" --target "${wanted[@]}"
}
# The builds' verdicts come back over a pipe, one line per tree in the order
# above ("<sanitizers> <status>"); opened for reading and writing, so that
# neither side waits for the other to open it.
verdicts=$(mktemp -u)
mkfifo "$verdicts"
exec 3<>"$verdicts"
rm "$verdicts"
# The builds run in a process group of their own (job control on for this one
# job only), which the exit trap stops whole: "cmake --build" outlives a TERM
# sent to it alone, and so do its ninja and compilers.
set -m
(
  # Whatever happens here, each tree's line is written: the reader waits for it.
  set +m +e
  renice -n 10 -p "$BASHPID" >/dev/null
  for san in "${sanitizer_sets[@]}"; do
    dir=build-san-${san%%,*}
    mkdir -p "$dir"
    rc=0
    sanitizer_build "$san" >"$dir/ci-build.log" 2>&1 || rc=$?
    echo "$san $rc" >&3
  done
) </dev/null &
builder=$!
set +m
# A run stopped early does not leave the builds going.
trap 'kill -TERM -- "-$builder" 2>/dev/null || true' EXIT
# sanitizer_wait: waits for the next tree's build; its status is the build's,
# and a failed build's log is printed. The pipe never ends (this shell holds
# it open for writing too): a builder that is gone without its line (killed)
# is seen by asking after it, rather than waited for without end.
sanitizer_wait() {
  local san rc dir
  until read -r -t 30 san rc <&3; do
    if ! kill -0 "$builder" 2>/dev/null; then
      # A line written just before it ended is still in the pipe.
      read -r -t 1 san rc <&3 || {
        echo "The sanitizer builds ended without their verdicts"
        return 1
      }
      break
    fi
  done
  dir=build-san-${san%%,*}
  [ "$rc" = 0 ] && return 0
  echo "$dir/ did not build (status $rc); its log, $dir/ci-build.log:"
  cat "$dir/ci-build.log" || true
  return 1
}

# Test programs list their tests at ctest time; without a display the Qt
# ones need the offscreen platform even to list them.
# The road test runs on its own below, against the run tree.
# ctest_phase DIR PHASE ARGS...: one ctest run in DIR; the names of the
# tests it failed, with why, are kept for the run's closing lines.
ctest_phase() {
  local dir=$1 phase=$2 rc=0
  shift 2
  rm -f "$dir/Testing/Temporary/LastTestsFailed.log"
  mkdir -p "$dir/Testing"
  # ctest's own lines are kept too: they alone say whether a test timed out
  # or crashed rather than failed.
  ctest --test-dir "$dir" --output-on-failure "$@" 2>&1 | tee "$dir/Testing/console-$phase.log" || rc=$?
  python3 scripts/failed-tests.py "$dir" "$phase" "$dir/Testing/console-$phase.log" || true
  check_disk "$phase" || rc=1
  return $rc
}
QT_QPA_PLATFORM=offscreen ctest_phase build offscreen -j "$jobs" -LE '^(gl|road)$' ||
  fail "offscreen tests"
gl_tests=$(QT_QPA_PLATFORM=offscreen ctest --test-dir build -N -L gl || true)
if grep -q "Total Tests: [1-9]" <<<"$gl_tests"; then
  # One X server for the whole OpenGL phase, started here and asked until it
  # answers, so that no test meets a display that is not up yet.
  if display=$(bash scripts/start-xvfb.sh); then
    (unset QT_QPA_PLATFORM; DISPLAY=$display ctest_phase build gl -j "$jobs" -L gl) || fail "OpenGL tests"
    bash scripts/start-xvfb.sh --stop "$display"
  else
    fail "Xvfb start"
  fi
fi
# The road test brings its own X server. A label that matches no test (the
# road folder left out of the tree, its label renamed) would pass the step
# with nothing run: finding none is a failure.
if [ -n "$run_tree_built" ]; then
  QUENLOR_ROAD_BIN=$PWD/$run_tree/bin ctest_phase build road --no-tests=error -L '^road$' ||
    fail "fresh-clone road"
fi
tested=$(date +%s)
drop_objects build

# Fuzz targets: built with the address tree above, each run a few seconds on
# its seed corpus (fuzz.sh finds them current and only runs them).
if sanitizer_wait; then
  address_built=ok
  # The targets that found something, named again at the end.
  bash scripts/fuzz.sh 3 "$jobs" 2>&1 | tee build-san-address/fuzz-run.log || fail "fuzz runs"
  grep -E '^fuzz: .*FAILED|^(SUMMARY|==[0-9]+==ERROR)' build-san-address/fuzz-run.log | head -12 |
    sed 's/^/fuzz: /' >build-san-address/Testing-failed-fuzz.txt || true
  drop_objects build-san-address
else
  address_built=
  fail "address sanitizer build"
fi
fuzzed=$(date +%s)

for san in "${sanitizer_sets[@]}"; do
  dir=build-san-${san%%,*}
  labels='^sanitize$'
  if [ "$san" = address,undefined ]; then
    labels='^sanitize(-address)?$'
    [ -n "$address_built" ] || continue
  elif ! sanitizer_wait; then
    fail "$san sanitizer build"
    continue
  else
    drop_objects "$dir"
  fi
  # Qt is not built with the thread checker: its own reads and writes are
  # unseen, and so are the locks that order them, except where it calls the C
  # library (memcpy, memmove): those copies alone, with the lock that ordered
  # them invisible, would be reported as races inside Qt (a thread posting an
  # event while the GUI thread compacts its event queue). They are left
  # unchecked as the rest of Qt is; everything our code does stays checked.
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1 suppressions=$PWD/testsupport/tsan.supp" \
  ASAN_OPTIONS="detect_leaks=1" \
  LSAN_OPTIONS="suppressions=$PWD/testsupport/lsan.supp print_suppressions=0" \
  UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1 suppressions=$PWD/testsupport/ubsan.supp" \
  QT_QPA_PLATFORM=offscreen ctest_phase "$dir" "${san%%,*}" -j "$jobs" -L "$labels" -LE gl || fail "$san sanitizer tests"
  # The meeting road under the tree's sanitizers, after its other tests: the
  # two-users tests with the service, the drivers, the meeting programs and
  # the call server all built in this tree, each failing on a sanitizer
  # report or a crash of any of them (the programs' reports go to files the
  # test reads), and the sign-in and the poll through the meeting program's
  # own set-up (the poll's web engine draws with OpenGL: the phase has an X
  # server of its own; each two-users user brings another). Finding no test
  # (the group not built, its label renamed) is a failure. Leaks are not
  # looked for here: at the end of a process that drew on a real X server the
  # system's GL driver, D-Bus, fontconfig, udev and the web engine leave
  # allocations behind, some in driver modules unloaded by then, whose stacks
  # name no module a suppression could name; the offscreen sanitizer tests
  # above check the same code for leaks.
  if [ "$san" = address,undefined ] || [ -n "$long" ]; then
    if road_display=$(bash scripts/start-xvfb.sh); then
      (
        unset QT_QPA_PLATFORM
        export DISPLAY=$road_display
        TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1 suppressions=$PWD/testsupport/tsan.supp" \
        ASAN_OPTIONS="detect_leaks=0" \
        UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1 suppressions=$PWD/testsupport/ubsan.supp" \
        ctest_phase "$dir" "road-${san%%,*}" --no-tests=error -j "$jobs" -L '^sanitize-road$'
      ) || fail "$san sanitizer meeting road"
      bash scripts/start-xvfb.sh --stop "$road_display"
    else
      fail "Xvfb start for the $san meeting road"
    fi
  fi
done
wait "$builder" || true
trap - EXIT
finished=$(date +%s)

echo "build: $((built - start)) s (install included), run tree: $((run_built - built)) s," \
     "tests: $((tested - run_built)) s" \
     "(the sanitizer trees building beside them), the address tree's build left and" \
     "the fuzz runs: $((fuzzed - tested)) s, sanitizer tests and the thread tree's" \
     "build left: $((finished - fuzzed)) s, total: $((finished - start)) s"
echo "disk: $(free_mb) MB free beside the clone, which holds $(du -sm . | cut -f1) MB;" \
     "the compiler cache $(du -sm "$CCACHE_DIR" 2>/dev/null | cut -f1) MB"
if [ $status -ne 0 ]; then
  echo "FAILED: ${failed[*]:-(see above)}"
  # What each phase failed, and why, in the order the phases ran.
  [ -z "$unformatted" ] || echo "format: not formatted by .clang-format:" $unformatted
  cat build/Testing/failed-offscreen.txt build/Testing/failed-gl.txt build/Testing/failed-road.txt \
      build-san-address/Testing-failed-fuzz.txt build-san-address/Testing/failed-address.txt \
      build-san-address/Testing/failed-road-address.txt build-san-thread/Testing/failed-thread.txt \
      build-san-thread/Testing/failed-road-thread.txt 2>/dev/null | cut -c1-400 || true
fi
exit $status
