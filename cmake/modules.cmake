# Helpers that keep each area's CMakeLists.txt to a few lines.

# kq_library(NAME [STATIC] [SOURCES ...] [DEPS ...]): a library of every .cpp below this area's folder
# unless SOURCES are given; shared unless KQ_SHARED_LIBS is off (see the top CMakeLists.txt).
# STATIC: always static, for the test helpers: they link GoogleTest, which exists only as a static
# library and must not be copied into a shared one beside the copy in the test program.
function(kq_library name)
  cmake_parse_arguments(ARG "STATIC" "" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    # Picture generators belong to the picture tool, not to the program (kq_pictures below).
    list(FILTER srcs EXCLUDE REGEX "/Pictures\\.cpp$")
  endif()
  set(type ${KQ_LIBRARY_TYPE})
  if(ARG_STATIC)
    set(type STATIC)
  endif()
  add_library(${name} ${type} ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  kq_note_links(${name} ${ARG_DEPS})
endfunction()

# kq_note_links(TARGET DEPS...): remembers the kq_ libraries a target links, for kq_check_links().
function(kq_note_links name)
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "^kq_")
      set_property(GLOBAL APPEND PROPERTY KQ_LINKS "${name}>${dep}")
    endif()
  endforeach()
endfunction()

# kq_check_links(): after every area, a configure error for each kq_ library that some target
# links but no area made (a typo, or a folder left out), instead of a link failure or a silent gap.
function(kq_check_links)
  get_property(links GLOBAL PROPERTY KQ_LINKS)
  set(missing "")
  foreach(link IN LISTS links)
    string(REPLACE ">" ";" pair "${link}")
    list(GET pair 0 user)
    list(GET pair 1 dep)
    if(NOT TARGET ${dep})
      string(APPEND missing "\n  ${user} links ${dep}, which no CMakeLists.txt makes")
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "missing libraries:${missing}")
  endif()
endfunction()

# kq_game([SOURCES ...] [DEPS ...]): the game of this folder. Makes the library kq_game_<folder>
# (every .cpp below the folder unless SOURCES are given) on the framework, and enters the folder's
# registration, kq::games::<folder>() (framework/GameTable.h), into the game table.
function(kq_game)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  get_filename_component(game "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  if(NOT game MATCHES "^[a-z][a-z0-9_]*$")
    message(FATAL_ERROR "kq_game: the folder name '${game}' is not a C++ name in lower case")
  endif()
  get_property(games GLOBAL PROPERTY KQ_GAMES)
  if(game IN_LIST games)
    message(FATAL_ERROR "kq_game: two game folders are named '${game}'")
  endif()
  kq_library(kq_game_${game} SOURCES ${ARG_SOURCES} DEPS kq_framework ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY KQ_GAMES ${game})
  # The folder's picture generator, if it has one, goes to the picture tool.
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/Pictures.cpp")
    kq_pictures(Pictures.cpp)
  endif()
endfunction()

# kq_game_table(): after every game folder, the library kq_games: the generated table of every
# kq_game() registration, linked to each game's library.
function(kq_game_table)
  get_property(games GLOBAL PROPERTY KQ_GAMES)
  set(kq_game_declarations "")
  set(kq_game_entries "")
  set(libs "")
  foreach(game IN LISTS games)
    string(APPEND kq_game_declarations "GameRegistration ${game}();\n")
    string(APPEND kq_game_entries "        games::${game}(),\n")
    list(APPEND libs kq_game_${game})
  endforeach()
  set(generated "${CMAKE_BINARY_DIR}/generated/GameTable.gen.cpp")
  configure_file("${CMAKE_SOURCE_DIR}/games/GameTable.gen.cpp.in" "${generated}" @ONLY)
  kq_library(kq_games SOURCES "${CMAKE_SOURCE_DIR}/games/GameTable.cpp" "${generated}"
    DEPS kq_framework ${libs})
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
  kq_note_links(${name} ${ARG_DEPS})
  # The tests of the code that runs threads (HTTP client, services, the test service, and every
  # end-to-end test, wherever it lives) also form the thread-sanitizer suite: label "threads",
  # built by the target kq_thread_tests.
  file(RELATIVE_PATH here "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  # (A second label would shift the property pairs: tests labelled already, the e2e ones, are
  # picked by their own label.)
  if(here MATCHES "^tests/(engine/net|services|testservice|e2e)(/|$)" OR "e2e" IN_LIST ARG_LABELS)
    if(NOT ARG_LABELS)
      set(ARG_LABELS threads)
    endif()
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

# kq_pictures(FILE ...): this folder's picture generators (games/README.md, "Pictures"). They are
# not part of the program: the picture tool (tools/pictures) and its test link them.
function(kq_pictures)
  foreach(file IN LISTS ARGN)
    get_filename_component(path "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    set_property(GLOBAL APPEND PROPERTY KQ_PICTURE_SOURCES "${path}")
  endforeach()
endfunction()
