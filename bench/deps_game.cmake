set(KQ_BENCH_DEPS_game kq_game_fish kq_framework kq_render kq_ui)
