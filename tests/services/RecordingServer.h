// A loopback HTTP server for the service tests: records every request, answers per path.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace kq::test {

struct RecordedRequest {
    std::string method;
    std::string path;                            // below "/api/auth/", as sent (still escaped)
    std::string query;                           // after '?', as sent
    std::map<std::string, std::string> headers;  // names lower-cased
    std::string body;
    std::vector<std::string> formNames;                      // url-encoded fields in order
    std::vector<std::pair<std::string, std::string>> files;  // multipart parts: name, file name
    std::optional<std::string> Header(const std::string& lowerName) const;
};

class RecordingServer {
  public:
    RecordingServer();
    ~RecordingServer();

    int port() const { return port_; }
    std::string base() const;  // "http://127.0.0.1:<port>/api/auth/"
    std::string url(const std::string& absolutePath) const;

    // The answer of one path (without the query); default 200 {"status":"success"}.
    void Answer(const std::string& path, int status, std::string body, int delayMs = 0);
    // Answers of the path wait until Release (at most ten seconds), to order two answers without
    // timing them.
    void Hold(const std::string& path);
    void Release(const std::string& path);
    // Raw bytes served at an absolute path outside the API ("/pic.png").
    void File(const std::string& absolutePath, std::string bytes, std::string contentType);

    std::vector<RecordedRequest> Requests() const;
    size_t Count(const std::string& path) const;
    std::optional<RecordedRequest> Last(const std::string& path) const;

  private:
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;
    };
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, std::pair<std::string, std::string>> files_;
    std::vector<RecordedRequest> requests_;
    std::set<std::string> held_;
    std::condition_variable released_;
    std::thread thread_;
};

}  // namespace kq::test
