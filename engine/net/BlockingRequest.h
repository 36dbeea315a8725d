// One HTTP transfer on the calling thread (libcurl's easy interface): it returns when the whole
// answer is in or the time-out passes. Never call it on the main thread of a running frame loop;
// everything there goes through HttpClient.
#pragma once

#include <string>

#include "engine/net/HttpRequest.h"

namespace kq {

struct BlockingResponse {
    bool connectionError = false;
    std::string error;
    long status = 0;
    std::string statusLine;  // "HTTP/1.1 200 OK"
    std::string reason;      // "OK"
    HttpHeaders headers;
    std::string body;
};

// Method, headers and a raw body of `request` (multipart parts are not sent this way); a request
// without a time-out of its own waits at most `defaultTimeoutSeconds`.
BlockingResponse SendBlocking(const HttpRequest& request, double defaultTimeoutSeconds = 30.0);

}  // namespace kq
