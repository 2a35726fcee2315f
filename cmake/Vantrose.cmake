# Shared build rules for the Vantrose libraries, programs and tests.

function(vantrose_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # GCC 12 reports false -Wrestrict overlaps inside std::string at -O2/-O3 (GCC bug 105651).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VANTROSE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(VANTROSE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The sanitizers guard the program's own code (every library under src/ and the tools). Test
# programs keep AddressSanitizer but not UndefinedBehaviorSanitizer: its checks in the GoogleTest
# expansions made a third of the test build's compile time (a test batch: 96 s of CPU with it,
# 64 s without), and on a 2-core CI machine the fresh build is most of the run. The program code a
# test calls is still compiled with both.
function(vantrose_sanitize_test_code target)
  if(VANTROSE_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
endfunction()

# Benchmarks are built by the test script so that they keep compiling, but they are timed only in
# release builds: in the sanitized build their own code is compiled without the sanitizers.
function(vantrose_sanitize_bench_code target)
  if(VANTROSE_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()

# Precompiled headers: each target precompiles the Qt and standard headers that several of its own
# sources include (found in the sources at configure time), plus any EXTRA headers given. ccache
# caches such builds only with CCACHE_SLOPPINESS=pch_defines,time_macros (set by the launcher above
# and by scripts/lib/setup.sh).
option(VANTROSE_PCH "Precompile the Qt and standard headers each target uses" OFF)
function(vantrose_precompile target)
  cmake_parse_arguments(ARG "" "" "SOURCES;EXTRA" ${ARGN})
  if(NOT VANTROSE_PCH)
    return()
  endif()
  set(counted "")
  foreach(src IN LISTS ARG_SOURCES)
    if(NOT src MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    file(STRINGS ${src} lines REGEX "^#include <[A-Za-z_/]+(\\.h)?>")
    set(seen "")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^#include <([^>]+)>.*" "\\1" header "${line}")
      # Qt class headers (QString) and the standard library (vector); no other library's.
      if(header MATCHES "^Q[A-Za-z]+$" OR header MATCHES "^[a-z_]+$")
        list(APPEND seen ${header})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES seen)
    list(APPEND counted ${seen})
  endforeach()
  set(headers "")
  set(unique ${counted})
  list(REMOVE_DUPLICATES unique)
  foreach(header IN LISTS unique)
    set(copies ${counted})
    list(FILTER copies INCLUDE REGEX "^${header}$")
    list(LENGTH copies n)
    if(n GREATER_EQUAL 2)
      list(APPEND headers "<${header}>")
    endif()
  endforeach()
  list(SORT headers)
  list(APPEND headers ${ARG_EXTRA})
  if(headers)
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

# A static library, or an interface library while its folder has no sources yet.
function(vantrose_add_library name sources libs)
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${libs})
    vantrose_warnings(${name})
    vantrose_precompile(${name} SOURCES ${sources})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${libs})
  endif()
endfunction()

# A headless library: Qt Core (and Gui where fonts or images are needed), never Widgets.
# SOURCES are listed by each folder's CMakeLists.
function(vantrose_headless_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  vantrose_add_library(${name} "${ARG_SOURCES}" "${ARG_LIBS}")
  set_property(GLOBAL APPEND PROPERTY VANTROSE_HEADLESS_LIBS ${name})
endfunction()

# A widgets library (a ui/ folder): only built with VANTROSE_BUILD_UI.
function(vantrose_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  vantrose_add_library(${name} "${ARG_SOURCES}" "${ARG_LIBS};Qt6::Widgets")
endfunction()

# Gives test `name` its COST from VANTROSE_TEST_COSTS ("name=seconds" entries), when listed there.
function(vantrose_test_cost name)
  foreach(entry IN LISTS VANTROSE_TEST_COSTS)
    if(entry MATCHES "^(.+)=([0-9.]+)$" AND CMAKE_MATCH_1 STREQUAL name)
      set_tests_properties(${name} PROPERTIES COST ${CMAKE_MATCH_2})
    endif()
  endforeach()
endfunction()

# One GoogleTest executable per tests/ folder. APP chooses the application object its main makes:
# core (QCoreApplication, the default), gui (QGuiApplication: fonts, images) or widgets (QApplication).
# gui and widgets tests run on the offscreen platform, so no display is needed.
function(vantrose_test name)
  # PLATFORM: the Qt platform the test runs on (default "offscreen"), e.g. the offscreen platform
  # with a screen configuration file.
  cmake_parse_arguments(ARG "" "APP;PLATFORM" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  if(NOT ARG_APP)
    set(ARG_APP core)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vantrose_test_main_${ARG_APP} vantrose_test_support
                                        GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    VANTROSE_TEST_DATA_DIR="${VANTROSE_TEST_DATA_DIR}"
    VANTROSE_SHIPPED_DATA_DIR="${VANTROSE_SHIPPED_DATA_DIR}"
    VANTROSE_REFERENCE_DATA_DIR="${VANTROSE_REFERENCE_DATA_DIR}"
    VANTROSE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  vantrose_warnings(${name})
  vantrose_sanitize_test_code(${name})
  vantrose_precompile(${name} SOURCES ${ARG_SOURCES} EXTRA <gtest/gtest.h>)
  set(env "QT_QPA_PLATFORM=${ARG_PLATFORM}")
  if(VANTROSE_SANITIZE)
    list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
                    "ASAN_OPTIONS=detect_leaks=1")
  endif()
  # One CTest test per executable: every test case in its own process costs a sanitizer and Qt
  # start-up each (about a second of CPU), which made the suite most of CI's time. GoogleTest's
  # own output names any failing case (ctest --output-on-failure).
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
  vantrose_test_cost(${name})
endfunction()

# Runs a test executable made by vantrose_test once more, as the test <name>_<suffix>, on another
# Qt platform (e.g. the offscreen platform with another screen configuration). Arguments after
# the platform go to the executable (e.g. a --gtest_filter that runs some of its cases only).
function(vantrose_test_on_platform name suffix platform)
  get_test_property(${name} ENVIRONMENT env)
  list(FILTER env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
  list(APPEND env "QT_QPA_PLATFORM=${platform}")
  add_test(NAME ${name}_${suffix} COMMAND ${name} ${ARGN})
  set_tests_properties(${name}_${suffix} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
  vantrose_test_cost(${name}_${suffix})
endfunction()

# Runs the cases of test program `name` that `filter` selects (a GoogleTest filter) as a CTest test of
# their own, <name>_<part>, with the program's environment; the program's own test leaves them out.
# For the longest cases: the CTest tests run side by side on the cores there are.
function(vantrose_test_part name part filter)
  get_test_property(${name} ENVIRONMENT env)
  list(FILTER env EXCLUDE REGEX "^GTEST_FILTER=")
  add_test(NAME ${name}_${part} COMMAND ${name} --gtest_filter=${filter})
  set_tests_properties(${name}_${part} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
  vantrose_test_cost(${name}_${part})
  get_property(parts GLOBAL PROPERTY VANTROSE_TEST_PARTS_${name})
  list(APPEND parts ${filter})
  set_property(GLOBAL PROPERTY VANTROSE_TEST_PARTS_${name} "${parts}")
  string(REPLACE ";" ":" others "${parts}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env};GTEST_FILTER=-${others}")
endfunction()

# Fails the configure when a headless library links Qt6::Widgets, directly or through another library.
function(vantrose_check_headless)
  get_property(libs GLOBAL PROPERTY VANTROSE_HEADLESS_LIBS)
  foreach(lib IN LISTS libs)
    set(seen "")
    set(todo ${lib})
    while(todo)
      list(POP_FRONT todo cur)
      if(cur IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${cur})
      if(cur STREQUAL "Qt6::Widgets")
        message(FATAL_ERROR "Headless library ${lib} links Qt6::Widgets")
      endif()
      if(TARGET ${cur})
        get_target_property(deps ${cur} INTERFACE_LINK_LIBRARIES)
        if(deps)
          list(APPEND todo ${deps})
        endif()
      endif()
    endwhile()
  endforeach()
endfunction()
