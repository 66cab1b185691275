# Instruments every target of the tree (never the system libraries, Qt included) with the
# sanitizers named in SCORVANE_SANITIZE. A report ends the process with a failure, so a test that
# trips one fails instead of printing a warning nobody reads.

# Test properties, for scorvane_discover_tests(... PROPERTIES ...), that add the given options to the
# address sanitizer's options of a test executable's tests; empty in other builds.
function(scorvane_asan_test_properties out_var)
  set(properties "")
  if("address" IN_LIST SCORVANE_SANITIZE AND ARGN)
    list(JOIN ARGN ":" options)
    set(properties ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::${options}")
  endif()
  set(${out_var} ${properties} PARENT_SCOPE)
endfunction()

# Tests that draw Qt Quick scenes unwind allocations slowly: Qt is built without frame pointers, and
# only its frames let the leak suppressions (tests/lsan.supp) tell Qt's own exit-time leaks.
set(SCORVANE_ASAN_QUICK_OPTIONS fast_unwind_on_malloc=0 malloc_context_size=12)
scorvane_asan_test_properties(SCORVANE_QUICK_TEST_PROPERTIES ${SCORVANE_ASAN_QUICK_OPTIONS})

if(NOT SCORVANE_SANITIZE)
  return()
endif()

set(known_sanitizers address undefined thread)
foreach(sanitizer IN LISTS SCORVANE_SANITIZE)
  if(NOT sanitizer IN_LIST known_sanitizers)
    message(FATAL_ERROR "SCORVANE_SANITIZE: unknown sanitizer '${sanitizer}'")
  endif()
endforeach()
if("thread" IN_LIST SCORVANE_SANITIZE AND "address" IN_LIST SCORVANE_SANITIZE)
  message(FATAL_ERROR "SCORVANE_SANITIZE: thread and address cannot be combined")
endif()

list(JOIN SCORVANE_SANITIZE "," sanitizer_list)
add_compile_options(-fsanitize=${sanitizer_list} -fno-omit-frame-pointer -fno-sanitize-recover=all)
add_link_options(-fsanitize=${sanitizer_list})
