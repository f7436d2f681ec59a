include(GenerateExportHeader)

# quenlor_library(<Name> [STATIC] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...]
#                 [INCLUDE_DIRS ...] [PCH])
# A shared library (unless STATIC) with a generated <name>_export.h that
# defines <NAME>_EXPORT. Headers are included by their path from the top of
# the tree ("platform/corelib/RLog.h", "foundation/config/ZQIniConfig.h"), so
# INCLUDE_DIRS default to the source root.
function(quenlor_library name)
  cmake_parse_arguments(A "STATIC;PCH" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS;INCLUDE_DIRS" ${ARGN})
  if(A_STATIC)
    add_library(${name} STATIC ${A_SOURCES})
  else()
    add_library(${name} SHARED ${A_SOURCES})
  endif()
  string(TOLOWER ${name} lower)
  generate_export_header(${name} BASE_NAME ${name}
    EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/export/${lower}_export.h)
  if(NOT A_INCLUDE_DIRS)
    set(A_INCLUDE_DIRS ${CMAKE_SOURCE_DIR})
  endif()
  target_include_directories(${name} PUBLIC ${A_INCLUDE_DIRS} ${CMAKE_CURRENT_BINARY_DIR}/export)
  if(A_PUBLIC_LIBS)
    target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS})
  endif()
  if(A_PRIVATE_LIBS)
    target_link_libraries(${name} PRIVATE ${A_PRIVATE_LIBS})
  endif()
  if(QUENLOR_SHARED_PCH)
    quenlor_shared_pch(${name} LIBRARY)
  elseif(A_PCH)
    quenlor_qt_pch(${name})
  endif()
endfunction()

# Precompiled Qt headers for the Qt-heavy targets (without the shared ones).
function(quenlor_qt_pch target)
  target_precompile_headers(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:<QtCore>>
    $<$<COMPILE_LANGUAGE:CXX>:<QtGui>>
    $<$<COMPILE_LANGUAGE:CXX>:<QtWidgets>>)
endfunction()

# Shared precompiled headers (QUENLOR_SHARED_PCH): the standard library, Qt,
# Boost.Signals2 and fmt headers (and GoogleTest's for the tests),
# which most files include and which were about a third of a tree's
# compiling, are parsed once per tree instead of once per file. A
# precompiled header serves only files compiled with the same language
# options (optimisation, PIC or PIE, sanitizers, coverage), so each kind of
# target has its host, a target of one empty file that makes the header and
# that the others reuse:
#   QuenlorPchLibrary  libraries and plug-ins (position-independent code,
#                      the build's optimisation)
#   QuenlorPchTest     tests (-O0)
#   QuenlorPchFuzzLibrary  in the address tree, the libraries instrumented
#                      for the fuzzers (fuzz/CMakeLists.txt)
# Every file of a target then sees these headers first; a tree without them
# (build/, GCC) still checks that each file includes what it uses.
set(QUENLOR_PCH_HEADERS
  <algorithm> <atomic> <chrono> <condition_variable> <deque> <functional> <list> <map> <memory>
  <mutex> <optional> <set> <string> <thread> <unordered_map> <utility> <vector>
  <QtCore> <QtGui> <QtWidgets> <QtNetwork>
  <boost/signals2.hpp> <fmt/format.h> <fmt/std.h>)
set(QUENLOR_PCH_TEST_HEADERS <QtTest> <gtest/gtest.h> <gmock/gmock.h>)

# quenlor_pch_host(<Name> LIBRARY|TEST [OPTIONS ...]): a host as above, with
# the extra compile options its users have.
function(quenlor_pch_host name kind)
  cmake_parse_arguments(A "" "" "OPTIONS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  # Not spdlog: the thread tree compiles it from its headers, the others
  # link its library, and its header differs between the two.
  set(libs Qt5::Widgets Qt5::Network Boost::headers fmt::fmt)
  set(headers ${QUENLOR_PCH_HEADERS})
  if(kind STREQUAL "TEST")
    # An executable like the tests, at their -O0.
    file(CONFIGURE OUTPUT ${source} CONTENT "int main() { return 0; }\n")
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -O0)
    list(APPEND libs Qt5::Test GTest::gtest GTest::gmock)
    list(APPEND headers ${QUENLOR_PCH_TEST_HEADERS})
  else()
    file(CONFIGURE OUTPUT ${source} CONTENT "// Makes the precompiled header its users share.\n")
    add_library(${name} OBJECT ${source})
  endif()
  target_compile_options(${name} PRIVATE ${A_OPTIONS})
  # clang writes the header files' times into the precompiled header unless
  # told not to, and the compiler cache then never finds it again.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${name} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
  target_link_libraries(${name} PRIVATE ${libs})
  # Qt's headers make every file that includes them refer to a version
  # symbol of Qt's library; through the shared header that would be every
  # file, and a library that does not link Qt would not link.
  target_compile_definitions(${name} PRIVATE QT_NO_VERSION_TAGGING)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# quenlor_shared_pch(<target> LIBRARY|TEST): the target compiles with the
# shared precompiled header of its kind, when the tree has them.
function(quenlor_shared_pch target kind)
  if(NOT QUENLOR_SHARED_PCH)
    return()
  endif()
  if(kind STREQUAL "TEST")
    # Qt asks its users for position-independent code (-fPIC), which
    # overrides an executable's -fPIE: every test is compiled so, whether it
    # links Qt or not, as its precompiled header is.
    target_compile_options(${target} PRIVATE -fPIC)
    target_precompile_headers(${target} REUSE_FROM QuenlorPchTest)
  else()
    target_precompile_headers(${target} REUSE_FROM QuenlorPchLibrary)
  endif()
endfunction()

# quenlor_test(<Name> SOURCES ... [LIBS ...] [GL] [WIDGETS] [SANITIZE] [NO_MAIN]
#              [TIMEOUT seconds])
# A GoogleTest executable, discovered at test time.
#   WIDGETS  runs with QT_QPA_PLATFORM=offscreen
#   GL       labelled "gl": scripts/test.sh runs these under xvfb-run
#   SANITIZE also built and run in the sanitizer builds of scripts/test.sh
#   SANITIZE_ADDRESS  only in the address,undefined build (for tests whose
#            threads live in uninstrumented Qt, where ThreadSanitizer reports
#            Qt's own locking)
#   SANITIZE_ROAD  in a sanitizer tree, part of the meeting road there (label
#            "sanitize-road", group sanitize_road_tests): scripts/test.sh
#            runs these after the tree's other tests, on an X server of
#            their own, in the address tree always and in the thread tree
#            with --long; elsewhere the test runs as it would without
#   NO_MAIN  the test brings its own main (otherwise gtest_main)
#   QT_MAIN  starts from testsupport's one test main: private user folders, a
#            trace log in a temporary folder, a QCoreApplication (QApplication
#            for WIDGETS and GL tests)
#   LABELS   further ctest labels ("pictures")
#   ALONE    a regular expression: the tests whose names match run with no
#            other test beside them (those that read the shared X display's
#            screen, where another test's window could cover theirs, or that
#            change what every program there sees)
#   PROCESSORS  the cores each test takes while it runs (a test that starts
#            several programs of its own: ctest then runs fewer others beside
#            it, so that a loaded machine slows it no more than its limits
#            allow)
function(quenlor_test name)
  if(NOT QUENLOR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "GL;WIDGETS;SANITIZE;SANITIZE_ADDRESS;SANITIZE_ROAD;NO_MAIN;QT_MAIN" "TIMEOUT;ALONE;PROCESSORS" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  # Test sources are compiled without optimisation: they are most of what a
  # cold build compiles, optimising them roughly doubles their compile time,
  # and nothing in a test is timed (the libraries under test keep the build's
  # own optimisation; speed is measured in bench/).
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock Threads::Threads)
  quenlor_shared_pch(${name} TEST)
  if(A_QT_MAIN)
    if(A_WIDGETS OR A_GL)
      target_link_libraries(${name} PRIVATE TestMainWidgets)
    else()
      target_link_libraries(${name} PRIVATE TestMainCore)
    endif()
  elseif(NOT A_NO_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(labels unit)
  set(env "QUENLOR_TEST_BIN=${CMAKE_BINARY_DIR}/bin")
  if(A_WIDGETS OR A_GL)
    list(APPEND labels widgets)
  endif()
  if(A_WIDGETS AND NOT A_GL)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(A_GL)
    set(labels gl)
  endif()
  if(A_SANITIZE)
    list(APPEND labels sanitize)
    if(NOT TARGET sanitize_tests)
      add_custom_target(sanitize_tests)
    endif()
    add_dependencies(sanitize_tests ${name})
  elseif(A_SANITIZE_ADDRESS)
    list(APPEND labels sanitize-address)
    if(NOT TARGET sanitize_address_tests)
      add_custom_target(sanitize_address_tests)
    endif()
    add_dependencies(sanitize_address_tests ${name})
  endif()
  if(A_SANITIZE_ROAD AND SANITIZE)
    list(APPEND labels sanitize-road)
    if(NOT TARGET sanitize_road_tests)
      add_custom_target(sanitize_road_tests)
    endif()
    add_dependencies(sanitize_road_tests ${name})
  endif()
  # Further labels ("pictures": the tests that check windows by their picture).
  list(APPEND labels ${A_LABELS})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  # gtest_discover_tests scrambles list-valued properties in PRE_TEST mode, so
  # labels and environment are set by a script that ctest runs after the
  # discovery script has listed the tests in ${name}_TESTS.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${name}_TESTS
    PROPERTIES TIMEOUT ${A_TIMEOUT})
  set(alone "")
  if(DEFINED A_ALONE)
    # Written into a quoted argument of the generated script.
    string(REPLACE "\\" "\\\\" pattern "${A_ALONE}")
    set(alone "
  if(t MATCHES \"${pattern}\")
    set_tests_properties(\"\${t}\" PROPERTIES RUN_SERIAL TRUE)
  endif()")
  endif()
  if(DEFINED A_PROCESSORS)
    string(APPEND alone "
  set_tests_properties(\"\${t}\" PROPERTIES PROCESSORS ${A_PROCESSORS})")
  endif()
  set(props_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_props.cmake)
  file(GENERATE OUTPUT ${props_file} CONTENT
"foreach(t IN LISTS ${name}_TESTS)
  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${labels}\" ENVIRONMENT \"${env}\")${alone}
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${props_file})
endfunction()

# quenlor_benchmark(<Name> SOURCES ... [LIBS ...])
# Also a ctest test "<Name>.smoke" (label "bench"): every benchmark once,
# briefly, offscreen, so that one that no longer starts, crashes or fails its
# own checks is seen by the test run. Its figures mean nothing there.
function(quenlor_benchmark name)
  if(NOT QUENLOR_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  # Every benchmark has a trace log of its own (bench/BenchLog.cpp).
  add_executable(${name} ${A_SOURCES} ${PROJECT_SOURCE_DIR}/bench/BenchLog.cpp)
  target_link_libraries(${name} PRIVATE ${A_LIBS} Abrevo benchmark::benchmark Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  add_test(NAME ${name}.smoke COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(${name}.smoke PROPERTIES LABELS bench TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUENLOR_TEST_BIN=${CMAKE_BINARY_DIR}/bin")
endfunction()

# quenlor_glob_library(<Name> [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [PCH])
# A library of every .cpp/.h below the current folder except tests/ folders,
# for deliverables whose subsystems are written side by side in subfolders.
# Every tests/CMakeLists.txt below the folder is added too, when tests are
# built.
function(quenlor_glob_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  if(NOT sources)
    return()
  endif()
  quenlor_library(${name} SOURCES ${sources} ${ARGN})
  if(NOT QUENLOR_BUILD_TESTS)
    return()
  endif()
  # A tests/ folder at any depth (rtcengine/devices/ptz/tests as well as foundation/sql/tests).
  file(GLOB_RECURSE test_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  list(FILTER test_lists INCLUDE REGEX "/tests/CMakeLists.txt$")
  foreach(f IN LISTS test_lists)
    get_filename_component(d ${f} DIRECTORY)
    add_subdirectory(${d})
  endforeach()
endfunction()

# quenlor_plugin(<Name> SOURCES ... [LIBS ...] [OUTPUT_NAME base] [DIRECTORY dir])
# A Qt plug-in (a MODULE library) lib<base>.so, base defaulting to <Name> with
# its case kept ("libacquen.so", "libVarnost.so"), built into the program's
# own folder (build/bin, where the plug-in host looks for it by exact path)
# unless DIRECTORY names another (test plug-ins). RPATH $ORIGIN finds the
# program's libraries beside it. Plug-ins of the program folder are built
# with the Quenlor program (target QuenlorPlugins).
if(NOT TARGET QuenlorPlugins)
  add_custom_target(QuenlorPlugins)
endif()
function(quenlor_plugin name)
  cmake_parse_arguments(A "" "OUTPUT_NAME;DIRECTORY" "SOURCES;LIBS" ${ARGN})
  if(NOT A_OUTPUT_NAME)
    set(A_OUTPUT_NAME ${name})
  endif()
  add_library(${name} MODULE ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  quenlor_shared_pch(${name} LIBRARY)
  target_link_libraries(${name} PRIVATE Cadrimo Qt5::Widgets ${A_LIBS})
  set_target_properties(${name} PROPERTIES
    PREFIX "lib"
    OUTPUT_NAME ${A_OUTPUT_NAME}
    BUILD_RPATH "$ORIGIN"
    INSTALL_RPATH "$ORIGIN"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(A_DIRECTORY)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${A_DIRECTORY}
      BUILD_RPATH "$ORIGIN;${CMAKE_BINARY_DIR}/bin")
  else()
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    add_dependencies(QuenlorPlugins ${name})
  endif()
endfunction()
