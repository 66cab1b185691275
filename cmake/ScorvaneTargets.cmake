# One static library per source directory; sources are the directory's own
# .cpp files (not its subdirectories, which are libraries of their own).
set(SCORVANE_WARNINGS -Wall -Wextra -Wshadow -Wno-missing-field-initializers)

function(scorvane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_compile_options(${name} PRIVATE ${SCORVANE_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    # Header-only so far.
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The device zones that date and time tests run under: what they compute in a named zone (the
# fortune day in Asia/Shanghai, a season's end in Asia/Seoul) must not move with the device's.
set(SCORVANE_TEST_ZONES UTC Asia/Shanghai America/Los_Angeles)

# Every test's time limit, in seconds (TIMEOUT): far above what the slowest suite takes on two
# loaded cores, so that only a test that hangs meets it and the run still ends. The sanitizers run
# the code several times slower.
if(SCORVANE_SANITIZE)
  set(SCORVANE_TEST_TIMEOUT 1200)
else()
  set(SCORVANE_TEST_TIMEOUT 300)
endif()

# Appends to `out` the lines of a ctest include file that register the suites of `target` named
# with `suffix`, each with `properties`: the suites are listed again whenever the executable, the
# include file or the lister is newer than the last list.
function(_scorvane_suites_lines target suffix properties out)
  set(executable "$<TARGET_FILE:${target}>")
  set(lister "${PROJECT_SOURCE_DIR}/cmake/ScorvaneTestSuites.cmake")
  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${target}${suffix}_suites.cmake")
  string(CONCAT lines
    "  if(NOT EXISTS [==[${suites}]==] OR NOT [==[${suites}]==] IS_NEWER_THAN [==[${executable}]==]\n"
    "      OR NOT [==[${suites}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\"\n"
    "      OR NOT [==[${suites}]==] IS_NEWER_THAN [==[${lister}]==])\n"
    "    set(TEST_EXECUTABLE [==[${executable}]==])\n"
    "    set(TEST_WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
    "    set(TEST_SUFFIX [==[${suffix}]==])\n"
    "    set(TEST_PROPERTIES [==[${properties}]==])\n"
    "    set(TEST_TIMEOUT 60)\n"
    "    set(SUITES_FILE [==[${suites}]==])\n"
    "    include([==[${lister}]==])\n"
    "  endif()\n"
    "  include([==[${suites}]==])\n")
  set(${out} "${${out}}${lines}" PARENT_SCOPE)
endfunction()

# Registers the GoogleTest suites of executable `target` with ctest, one test per suite named after
# it (listed by cmake/ScorvaneTestSuites.cmake when ctest starts), each with the build's time limit
# (unless PROPERTIES give one) and PROPERTIES. With ZONES, each suite is registered once per zone of
# SCORVANE_TEST_ZONES, run with TZ set to it and named "<suite>@<zone>" ("/" written "_"); the
# ENVIRONMENT property is then the zone's, so pass none.
function(scorvane_discover_tests target)
  cmake_parse_arguments(ARG "ZONES" "" "PROPERTIES" ${ARGN})
  set(ARG_PROPERTIES TIMEOUT ${SCORVANE_TEST_TIMEOUT} ${ARG_PROPERTIES})
  set(content "")
  if(ARG_ZONES)
    foreach(zone IN LISTS SCORVANE_TEST_ZONES)
      string(REPLACE "/" "_" zone_name "${zone}")
      set(properties ${ARG_PROPERTIES} ENVIRONMENT "TZ=${zone}")
      _scorvane_suites_lines(${target} "@${zone_name}" "${properties}" content)
    endforeach()
  else()
    _scorvane_suites_lines(${target} "" "${ARG_PROPERTIES}" content)
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
    "if(EXISTS [==[$<TARGET_FILE:${target}>]==])\n${content}else()\n  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# One GoogleTest executable per test directory, registered suite by suite and labelled with the
# executable's name, so a run can pick whole executables (ctest -L, the tsan test preset). ZONES
# runs it under every test zone (scorvane_discover_tests).
function(scorvane_test name)
  cmake_parse_arguments(ARG "ZONES" "" "DEPS;PROPERTIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${SCORVANE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gmock GTest::gtest GTest::gtest_main)
  set(zones "")
  if(ARG_ZONES)
    set(zones ZONES)
  endif()
  scorvane_discover_tests(${name} ${zones} PROPERTIES LABELS ${name} ${ARG_PROPERTIES})
endfunction()

function(scorvane_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE ${SCORVANE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
