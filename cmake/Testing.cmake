include_guard(GLOBAL)

set(DISPLAYTOOLS_GOOGLETEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH
    "GoogleTest's sources (Debian: googletest), built here when cross-compiling")

# The system's GoogleTest libraries are for the build machine; a cross build makes its
# own from the sources.
function(displaytools_build_gtest)
  if(TARGET GTest::gtest)
    return()
  endif()
  if(NOT EXISTS "${DISPLAYTOOLS_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest's sources not found in DISPLAYTOOLS_GOOGLETEST_SOURCE_DIR "
                        "(${DISPLAYTOOLS_GOOGLETEST_SOURCE_DIR}); Debian: googletest")
  endif()
  set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  add_subdirectory("${DISPLAYTOOLS_GOOGLETEST_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/googletest"
                   EXCLUDE_FROM_ALL SYSTEM)
  displaytools_test_code(gtest)
  displaytools_test_code(gtest_main)
endfunction()

# The tests' own code, in an optimised cross build (Windows, WebAssembly): built without
# optimisation, which compiles in half the time; the code under test keeps the build's.
function(displaytools_test_code target)
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# Under Wine each program started alone also starts and stops Wine's server and its
# services, seconds each time. One test sets up the build's Wine prefix and starts them to
# linger half a minute after the last program; the others need it, so ctest runs it first.
# A server still running (from listing the cases, or the last run) is ended first.
# Their output goes nowhere: ctest would wait for them to close the test's output.
function(displaytools_wine_session_test)
  get_property(added GLOBAL PROPERTY displaytools_wine_session)
  if(added OR NOT DISPLAYTOOLS_WINE OR NOT DISPLAYTOOLS_WINESERVER)
    return()
  endif()
  set_property(GLOBAL PROPERTY displaytools_wine_session TRUE)
  add_test(NAME wine_session
           COMMAND ${CMAKE_COMMAND} -E env ${DISPLAYTOOLS_WINE_ENV} sh -c
                   [[exec </dev/null >/dev/null 2>&1; "$0" -k; "$0" -w; "$0" -p30 && exec "$1" wineboot]]
                   ${DISPLAYTOOLS_WINESERVER} ${DISPLAYTOOLS_WINE})
  set_tests_properties(wine_session PROPERTIES FIXTURES_SETUP wine)
endfunction()

# What a test program puts before an absolute path of the build machine to reach it. Under
# Wine that machine's root is drive Z:, and a path without a drive means the current
# drive, which changes when a test works in a folder of Windows' own.
set(DISPLAYTOOLS_TEST_HOST_DRIVE "")
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(DISPLAYTOOLS_TEST_HOST_DRIVE "Z:")
endif()

function(displaytools_emulator_properties out)
  set(properties "")
  if(CMAKE_CROSSCOMPILING AND DISPLAYTOOLS_WINE AND DISPLAYTOOLS_WINESERVER)
    displaytools_wine_session_test()
    set(properties FIXTURES_REQUIRED wine)
  endif()
  set(${out} ${properties} PARENT_SCOPE)
endfunction()

# Under an emulator (Wine, Node.js) a program's start costs more than most of its cases:
# there each case reads its result from one run of the whole program in the same ctest
# run (cmake/gtest-once), and is still a CTest test of its own name. A native program's
# cases do so when DISPLAYTOOLS_CASES_ONCE=1 (scripts/test, for the sanitizers' run,
# where a start costs about as much as a case).
function(displaytools_run_cases_once target)
  if(CMAKE_HOST_WIN32 OR (CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR))
    return()
  endif()
  find_program(DISPLAYTOOLS_BASH bash REQUIRED)
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR
    ${DISPLAYTOOLS_BASH} "${PROJECT_SOURCE_DIR}/cmake/gtest-once" "${PROJECT_BINARY_DIR}/gtest-once"
    ${CMAKE_CROSSCOMPILING_EMULATOR} --)
endfunction()

# displaytools_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program whose cases CTest lists one by one.
function(displaytools_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(CMAKE_CROSSCOMPILING)
    displaytools_build_gtest()
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  displaytools_warnings(${name})
  displaytools_without_qt_image_readers(${name})
  displaytools_test_code(${name})
  displaytools_node_program(${name})
  displaytools_run_cases_once(${name})
  # A cross-built program lists its cases through the emulator, which is slow to start:
  # at test time rather than in every build.
  set(discovery_mode POST_BUILD)
  if(CMAKE_CROSSCOMPILING)
    set(discovery_mode PRE_TEST)
  endif()
  displaytools_emulator_properties(emulator_properties)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${discovery_mode}
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${emulator_properties})
endfunction()

# displaytools_add_qtest(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test program, run headless.
function(displaytools_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
  displaytools_warnings(${name})
  displaytools_without_qt_image_readers(${name})
  displaytools_test_code(${name})
  # A static Qt links in only its default platform plugin; the tests run offscreen.
  get_target_property(qt_type Qt6::Core TYPE)
  if(qt_type STREQUAL "STATIC_LIBRARY")
    qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  displaytools_emulator_properties(emulator_properties)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                          ${emulator_properties})
endfunction()
