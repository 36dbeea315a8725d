// A cpp-httplib server on 127.0.0.1 (free port) that records what reaches it, for the HTTP tests.
#include "LoopbackServer.h"

#include <netinet/tcp.h>

#include <cctype>

namespace kq::test {
namespace {

// Runs an HTTP server on its own thread and lets a test steer and inspect it from outside. The
// constructor registers the routes, binds a port and starts the thread; handlers then run on pool
// workers, and most pass the request through Record(), whose copies Seen() returns. One mutex
// guards the log, the served files and the hold and gather state, and one condition variable wakes
// handlers that are parked on that state.
std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower((unsigned char)c));
    return text;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    // Enough workers for every request the tests hold open at once.
    server_.new_task_queue = [] { return new httplib::ThreadPool(48); };

    server_.Get("/gather", [this](const httplib::Request& req, httplib::Response& res) {
        // Record() locks mutex_ itself, and the mutex is not recursive, so this call must come
        // before the lock below.
        Record(req, req.body, {});
        std::unique_lock lock(mutex_);
        ++gathered_;
        gatherPeak_ = std::max(gatherPeak_, gathered_);
        // Waiters of "/gather" and "/hold" share this variable, so all are woken and each rechecks
        // its own condition.
        changed_.notify_all();
        // Tests the peak, not the current count. With a target of 3, the third arrival sets the
        // peak to 3; the first to wake lowers gathered_ to 2, yet the others still pass. The peak
        // is never reset, so later requests pass at once.
        bool all = changed_.wait_for(lock, std::chrono::seconds(10),
                                     [&] { return gatherPeak_ >= gatherTarget_; });
        --gathered_;
        res.status = all ? 200 : 503;
        res.set_content(all ? "together" : "alone", "text/plain");
    });
    server_.Get("/hold", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req, req.body, {});
        std::unique_lock lock(mutex_);
        // released_ stays true once set, so later requests do not wait. A timeout gives the same
        // answer as a release.
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return released_; });
        res.set_content("held", "text/plain");
    });
    // Not recorded, and Release() does not shorten the sleep.
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        res.set_content("late", "text/plain");
    });
    server_.Get("/error500", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req, req.body, {});
        res.status = 500;
        res.set_content(R"({"status":"error","message":"Server Error"})", "application/json");
    });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/echo?from=moved");
    });
    server_.Get("/files/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req, req.body, {});
        std::lock_guard lock(mutex_);
        // The key is the whole path, so Serve() needs "/files/a.txt", not "a.txt".
        auto it = files_.find(req.path);
        if (it == files_.end()) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        // The pair holds content type, then body. The lock is still held while the body is copied,
        // as Serve() may replace the entry from another thread.
        res.set_content(it->second.second, it->second.first.c_str());
    });

    auto echo = [this](const httplib::Request& req, httplib::Response& res) {
        Echo(req, res, nullptr);
    };
    auto echoRaw = [this](const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader& reader) { Echo(req, res, &reader); };
    server_.Get("/echo", echo);
    server_.Options("/echo", echo);
    server_.Post("/echo", echo);
    server_.Put("/echo", echo);
    server_.Patch("/echo", echo);
    server_.Delete("/echo", echo);
    // Reads the body itself so that multipart parts keep their order.
    server_.Post("/raw", echoRaw);

    // cpp-httplib leaves Nagle on: every answer on a reused connection would wait ~40 ms for an
    // ACK. Accepted sockets inherit the option from the listening one.
    server_.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    });
    // Routes and socket options must be set before this, and port_ must be known before Url() is
    // used.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // Frees handlers parked in "/hold" first, so that shutdown need not sit out their timeout.
    Release();
    server_.stop();
    thread_.join();
}

void LoopbackServer::Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

std::vector<SeenRequest> LoopbackServer::Seen() {
    std::lock_guard lock(mutex_);
    return seen_;
}

void LoopbackServer::Record(const httplib::Request& req, std::string body,
                            std::vector<SeenPart> parts) {
    SeenRequest seen;
    seen.method = req.method;
    seen.path = req.path;
    // A repeated header keeps only the last value, whereas params keeps repeats: "a=1&a=2" gives
    // two entries.
    for (const auto& [name, value] : req.headers) seen.headers[Lower(name)] = value;
    seen.body = std::move(body);
    for (const auto& [name, value] : req.params) seen.params.emplace(name, value);
    for (const auto& [name, file] : req.files)
        seen.parts.push_back({file.name, file.filename, file.content_type, file.content});
    for (auto& part : parts) seen.parts.push_back(std::move(part));
    std::lock_guard lock(mutex_);
    seen_.push_back(std::move(seen));
}

void LoopbackServer::Echo(const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader* reader) {
    std::string body = req.body;
    std::vector<SeenPart> parts;
    if (reader && req.is_multipart_form_data()) {
        (*reader)(
            [&](const httplib::MultipartFormData& file) {
                parts.push_back({file.name, file.filename, file.content_type, ""});
                return true;
            },
            [&](const char* data, size_t size) {
                // A part's content can arrive in several chunks, each belonging to the part opened
                // last.
                parts.back().content.append(data, size);
                return true;
            });
    } else if (reader) {
        (*reader)([&](const char* data, size_t size) {
            body.append(data, size);
            return true;
        });
    }
    Record(req, body, std::move(parts));
    res.set_header("X-Reply", "yes");
    res.set_content(req.method + " " + req.path, "text/plain");
}

}  // namespace kq::test
