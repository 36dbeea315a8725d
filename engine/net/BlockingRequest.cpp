// A transfer on libcurl's easy interface, on the caller's thread.
#include "engine/net/BlockingRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace kq {

namespace {

// Runs one HTTP transfer to its end and returns the outcome as a value. SendBlocking refuses
// headers with line breaks, sets up a libcurl easy handle and blocks in curl_easy_perform, which
// hands header lines to OnHeader and pieces of the body to OnBody; both write into the same
// response through their user pointer. Transfer failures are reported in connectionError and
// error, while an HTTP status such as 404 still counts as a completed transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<BlockingResponse*>(user)->body.append(data, size * count);
    return size * count;
}

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
    size_t start = 0;
    while (start < s.size() && s[start] == ' ') ++start;
    return s.substr(start);
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* response = static_cast<BlockingResponse*>(user);
    std::string line = Trimmed(std::string(data, size * count));
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after a redirect or a 100 Continue): what came before is dropped.
        response->statusLine = line;
        response->headers.clear();
        // In "HTTP/1.1 200 OK" the spaces sit at 8 and 12, so the reason is what starts at 13.
        // "HTTP/2 200" has no second space and gives an empty reason.
        const size_t code = line.find(' ');
        const size_t reason = code == std::string::npos ? code : line.find(' ', code + 1);
        response->reason = reason == std::string::npos ? "" : line.substr(reason + 1);
    } else if (const size_t colon = line.find(':'); colon != std::string::npos) {
        response->headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    return size * count;
}

}  // namespace

BlockingResponse SendBlocking(const HttpRequest& request, double defaultTimeoutSeconds) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    BlockingResponse response;
    // Checked before the easy handle exists, so this early return has nothing to free.
    for (const auto& [name, value] : request.headers())
        if (name.find_first_of("\r\n") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos) {
            response.connectionError = true;
            response.error = "a header holds a line break";
            return response;
        }
    CURL* easy = curl_easy_init();
    if (!easy) {
        response.connectionError = true;
        response.error = "cannot start a transfer";
        return response;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &response);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const double timeout = request.timeout() > 0 ? request.timeout() : defaultTimeoutSeconds;
    // libcurl reads 0 as no limit, so a tiny positive time-out is raised to 1 ms: 0.0004 s would
    // otherwise truncate to 0.
    if (timeout > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout * 1000)));
    const std::string& method = request.method();
    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // The explicit size lets the body hold zero bytes. libcurl keeps only the pointer to the
        // data, so `request` must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body().size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body().data());
        if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers()) {
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers = curl_slist_append(headers, line.c_str());
    }
    // A bare "Content-Type:" removes the form label libcurl would add to a posted body by itself.
    // curl_slist_append copies its text, so the temporary string may die after the call.
    if (method != "GET" && !FindHeader(request.headers(), "Content-Type"))
        headers =
            curl_slist_append(headers, request.contentType().empty()
                                           ? "Content-Type:"
                                           : ("Content-Type: " + request.contentType()).c_str());
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    const CURLcode code = curl_easy_perform(easy);
    if (code != CURLE_OK) {
        response.connectionError = true;
        response.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    }
    // The easy handle refers to this list during the transfer, so it can be freed only once
    // curl_easy_perform has returned.
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
    return response;
}

}  // namespace kq
