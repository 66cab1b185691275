# The QML files (paths relative to the current source directory) of the QML module `target`:
# each is served under its bare file name, and the C++ that the ahead-of-time compiler writes for
# it, Qt's generated code that shadows its own parameters, is built without -Wshadow. Call it
# before qt_add_qml_module, which reads the aliases.
function(scorvane_qml_files target)
  foreach(qml_file IN LISTS ARGN)
    get_filename_component(qml_alias "${qml_file}" NAME)
    set_source_files_properties("${qml_file}" PROPERTIES QT_RESOURCE_ALIAS "${qml_alias}")
    string(REGEX REPLACE "\\.qml$" "_qml" compiled_qml "${qml_file}")
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/.rcc/qmlcache/${target}_${compiled_qml}.cpp"
      PROPERTIES COMPILE_OPTIONS -Wno-shadow)
  endforeach()
endfunction()
