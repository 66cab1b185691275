# Instruments every target of the tree (never the system libraries, Qt included) with the
# sanitizers named in SCORVANE_SANITIZE. A report ends the process with a failure, so a test that
# trips one fails instead of printing a warning nobody reads.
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
