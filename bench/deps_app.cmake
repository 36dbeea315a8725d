# The program's own figures start the built program against the service in this process.
set(KQ_BENCH_DEPS_app kq_testservice)
