// Starts the real kivoquest-service on a free loopback port with a data folder of its own, for
// tests that need the app's REST peer; stops it and removes the folder when it goes away.
//
//   kq::testing::LocalService service;
//   ASSERT_TRUE(service.ok()) << service.error();
//   std::string base = service.BaseUrl();  // "http://127.0.0.1:PORT/api/auth/"
//
// Link the target kq_local_service. The service runs with its test routes on (/test/faults,
// /test/today, /test/stats) and logs each request to LogPath().
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace kq::testing {

class LocalService {
  public:
    // `extra_args` go after the standard ones, for example {"--fault", "game-list=drop"}.
    explicit LocalService(std::vector<std::string> extra_args = {});
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    bool ok() const { return port_ > 0; }
    const std::string& error() const { return error_; }
    int port() const { return port_; }
    // The base address the app is given with --server.
    std::string BaseUrl() const;
    // "http://127.0.0.1:PORT", for the test routes and pictures.
    std::string Root() const;
    const std::string& DataDir() const { return data_dir_; }
    std::string DatabasePath() const { return data_dir_ + "/service.sqlite"; }
    std::string LogPath() const { return data_dir_ + "/service.log"; }

    // Stops the process (SIGTERM, then SIGKILL after a few seconds); the folder stays until
    // destruction. Safe to call twice. A service that ended with an error (a crash, a sanitizer's
    // report) aborts the calling test process after printing the service's log.
    void Stop();

  private:
    void CheckEnd(int status) const;
    pid_t pid_ = -1;
    int port_ = 0;
    std::string data_dir_;
    std::string error_;
};

}  // namespace kq::testing
