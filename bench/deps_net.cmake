kq_pkg(HTTPLIB cpp-httplib)
set(KQ_BENCH_DEPS_net kq_net PkgConfig::HTTPLIB Threads::Threads)
