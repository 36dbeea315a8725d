# Helpers that keep each area's CMakeLists.txt to a few lines.

# kq_library(NAME DIR [DEPS ...]): a static library of every .cpp below DIR (relative to this area).
function(kq_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    # Picture generators belong to the picture tool, not to the program (kq_pictures below).
    list(FILTER srcs EXCLUDE REGEX "/Pictures\\.cpp$")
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

# kq_pictures(FILE ...): this folder's picture generators (games/README.md, "Pictures"). They are
# not part of the program: the picture tool (tools/pictures) and its test link them.
function(kq_pictures)
  foreach(file IN LISTS ARGN)
    get_filename_component(path "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    set_property(GLOBAL APPEND PROPERTY KQ_PICTURE_SOURCES "${path}")
  endforeach()
endfunction()
