set(KQ_BENCH_DEPS_core kq_core kq_tween)
