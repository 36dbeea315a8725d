set(KQ_BENCH_DEPS_render kq_ui kq_render)
