# Builds the JSON reader fuzz target with clang's libFuzzer and runs it for SECONDS seconds.
# Exits 77 (skipped) when clang++ or its fuzzer runtime is missing.
find_program(CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
if(NOT CLANGXX)
  message("skipped: clang++ is not installed")
  cmake_language(EXIT 77)
endif()

file(MAKE_DIRECTORY "${WORK_DIR}/corpus")
set(binary "${WORK_DIR}/json_reader_fuzz")
execute_process(
  COMMAND "${CLANGXX}" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined
          -fno-sanitize-recover=undefined -I "${SOURCE_DIR}"
          "${SOURCE_DIR}/tests/engine/json/fuzz/JsonReaderFuzz.cpp"
          "${SOURCE_DIR}/engine/json/Json.cpp" "${SOURCE_DIR}/engine/json/TokenReader.cpp"
          -o "${binary}"
  RESULT_VARIABLE built
  ERROR_VARIABLE build_log)
if(NOT built EQUAL 0)
  if(build_log MATCHES "libclang_rt|-fsanitize=")
    message("skipped: clang++ lacks the fuzzer or sanitizer runtime\n${build_log}")
    cmake_language(EXIT 77)
  endif()
  message(FATAL_ERROR "fuzz target did not build:\n${build_log}")
endif()

# New inputs go to the build folder's corpus; the seeds in the source tree are only read.
execute_process(
  COMMAND "${binary}" -max_total_time=${SECONDS} -rss_limit_mb=2048 -max_len=65536
          -print_final_stats=1 "${WORK_DIR}/corpus"
          "${SOURCE_DIR}/tests/engine/json/fuzz/seeds"
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a crash (exit ${ran}); see the crash-* file in ${WORK_DIR}")
endif()
