set(KQ_BENCH_DEPS_json kq_json)
