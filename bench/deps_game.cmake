set(KQ_BENCH_DEPS_game kq_games kq_test_support kq_framework kq_render kq_ui)
