set(KQ_BENCH_DEPS_store kq_store)
