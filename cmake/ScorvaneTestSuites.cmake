# Run by ctest (cmake -P semantics) before the tests start: lists the GoogleTest cases of one test
# executable and writes SUITES_FILE, which registers one ctest test per suite ("<suite><suffix>",
# run with --gtest_filter=<suite>.*). A process per suite instead of one per case saves the start
# of a Qt process for every case, which was most of the suite's run time.
#
# Expects TEST_EXECUTABLE, TEST_WORKING_DIR, TEST_SUFFIX, TEST_PROPERTIES (a list of property
# names and values), TEST_TIMEOUT (of the listing, in seconds) and SUITES_FILE.

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT ${TEST_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}${listing_errors}")
endif()

# A bracket argument that no property value can end early.
function(_scorvane_quoted value out)
  set(equals "=")
  while(value MATCHES "]${equals}]")
    string(APPEND equals "=")
  endwhile()
  set(${out} "[${equals}[${value}]${equals}]" PARENT_SCOPE)
endfunction()

set(properties "")
foreach(item IN LISTS TEST_PROPERTIES)
  _scorvane_quoted("${item}" quoted)
  string(APPEND properties " ${quoted}")
endforeach()
_scorvane_quoted("${TEST_EXECUTABLE}" executable)
_scorvane_quoted("${TEST_WORKING_DIR}" working_dir)

# A suite's line starts in the first column and ends with "." (a typed or parameterised suite's
# line may carry a " # TypeParam = ..." comment); its cases follow, indented, and each suite is
# listed once. A suite runs whole; one whose name starts with DISABLED_ runs nothing and is left out.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_")
      continue()
    endif()
    _scorvane_quoted("${suite}${TEST_SUFFIX}" name)
    _scorvane_quoted("--gtest_filter=${suite}.*" filter)
    string(APPEND script "add_test(${name} ${executable} ${filter})\n"
      "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${working_dir}${properties})\n")
  endif()
endforeach()
file(WRITE "${SUITES_FILE}" "${script}")
