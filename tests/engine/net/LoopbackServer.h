// A cpp-httplib server on 127.0.0.1 (free port) that records what reaches it, for the HTTP tests.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"

namespace kq::test {

struct SeenPart {
    std::string name, fileName, contentType, content;
};

// One request as the server parsed it.
struct SeenRequest {
    std::string method, path;
    std::map<std::string, std::string> headers;  // names lower-cased
    std::string body;
    std::multimap<std::string, std::string> params;  // query and URL-encoded body fields
    std::vector<SeenPart> parts;                     // multipart parts in arrival order

    bool hasHeader(const std::string& lowerName) const { return headers.count(lowerName) > 0; }
    std::string header(const std::string& lowerName) const {
        auto it = headers.find(lowerName);
        return it == headers.end() ? "" : it->second;
    }
};

class LoopbackServer {
  public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<SeenRequest> Seen();
    void Serve(const std::string& path, std::string contentType, std::string body) {
        std::lock_guard lock(mutex_);
        files_[path] = {std::move(contentType), std::move(body)};
    }
    // Requests to "/hold" wait until this is called (or a bounded time passes).
    void Release();
    // Requests to "/gather" wait until `count` of them are inside the handler at once.
    void ExpectTogether(int count) {
        std::lock_guard lock(mutex_);
        gatherTarget_ = count;
    }
    int MostTogether() {
        std::lock_guard lock(mutex_);
        return gatherPeak_;
    }

  private:
    void Record(const httplib::Request& req, std::string body, std::vector<SeenPart> parts);
    void Echo(const httplib::Request& req, httplib::Response& res,
              const httplib::ContentReader* reader);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<SeenRequest> seen_;
    std::map<std::string, std::pair<std::string, std::string>> files_;
    bool released_ = false;
    int gatherTarget_ = 0, gathered_ = 0, gatherPeak_ = 0;
};

// Polls the client (as the frame loop does) until pred holds; bounded so a fault cannot hang.
template <class Pred>
bool PollUntil(HttpClient& client, Pred pred, int maxRounds = 3000) {
    for (int i = 0; i < maxRounds && !pred(); ++i) {
        client.WaitForActivity(10);
        client.Poll();
    }
    return pred();
}

}  // namespace kq::test
