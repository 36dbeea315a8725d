// A request that blocks the thread that sends it: for worker threads and tools, never for a frame.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/net/HttpRequest.h"

namespace kq {

class MyWebRequest {
  public:
    explicit MyWebRequest(const std::string& url);
    // "GET" or "POST"; anything else throws std::invalid_argument("Invalid Method Type").
    MyWebRequest(const std::string& url, const std::string& method);
    // The data's UTF-8 bytes as a form-urlencoded body.
    MyWebRequest(const std::string& url, const std::string& method, const std::string& data);

    // Sends and waits (at most 30 s) for the whole answer; Status() is then its status text.
    std::string GetResponse();
    const std::string& Status() const { return status; }
    void SetStatus(std::string value) { status = std::move(value); }

    const HttpRequest& Request() const { return request; }

  private:
    HttpRequest request;
    std::string dataStream;
    std::string status;
};

}  // namespace kq
