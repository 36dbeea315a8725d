if(EXISTS "${CMAKE_SOURCE_DIR}/tests/support/LocalService.h")
  set(KQ_BENCH_DEPS_menu kq_menu kq_local_service kq_input)
endif()
