// HTTP transfers on libcurl's multi interface, advanced by Poll() on the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/YieldInstruction.h"
#include "engine/net/HttpRequest.h"

namespace kq {

class HttpClient;

// One request under way; a routine can co_await it (as std::shared_ptr<HttpOperation>).
class HttpOperation : public YieldInstruction {
    struct Key {};

  public:
    HttpOperation(Key, HttpRequest request) : request_(std::move(request)) {}

    bool keepWaiting() const override { return !done_; }
    bool isDone() const { return done_; }
    const HttpRequest& request() const { return request_; }
    // Meaningful once isDone(); mutable so a caller can move the body out.
    const HttpResponse& response() const { return response_; }
    HttpResponse& response() { return response_; }

  private:
    friend class HttpClient;
    HttpRequest request_;
    HttpResponse response_;
    bool done_ = false;
};

// How long a request may take: to connect, and in all. Expiry fails the request as a connection
// error, like a dropped connection.
struct HttpTimeouts {
    double connectSeconds = 10;
    double totalSeconds = 30;
};

// Every request runs at once, any number in parallel, within the client's time-outs (a request's
// own SetTimeout replaces the total one). A request goes out once: when a kept-alive connection
// closes before any answer the request fails as a connection error and is never sent again on its
// own. Completion and callbacks happen inside Poll(), on the thread that calls it; the client is
// not thread-safe and belongs to that one thread.
class HttpClient {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();  // transfers still running end as connection errors, without callbacks
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process-wide client that the frame loop polls.
    static HttpClient& Main();

    // The time-outs of every request sent from now on, by every client (10 s and 30 s unless a
    // test shortens them).
    static HttpTimeouts Timeouts();
    static void SetTimeouts(HttpTimeouts timeouts);

    // Starts the transfer; while the network is not reachable it fails at the next Poll as a
    // connection error "offline" without touching the network. A method or header with a line
    // break in it is refused the same way.
    std::shared_ptr<HttpOperation> Send(HttpRequest request, Callback onDone = {});

    // Moves every transfer forward without blocking and completes the finished ones.
    void Poll();
    // Blocks up to timeoutMs until a transfer has something to do (for loops without frames).
    void WaitForActivity(int timeoutMs);
    // Requests sent and not yet completed by Poll (held answers too).
    std::size_t InFlight() const;

    // Holds back the answers of one route (a URL path, or its last segments, as "user-game-info"
    // or "api/auth/user-game-info"): its requests still run, but they complete only after
    // Release(route), at the next Poll, in the order they finished. For scripts that test a late
    // answer.
    void Hold(const std::string& route);
    void Release(const std::string& route);
    // The answers held back now.
    std::size_t Held() const;
    // Whether the URL's path is the route or ends with it, segment by segment.
    static bool RouteMatches(const std::string& url, const std::string& route);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kq
