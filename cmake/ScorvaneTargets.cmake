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

# Registers the GoogleTest cases of executable `target` with ctest. With ZONES, each case is
# registered once per zone of SCORVANE_TEST_ZONES, run with TZ set to it and named
# "<case>@<zone>" ("/" written "_"); the ENVIRONMENT property is then the zone's, so pass none.
function(scorvane_discover_tests target)
  cmake_parse_arguments(ARG "ZONES" "" "PROPERTIES" ${ARGN})
  if(NOT ARG_ZONES)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
    return()
  endif()
  foreach(zone IN LISTS SCORVANE_TEST_ZONES)
    string(REPLACE "/" "_" zone_name "${zone}")
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_SUFFIX "@${zone_name}"
      PROPERTIES ${ARG_PROPERTIES} ENVIRONMENT "TZ=${zone}")
  endforeach()
endfunction()

# One GoogleTest executable per test directory, registered test by test and labelled with the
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
