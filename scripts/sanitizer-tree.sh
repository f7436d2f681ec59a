# Sourced by scripts/test.sh and scripts/fuzz.sh, from the top of the clone:
# sanitizer_tree SANITIZERS configures build-san-<first sanitizer> the one way
# both scripts build it, so that either finds the other's objects current.
#   address,undefined  the address tree, which also holds the fuzz targets:
#                      one clang tree serves the sanitizer tests and the
#                      fuzzers, instead of compiling the libraries in a tree
#                      of each (only the fuzz targets and the libraries they
#                      link are instrumented for coverage, fuzz/CMakeLists.txt)
#   thread             the thread tree, which also fails on a thread-safety
#                      annotation violation
# Both are Debug with line tables only (stack traces keep function, file and
# line; full debug information made them slower to compile and link), and
# unity builds: both are compiled cold in every CI run and nobody edits in
# them, so compiling each target's sources in batches saves the headers'
# cost many times over.
# Sets sanitizer_dir to the tree's folder.
sanitizer_tree() {
  local san=$1
  sanitizer_dir=build-san-${san%%,*}
  local options=(-DCMAKE_BUILD_TYPE=Debug -DSANITIZE="$san"
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    -DQUENLOR_DEBUG_INFO=lines -DQUENLOR_BUILD_BENCH=OFF -DQUENLOR_WARNINGS_AS_ERRORS=ON
    -DQUENLOR_UNITY_BUILD=ON)
  case $san in
    address,undefined) options+=(-DQUENLOR_BUILD_FUZZ=ON) ;;
    thread) options+=(-DQUENLOR_THREAD_SAFETY_ERRORS=ON) ;;
    *) echo "sanitizer_tree: no tree for $san" >&2; return 1 ;;
  esac
  cmake -S . -B "$sanitizer_dir" -G Ninja "${options[@]}" >/dev/null
}
