# Helpers that keep each area's CMakeLists.txt to a few lines.

# kq_library(NAME DIR [DEPS ...]): a static library of every .cpp below DIR (relative to this area).
function(kq_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# kq_test(NAME SOURCES ... DEPS ... [SERIAL]): a GoogleTest executable whose cases ctest lists one
# by one; SERIAL cases run while no other test runs (load tests that measure the machine).
function(kq_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "DEPS;SOURCES;LABELS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # The tests of the code that runs threads (HTTP client, services, the test service, end to end)
  # also form the thread-sanitizer suite: label "threads", built by the target kq_thread_tests.
  file(RELATIVE_PATH here "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(here MATCHES "^tests/(engine/net|services|testservice|e2e)(/|$)")
    list(APPEND ARG_LABELS threads)
    set_property(GLOBAL APPEND PROPERTY KQ_THREAD_TESTS ${name})
  endif()
  # An empty value would vanish from the list and shift the pairs: add LABELS only when given.
  set(properties FIXTURES_REQUIRED kq_suite RUN_SERIAL ${ARG_SERIAL})
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# kq_pkg(TARGET_NAME PKG ...): an imported target for pkg-config packages.
function(kq_pkg target)
  if(NOT TARGET PkgConfig::${target})
    pkg_check_modules(${target} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
  endif()
endfunction()
