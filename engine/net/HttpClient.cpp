// HTTP transfers on libcurl's multi interface, advanced by Poll() on the main thread.
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/Reachability.h"

namespace kq {
namespace {

// Runs many HTTP transfers side by side without blocking the caller. Send wraps each request in a
// Transfer, which owns the libcurl handle, header list and form, and either adds it to the multi
// handle or puts it on the refused list. Poll advances the network, moves finished transfers out
// of `running`, sets aside those on held routes, then marks the rest done and runs their
// callbacks. Nothing completes unless Poll is called again and again; Release feeds held answers
// back through the refused list for the next Poll.
struct Transfer {
    std::shared_ptr<HttpOperation> op;
    HttpClient::Callback callback;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    HttpResponse* response = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Requests put on the wire, and whether an answer began since the last one.
    int sends = 0;
    bool answered = false;
    bool resendRefused = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

// Appends, because libcurl delivers a body in pieces of its own choosing. Returning fewer bytes
// than were given would make libcurl abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<HttpResponse*>(user)->body.append(data, size * count);
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    HttpResponse* response = transfer->response;
    std::string_view line(data, size * count);
    // A new status line starts a new answer (a redirect, "100 Continue"): only the last counts.
    if (line.starts_with("HTTP/")) {
        // An interim "100 Continue" also sets this flag, so it counts as an answer for
        // OnPreRequest.
        transfer->answered = true;
        response->headers.clear();
        return size * count;
    }
    size_t colon = line.find(':');
    // The blank line that ends the headers has no colon and is skipped here. Splitting at the
    // first colon keeps later ones in the value: "A: b:c" becomes "A" and "b:c".
    if (colon == std::string_view::npos) return size * count;
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() &&
               (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t'))
            s.remove_suffix(1);
        return s;
    };
    response->headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                   std::string(trim(line.substr(colon + 1))));
    return size * count;
}

// libcurl sends a request again on its own when a kept-alive connection it reused closes before
// any answer: the server may have acted on it already (a stored result, a log-out), so a second
// send without an answer to the first fails the request instead. Redirects follow an answer and
// still go.
int OnPreRequest(void* user, char*, char*, int, int) {
    auto* transfer = static_cast<Transfer*>(user);
    // First send: `sends` is 0, so it passes and becomes 1. After a redirect `answered` is true
    // and the next send passes too. If the connection closed silently, `sends` is 1 and `answered`
    // false, so this aborts.
    if (transfer->sends++ > 0 && !transfer->answered) {
        transfer->resendRefused = true;
        return CURL_PREREQFUNC_ABORT;
    }
    // Cleared for each send, so an answer to an earlier hop can't vouch for the one now going out.
    transfer->answered = false;
    return CURL_PREREQFUNC_OK;
}

// Line breaks in a header or the method would let a value smuggle extra headers into the request.
std::string InvalidPart(const HttpRequest& request) {
    auto bad = [](const std::string& text) {
        // The length of 3 makes the zero byte part of the searched set; without it the string
        // would end before it. A zero byte matters because names, values and the method reach
        // libcurl through c_str(), which would cut them there.
        return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
    };
    if (request.method().empty() || bad(request.method()) ||
        request.method().find(' ') != std::string::npos)
        return "invalid HTTP method";
    for (const auto& [name, value] : request.headers()) {
        if (name.empty() || bad(name) || name.find(':') != std::string::npos)
            return "invalid header name";
        if (bad(value)) return "line break in the value of header " + name;
    }
    return "";
}

// These methods take the body path in Configure even with nothing to send, so an empty POST stays
// a POST with a body of length 0.
bool MethodCarriesBody(const std::string& method) {
    return method == "POST" || method == "PUT" || method == "PATCH";
}

void LogDone(const HttpOperation& op) {
    const auto& request = op.request();
    const auto& response = op.response();
    std::string line = "HTTP " + request.method() + " " + RedactUrl(request.url());
    if (response.connectionError)
        Debug::LogWarning(line + " failed: " + response.error);
    else
        Debug::Log(line + " -> " + std::to_string(response.status));
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
    // Requests refused before reaching the network, and held answers released; completed by
    // the next Poll.
    std::vector<std::unique_ptr<Transfer>> refused;
    // Routes whose answers are held, and the finished transfers held for them.
    std::vector<std::string> holds;
    std::vector<std::unique_ptr<Transfer>> held;

    // Looks only at the URL the caller asked for, not at where redirects led.
    bool IsHeld(const Transfer& t) const {
        return std::any_of(holds.begin(), holds.end(), [&](const std::string& route) {
            return HttpClient::RouteMatches(t.op->request().url(), route);
        });
    }

    Impl() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
    }

    // Operations may outlive the client through the callers' shared pointers, so each is marked
    // done here; callbacks are not run. Easy handles must leave the multi handle before
    // `running.clear()` frees them, and the multi handle goes last.
    ~Impl() {
        for (auto& [easy, transfer] : running) {
            curl_multi_remove_handle(multi, easy);
            transfer->op->response_.connectionError = true;
            transfer->op->response_.error = "cancelled: the HTTP client shut down";
            transfer->op->done_ = true;
        }
        running.clear();
        for (auto& transfer : held) {
            transfer->op->response_.connectionError = true;
            transfer->op->response_.error = "cancelled: the HTTP client shut down";
            transfer->op->done_ = true;
        }
        held.clear();
        // These need no new error text: Refuse has already set one, or they are released answers
        // that carry their real result.
        for (auto& transfer : refused) transfer->op->done_ = true;
        if (multi) curl_multi_cleanup(multi);
    }

    // Only queues the failure. The callback runs from a later Poll, never inside Send, so callers
    // have one order of events to deal with.
    void Refuse(std::unique_ptr<Transfer> transfer, std::string error) {
        transfer->op->response_.connectionError = true;
        transfer->op->response_.error = std::move(error);
        refused.push_back(std::move(transfer));
    }

    // Sets every option of the easy handle.
    void Configure(Transfer& t) {
        const HttpRequest& request = t.op->request_;
        HttpResponse& response = t.op->response_;
        CURL* easy = t.easy;
        t.response = &response;
        curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str());
        // libcurl keeps raw pointers to this Transfer, its error buffer and the response, so none
        // of them may move while the handle is in use. Holding the Transfer by unique_ptr keeps
        // its address fixed as ownership passes between lists.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, OnPreRequest);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, &t);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
        // Addresses come from the server too (avatars, prizes): never file:// or other schemes.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        const HttpTimeouts limits = HttpClient::Timeouts();
        // Never yields 0, which libcurl takes as its own default or as no limit: 0.25 s gives 250,
        // and 0 s gives 1.
        auto millis = [](double seconds) {
            return std::max(1L, static_cast<long>(seconds * 1000));
        };
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millis(limits.connectSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         millis(request.timeout() > 0 ? request.timeout() : limits.totalSeconds));

        const std::string& method = request.method();
        bool hasBody = request.bodyKind() != HttpBodyKind::None || MethodCarriesBody(method);
        // HEAD comes first because it must not wait for a body in the answer. A body set on such a
        // request is not sent.
        if (method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (!hasBody) {
            // HTTPGET resets the handle to a plain request without a body; CUSTOMREQUEST then
            // changes only the method word, so DELETE without a body goes out as "DELETE".
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            if (method != "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        } else {
            if (request.bodyKind() == HttpBodyKind::Multipart) {
                t.mime = curl_mime_init(easy);
                for (const auto& part : request.multipart().parts()) {
                    curl_mimepart* p = curl_mime_addpart(t.mime);
                    curl_mime_name(p, part.name.c_str());
                    // curl_mime_data copies the bytes, unlike POSTFIELDS below, which keeps the
                    // caller's pointer.
                    curl_mime_data(p, part.data.data(), part.data.size());
                    if (part.isFile) {
                        curl_mime_filename(p, part.fileName.c_str());
                        curl_mime_type(p, part.contentType.empty() ? "application/octet-stream"
                                                                   : part.contentType.c_str());
                    }
                }
                curl_easy_setopt(easy, CURLOPT_MIMEPOST, t.mime);
            } else {
                // The body lives in the operation, which outlives the transfer.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(request.body().size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body().data());
            }
            // MIMEPOST and POSTFIELDS both turn the request into a POST, so another method has to
            // replace the word afterwards.
            if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        }

        for (const auto& [name, value] : request.headers()) {
            // "Name;" is how libcurl sends a header with an empty value.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            t.headers = curl_slist_append(t.headers, line.c_str());
        }
        // Multipart is left out because libcurl writes that header itself, with the boundary that
        // separates the parts.
        if (request.bodyKind() != HttpBodyKind::Multipart && hasBody && method != "HEAD" &&
            !FindHeader(request.headers(), "Content-Type")) {
            // libcurl would label a raw body as a form; send only what the caller asked for.
            std::string line = request.contentType().empty()
                                   ? "Content-Type:"
                                   : "Content-Type: " + request.contentType();
            t.headers = curl_slist_append(t.headers, line.c_str());
        }
        // No "Expect: 100-continue" pause before larger bodies.
        if (!FindHeader(request.headers(), "Expect"))
            t.headers = curl_slist_append(t.headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    }
};

namespace {
std::mutex timeoutsLock;
HttpTimeouts timeouts;
}  // namespace

HttpTimeouts HttpClient::Timeouts() {
    // The lock covers a copy of the whole struct, so a reader can't see one limit from before a
    // change and one from after. Configure reads the limits once per request, so SetTimeouts
    // leaves transfers already started as they are.
    std::lock_guard hold(timeoutsLock);
    return timeouts;
}

void HttpClient::SetTimeouts(HttpTimeouts value) {
    std::lock_guard hold(timeoutsLock);
    timeouts = value;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Main() {
    static HttpClient client;
    return client;
}

// Always returns an operation, even for a request refused on the spot; the refusal shows in its
// response and reaches the callback on the next Poll.
std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request, Callback onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->op = std::make_shared<HttpOperation>(HttpOperation::Key{}, std::move(request));
    transfer->callback = std::move(onDone);
    // Taken before `transfer` is moved into a list, since the return value is still needed
    // afterwards.
    auto op = transfer->op;

    if (!Reachability::IsReachable()) {
        impl_->Refuse(std::move(transfer), "offline");
        return op;
    }
    if (std::string invalid = InvalidPart(op->request()); !invalid.empty()) {
        impl_->Refuse(std::move(transfer), invalid);
        return op;
    }
    if (!impl_->multi || !(transfer->easy = curl_easy_init())) {
        impl_->Refuse(std::move(transfer), "could not start the HTTP transfer");
        return op;
    }
    impl_->Configure(*transfer);
    CURLMcode added = curl_multi_add_handle(impl_->multi, transfer->easy);
    if (added != CURLM_OK) {
        impl_->Refuse(std::move(transfer), curl_multi_strerror(added));
        return op;
    }
    // Read out first: the same call moves `transfer` away, so its key should not be read from it
    // there.
    CURL* easy = transfer->easy;
    impl_->running.emplace(easy, std::move(transfer));
    return op;
}

void HttpClient::Poll() {
    std::vector<std::unique_ptr<Transfer>> finished;
    // Swapping leaves an empty list behind, so a request refused while callbacks run below waits
    // for the next Poll instead of changing the list being walked.
    finished.swap(impl_->refused);

    if (!impl_->running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(impl_->multi, &stillRunning);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Both values are copied out now because `msg` is no longer valid once the handle is
            // removed from the multi handle.
            CURL* easy = msg->easy_handle;
            CURLcode result = msg->data.result;
            auto it = impl_->running.find(easy);
            if (it == impl_->running.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(it->second);
            impl_->running.erase(it);
            curl_multi_remove_handle(impl_->multi, easy);

            HttpResponse& response = transfer->op->response_;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            // Set on failure too: a transfer that times out halfway through the body of a 200 has
            // status 200 along with connectionError, so the status alone doesn't prove success.
            response.status = status;
            response.requestSent = transfer->sends > 0;
            // Tested before `result`, which would only say that a callback aborted the transfer.
            if (transfer->resendRefused) {
                response.connectionError = true;
                response.status = 0;
                response.error = "the connection closed before any answer (not sent again)";
            } else if (result != CURLE_OK) {
                response.connectionError = true;
                response.error =
                    transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result);
            }
            finished.push_back(std::move(transfer));
        }
    }

    // Answers of a held route wait for their release.
    if (!impl_->holds.empty()) {
        // Stable, so answers that go ahead and answers that stay behind both keep their order of
        // arrival. Refused requests pass through here as well, so a hold on their route delays
        // them too. Held operations are not yet marked done.
        auto kept = std::stable_partition(finished.begin(), finished.end(),
                                          [&](const auto& t) { return !impl_->IsHeld(*t); });
        for (auto it = kept; it != finished.end(); ++it) impl_->held.push_back(std::move(*it));
        finished.erase(kept, finished.end());
    }

    // Every operation is marked done before any callback runs, so a callback sees a settled
    // state; callbacks may send new requests.
    for (auto& transfer : finished) {
        transfer->op->done_ = true;
        LogDone(*transfer->op);
    }
    for (auto& transfer : finished) {
        if (!transfer->callback) continue;
        // Caught for each callback, so a standard exception from one doesn't keep the others from
        // running. `finished` owns the transfers until Poll returns, which keeps each response
        // alive during its callback.
        try {
            transfer->callback(transfer->op->response_);
        } catch (const std::exception& e) {
            Debug::LogError("HTTP callback of " + transfer->op->request_.method() + " " +
                            RedactUrl(transfer->op->request_.url()) + " threw: " + e.what());
        }
    }
}

void HttpClient::WaitForActivity(int timeoutMs) {
    // Anything in `refused` is ready for the next Poll, so waiting would only delay it. With no
    // multi handle Send refuses every request, so `running` is empty and this returns before using
    // the null handle.
    if (!impl_->refused.empty() || impl_->running.empty()) return;
    curl_multi_poll(impl_->multi, nullptr, 0, timeoutMs, nullptr);
}

std::size_t HttpClient::InFlight() const {
    // Counts refused and held transfers because their callbacks are still owed. A loop that polls
    // until this is 0 won't end while a route with an answer stays held.
    return impl_->running.size() + impl_->refused.size() + impl_->held.size();
}

void HttpClient::Hold(const std::string& route) {
    // A route is listed once however often it is held, so a single Release undoes repeated calls.
    if (std::find(impl_->holds.begin(), impl_->holds.end(), route) == impl_->holds.end())
        impl_->holds.push_back(route);
}

void HttpClient::Release(const std::string& route) {
    auto& holds = impl_->holds;
    holds.erase(std::remove(holds.begin(), holds.end(), route), holds.end());
    // What another hold still covers stays held.
    auto& held = impl_->held;
    // Transfers still covered come first and the rest after them, ready to be moved out and cut
    // off. With "info" and "user/info" both held, releasing "info" keeps an answer for
    // ".../user/info" waiting.
    auto still = std::stable_partition(held.begin(), held.end(),
                                       [&](const auto& t) { return impl_->IsHeld(*t); });
    for (auto it = still; it != held.end(); ++it) impl_->refused.push_back(std::move(*it));
    held.erase(still, held.end());
}

std::size_t HttpClient::Held() const {
    return impl_->held.size();
}

bool HttpClient::RouteMatches(const std::string& url, const std::string& route) {
    std::string_view path(url);
    if (size_t scheme = path.find("://"); scheme != std::string_view::npos) {
        path.remove_prefix(scheme + 3);
        size_t slash = path.find('/');
        // A URL with a host but no slash after it has an empty path and matches no route.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash);
    }
    path = path.substr(0, path.find_first_of("?#"));
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    std::string_view want(route);
    while (!want.empty() && want.front() == '/') want.remove_prefix(1);
    while (!want.empty() && want.back() == '/') want.remove_suffix(1);
    // For the path "/api/user/info/?x=1" and the route "/user/info", `path` is now
    // "/api/user/info" and `want` is "user/info". The end matches and the character before it is
    // '/', so the result is true. An empty route matches nothing.
    if (want.empty() || path.size() < want.size() || !path.ends_with(want)) return false;
    // Whole segments only: "info" does not name "user-game-info".
    return path.size() == want.size() || path[path.size() - want.size() - 1] == '/';
}

}  // namespace kq
