// The blocking request: its method check, its form body and the blocking send.
#include "legacy/dev/MyWebRequest.h"

#include "engine/net/BlockingRequest.h"

namespace kq {

// Prepares a GET or POST request through delegating constructors, each adding to the one before,
// and sends it in GetResponse on the calling thread.
MyWebRequest::MyWebRequest(const std::string& url) : request(HttpRequest::Get(url)) {}

MyWebRequest::MyWebRequest(const std::string& url, const std::string& method) : MyWebRequest(url) {
    // The comparison is exact, so "get" in lower case throws as well.
    if (method != "GET" && method != "POST") throw std::invalid_argument("Invalid Method Type");
    request = HttpRequest(method, url);
}

MyWebRequest::MyWebRequest(const std::string& url, const std::string& method,
                           const std::string& data)
    : MyWebRequest(url, method) {
    dataStream = data;
    request.SetBody(dataStream, "application/x-www-form-urlencoded");
    // size() counts bytes, not characters: a two-byte UTF-8 letter adds 2.
    request.SetHeader("Content-Length", std::to_string(dataStream.size()));
}

std::string MyWebRequest::GetResponse() {
    BlockingResponse response = SendBlocking(request, 30.0);
    // Holds the transport's error if no answer came, otherwise the reason text.
    status = response.connectionError ? response.error : response.reason;
    return std::move(response.body);
}

}  // namespace kq
