# What every target of the tree shares to build quickly, applied once all targets are declared
# (scorvane_share_build_settings() at the end of the top-level CMakeLists.txt), so that a directory
# declares its targets as it always has and gets these too. docs/building.md says why.
#  - The Qt targets build with one set of Qt definitions.
#  - Precompiled headers: one for the Qt Quick targets of src/, one for the other libraries of src/
#    that do without Qt, one for the Qt Quick targets of the tests and one for the tests without Qt.
#    Each is compiled once and reused by every target of its kind that declares none of its own. A
#    precompiled header holds only for sources compiled with the macros it saw (the Qt module
#    macros, QT_GUI_LIB…, and -pthread's _REENTRANT), so the few targets that differ go without.
#  - The test code (tests/ and the demo services) builds at SCORVANE_TEST_OPTIMIZATION where the
#    build optimises: the code under test keeps the build's own level.
#  - The benchmarks with Qt Quick share the header and the Qt definitions of src/ and keep the
#    build's level.
#  - Compiled QML is byte code unless SCORVANE_QML_NATIVE_CODE asks for Qt's C++ of its bindings.
# And for every target from the start: GCC collects its garbage less often, and lld links where
# the compiler can use it.

set(SCORVANE_TEST_OPTIMIZATION "-Og" CACHE STRING
  "Optimisation of the test code in builds that optimise (empty: the build's own)")
option(SCORVANE_SHARED_PCH "Give the targets the shared precompiled headers" ON)
option(SCORVANE_QML_NATIVE_CODE "Compile the QML modules' bindings to C++ as well as to byte code" OFF)

# GCC spends a tenth of a large unity batch collecting garbage at its default thresholds; with a
# 1 GiB floor it collects rarely, for a fifth more memory at the peak (about 2 GiB in the largest
# batch).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-expand=400 --param=ggc-min-heapsize=1048576)
endif()
# lld links the hundred-odd executables a quarter faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld SCORVANE_LINKER_LLD)
if(SCORVANE_LINKER_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The definitions of every Qt target; they also keep `emit` free for the async flows' method.
set(SCORVANE_QT_DEFINITIONS
  QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT QT_NO_EMIT QT_DISABLE_DEPRECATED_BEFORE=0x060400)

# What the shared headers hold: the headers that most sources of each kind include. A header here is
# parsed once per build instead of once per batch, but every source of the kind sees it.
set(SCORVANE_PCH_STD <algorithm> <array> <atomic> <chrono> <cstdint> <exception> <filesystem> <functional> <map>
  <memory> <mutex> <optional> <span> <stdexcept> <string> <string_view> <thread> <utility> <vector>)
set(SCORVANE_PCH_QT <QAbstractListModel> <QByteArray> <QColor> <QFont> <QImage> <QObject> <QPainter> <QPointer>
  <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow> <QString> <QTimer> <QUrl> <QVariant> <QVariantMap>
  <QtQml/qqmlregistration.h>)
set(SCORVANE_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# Every target declared in `dir` and below.
function(_scorvane_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _scorvane_targets_below("${subdirectory}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# What `target` compiles against, directly or through the libraries it links (imported ones
# included, as "Qt6::Quick"; a static library's private dependencies only link), in `out`; in
# `out_options`, the compile options those libraries hand on.
function(_scorvane_link_closure target out out_options)
  set(seen "")
  set(options "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(NOT TARGET ${item})
      continue()
    endif()
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      list(APPEND queue ${aliased})
      continue()
    endif()
    get_target_property(imported ${item} IMPORTED)
    set(links "")
    if(NOT imported AND item STREQUAL target)
      get_target_property(links ${item} LINK_LIBRARIES)
      get_target_property(own ${item} COMPILE_OPTIONS)
      if(own)
        list(APPEND options ${own})
      endif()
    endif()
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    get_target_property(handed_on ${item} INTERFACE_COMPILE_OPTIONS)
    if(handed_on)
      list(APPEND options ${handed_on})
    endif()
    foreach(link IN LISTS links interface)
      if(link AND NOT link MATCHES "[$<>]" AND NOT link MATCHES "^::@" AND NOT link MATCHES "-NOTFOUND$")
        list(APPEND queue "${link}")
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
  set(${out_options} ${options} PARENT_SCOPE)
endfunction()

# A library that only carries precompiled headers for others to reuse.
function(_scorvane_pch_provider name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS;OPTIONS" ${ARGN})
  set(source "${CMAKE_BINARY_DIR}/scorvane_pch/${name}.cpp")
  if(NOT EXISTS "${source}")
    file(WRITE "${source}" "// The precompiled headers of ${name}; nothing else.\n")
  endif()
  add_library(${name} STATIC "${source}")
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

function(scorvane_share_build_settings)
  set(test_optimization "")
  if(SCORVANE_TEST_OPTIMIZATION)
    set(test_optimization "$<$<NOT:$<CONFIG:Debug>>:${SCORVANE_TEST_OPTIMIZATION}>")
  endif()

  # Listed before the providers below exist, which therefore keep their own headers.
  _scorvane_targets_below("${PROJECT_SOURCE_DIR}" targets)
  if(SCORVANE_SHARED_PCH)
    set(qt_links "")
    if(SCORVANE_BUILD_APP)
      set(qt_links Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick)
      _scorvane_pch_provider(scorvane_pch_qt HEADERS ${SCORVANE_PCH_STD} ${SCORVANE_PCH_QT} LINKS ${qt_links})
      target_compile_definitions(scorvane_pch_qt PRIVATE ${SCORVANE_QT_DEFINITIONS})
      _scorvane_pch_provider(scorvane_pch_qt_test HEADERS ${SCORVANE_PCH_STD} ${SCORVANE_PCH_QT} ${SCORVANE_PCH_TEST}
        LINKS ${qt_links} GTest::gmock GTest::gtest OPTIONS ${test_optimization})
      target_compile_definitions(scorvane_pch_qt_test PRIVATE ${SCORVANE_QT_DEFINITIONS})
    endif()
    _scorvane_pch_provider(scorvane_pch_std HEADERS ${SCORVANE_PCH_STD})
    if(SCORVANE_BUILD_TESTS)
      _scorvane_pch_provider(scorvane_pch_test HEADERS ${SCORVANE_PCH_STD} ${SCORVANE_PCH_TEST}
        LINKS GTest::gmock GTest::gtest OPTIONS ${test_optimization})
    endif()
  endif()

  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # A QML module whose plugin is a shared library loaded at run time keeps its type registration
    # out of the batches: the registration registers the module as its binary loads, and in a batch
    # it would go into every other plugin that links the module's library for its code, where the
    # module's own plugin then registers it a second time, which Qt refuses with a fatal error.
    get_target_property(unity ${target} UNITY_BUILD)
    get_target_property(plugin ${target} QT_QML_MODULE_PLUGIN_TARGET)
    if(unity AND plugin AND TARGET "${plugin}" AND NOT plugin STREQUAL target)
      get_target_property(plugin_type ${plugin} TYPE)
      if(plugin_type MATCHES "^(SHARED|MODULE)_LIBRARY$")
        get_target_property(binary_dir ${target} BINARY_DIR)
        string(TOLOWER "${target}_qmltyperegistrations.cpp" registration)
        set_source_files_properties("${binary_dir}/${registration}" TARGET_DIRECTORY ${target}
          PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()

    # Qt's C++ for the bindings was a tenth of the build; byte code runs them through the engine's
    # interpreter and its just-in-time compiler instead.
    get_target_property(qml_uri ${target} QT_QML_MODULE_URI)
    if(qml_uri AND NOT SCORVANE_QML_NATIVE_CODE)
      set_property(TARGET ${target} APPEND PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    endif()

    get_target_property(dir ${target} SOURCE_DIR)
    if(dir MATCHES "^${PROJECT_SOURCE_DIR}/src(/|$)")
      set(area src)
    elseif(dir MATCHES "^${PROJECT_SOURCE_DIR}/bench(/|$)")
      set(area bench)
    elseif(dir MATCHES "^${PROJECT_SOURCE_DIR}/(tests|tools/demo-services)(/|$)")
      set(area test)
    else()
      # The fuzz targets and the tools keep the build's settings.
      continue()
    endif()
    # Qt's object library of a module's QML cache loader compiles against the module's target
    # through generator expressions, which the closure does not follow: it goes as its module.
    set(closure_of ${target})
    if(target MATCHES "^(.+)_qmlcache$")
      set(module ${CMAKE_MATCH_1})
      if(TARGET ${module})
        set(closure_of ${module})
      endif()
    endif()
    _scorvane_link_closure(${closure_of} links options)
    set(qt FALSE)
    set(gtest FALSE)
    set(quick FALSE)
    if(links MATCHES "(^|;)Qt6::")
      set(qt TRUE)
    endif()
    if("Qt6::Quick" IN_LIST links)
      set(quick TRUE)
    endif()
    if(links MATCHES "(^|;)GTest::")
      set(gtest TRUE)
    endif()

    if(qt)
      target_compile_definitions(${target} PRIVATE ${SCORVANE_QT_DEFINITIONS})
    endif()
    if(area STREQUAL test)
      target_compile_options(${target} PRIVATE ${test_optimization})
    endif()

    get_target_property(own_headers ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
    # -pthread defines _REENTRANT, which the shared headers were made without (libsecret's flags
    # bring it).
    if(NOT SCORVANE_SHARED_PCH OR own_headers OR reused OR disabled OR "-pthread" IN_LIST options)
      continue()
    endif()
    set(provider "")
    # A benchmark without Qt goes without: the -fPIC that the shared header needs would keep GCC
    # from inlining the benchmark's own functions into its loops (Qt's targets have it anyway).
    if(area MATCHES "^(src|bench)$" AND quick)
      set(provider scorvane_pch_qt)
    elseif(area STREQUAL src AND NOT qt)
      set(provider scorvane_pch_std)
    elseif(area STREQUAL test AND quick AND gtest)
      set(provider scorvane_pch_qt_test)
    elseif(area STREQUAL test AND gtest AND NOT qt)
      set(provider scorvane_pch_test)
    endif()
    # An executable compiles as position-independent as the libraries do (Qt's already asks it):
    # its -fPIE would not match the shared headers.
    if(provider AND NOT qt AND type STREQUAL EXECUTABLE)
      target_compile_options(${target} PRIVATE -fPIC)
    endif()
    if(provider)
      target_precompile_headers(${target} REUSE_FROM ${provider})
    endif()
  endforeach()
endfunction()
