// The recording loopback server on cpp-httplib.
#include "RecordingServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace kq::test {

// Answers HTTP on a loopback port from a background thread and keeps a record of the GET and POST
// requests it handles. A request is parsed, then matched to its reply and recorded under the
// mutex; after that it waits while its path is held, sleeps for its delay and is answered. A test
// can therefore see a request counted before its answer is out. Replies, files, records and held
// paths are shared by the test's thread and the server's threads, and the one mutex guards them.
struct RecordingServer::Impl {
    httplib::Server server;
};

// Names are stored in lower case, so the lookup has to use lower case too: "Content-Type" finds
// nothing, "content-type" does.
std::optional<std::string> RecordedRequest::Header(const std::string& lowerName) const {
    auto found = headers.find(lowerName);
    if (found == headers.end()) return std::nullopt;
    return found->second;
}

RecordingServer::RecordingServer() : impl_(std::make_unique<Impl>()) {
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest r;
        r.method = req.method;
        // The target is the raw request line value. The library's own path is already unescaped,
        // which would hide whether the client sent %2F or a slash.
        const std::string target = req.target;
        const size_t q = target.find('?');
        std::string path = target.substr(0, q);
        r.query = q == std::string::npos ? "" : target.substr(q + 1);
        for (const auto& [name, value] : req.headers) {
            std::string lower = name;
            // tolower is undefined for negative values, hence the unsigned char.
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            r.headers[lower] = value;
        }
        r.body = req.body;
        if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) ==
            0) {
            size_t at = 0;
            // For "a=1&b=2" the first pass takes "a" and moves to index 4, the second finds no
            // further '&', takes "b" and stops. A field without '=' is recorded whole.
            while (at <= req.body.size() && !req.body.empty()) {
                size_t amp = req.body.find('&', at);
                std::string field = req.body.substr(at, amp - at);
                r.formNames.push_back(field.substr(0, field.find('=')));
                if (amp == std::string::npos) break;
                at = amp + 1;
            }
        }
        for (const auto& [name, file] : req.files) r.files.push_back({name, file.filename});
        Reply reply{200, R"({"status":"success"})", 0};
        bool isFile = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const std::string prefix = "/api/auth/";
            if (path.rfind(prefix, 0) == 0) {
                r.path = path.substr(prefix.size());
                auto found = replies_.find(r.path);
                // The reply is copied on arrival, so calling Answer while the request is held
                // changes later requests, not this one.
                if (found != replies_.end()) reply = found->second;
            } else {
                r.path = path;
                auto found = files_.find(path);
                isFile = true;
                if (found == files_.end()) {
                    reply = {404, "not found", 0};
                } else {
                    res.set_content(found->second.first, found->second.second.c_str());
                    res.status = 200;
                }
            }
            requests_.push_back(r);
        }
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The wait gives up the mutex, so tests can go on reading and releasing. After ten
            // seconds the answer goes out anyway, which keeps a forgotten Release from blocking
            // shutdown for good.
            released_.wait_for(lock, std::chrono::seconds(10),
                               [&] { return !held_.count(r.path); });
        }
        if (reply.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        if (isFile && res.status == 200 && !res.body.empty()) return;
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    };
    impl_->server.set_keep_alive_max_count(1);  // no idle connections to wait for at stop
    impl_->server.Get(".*", handle);
    impl_->server.Post(".*", handle);
    // The system picks a free port, and binding before the thread starts means port_ is known when
    // the constructor returns.
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { impl_->server.listen_after_bind(); });
    while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

RecordingServer::~RecordingServer() {
    impl_->server.stop();
    // The thread uses this object's members, so it must have ended before they are destroyed.
    if (thread_.joinable()) thread_.join();
}

std::string RecordingServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/api/auth/";
}

std::string RecordingServer::url(const std::string& absolutePath) const {
    return "http://127.0.0.1:" + std::to_string(port_) + absolutePath;
}

void RecordingServer::Answer(const std::string& path, int status, std::string body, int delayMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = {status, std::move(body), delayMs};
}

void RecordingServer::Hold(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    held_.insert(path);
}

void RecordingServer::Release(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.erase(path);
    }
    // Requests held on different paths share one condition variable, so all are woken and each
    // checks its own path again.
    released_.notify_all();
}

void RecordingServer::File(const std::string& absolutePath, std::string bytes,
                           std::string contentType) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_[absolutePath] = {std::move(bytes), std::move(contentType)};
}

std::vector<RecordedRequest> RecordingServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A copy made under the lock, since server threads may still be adding records.
    return requests_;
}

size_t RecordingServer::Count(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return size_t(std::count_if(requests_.begin(), requests_.end(),
                                [&](const RecordedRequest& r) { return r.path == path; }));
}

std::optional<RecordedRequest> RecordingServer::Last(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
        if (it->path == path) return *it;
    return std::nullopt;
}

}  // namespace kq::test
