set(KQ_BENCH_DEPS_physics kq_physics)
