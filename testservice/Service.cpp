// The HTTP frame of the local service: routing, faults, tokens, one transaction per request, log.
#include "testservice/Service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <regex>

#include "testservice/Pictures.h"
#include "testservice/Secrets.h"
#include "testservice/Seed.h"
#include "testservice/WorkerPool.h"

namespace kq::service {

namespace {

constexpr size_t kMaxBody = 10 * 1024 * 1024;
// Connections the system holds for the service before it takes them (the system's own cap, 4096
// by default, still applies).
constexpr int kListenQueue = 1024;
const std::string kPrefix = "/api/auth/";
// Kept answers to Idempotency-Keys last this long: a result the app could not deliver is sent
// again at its next start, which can be weeks later.
constexpr const char* kKeptAnswerAge = "-30 days";
// The old ones are forgotten at start-up and after this many new ones.
constexpr int kPruneEvery = 100;

// A route's path below the API prefix, or an absolute one (starting with '/') as it stands.
std::string PatternOf(const Route& route) {
    return route.path.front() == '/' ? route.path : kPrefix + route.path;
}

bool IsLoopback(const std::string& address) {
    return address == "127.0.0.1" || address == "::1" || address.rfind("127.", 0) == 0 ||
           address == "::ffff:127.0.0.1";
}

// The first path segment after the prefix names the route for faults and the log.
std::string RouteName(const std::string& path) {
    if (path.rfind(kPrefix, 0) != 0) return path;
    std::string rest = path.substr(kPrefix.size());
    auto slash = rest.find('/');
    return slash == std::string::npos ? rest : rest.substr(0, slash);
}

void SendJson(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

std::string ReasonFor(int status) {
    switch (status) {
        case 400:
            return "The request could not be read.";
        case 401:
            return "Unauthenticated.";
        case 404:
            return "There is no such address.";
        case 405:
            return "This method is not allowed here.";
        case 413:
            return "The request body is too large (the limit is 10 MB).";
        default:
            return status >= 500 ? "The service failed to answer." : "The request was refused.";
    }
}

// The reason of an answer the HTTP library chose itself (no route, a body past its limit).
std::string ReasonFor(const httplib::Request& req, int status) {
    // URL-encoded forms have the library's own, smaller limit.
    if (status == 413 &&
        req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
        return "The form is too large (the limit is " +
               std::to_string(CPPHTTPLIB_FORM_URL_ENCODED_PAYLOAD_MAX_LENGTH / 1024) + " KB).";
    return ReasonFor(status);
}

// The language of the request: 1 (English) unless the query names another language it has.
int LanguageOf(const httplib::Request& req, const Content& content) {
    if (!req.has_param("language_id")) return 1;
    std::string text = req.get_param_value("language_id");
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        throw HttpError{400, "language_id must be a whole number."};
    int id = std::atoi(text.c_str());
    return content.HasLanguage(id) ? id : 1;
}

// The clock as text in the strftime `format`, in local time or UTC.
std::string ClockText(const char* format, bool utc) {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (utc)
        gmtime_r(&now, &parts);
    else
        localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

std::int64_t UserOfToken(Database& db, TokenCache& cache, const httplib::Request& req) {
    std::string header = req.get_header_value("Authorization");
    const std::string bearer = "Bearer ";
    if (header.size() <= bearer.size() || strncasecmp(header.c_str(), bearer.c_str(), 7) != 0)
        throw HttpError{401, "Unauthenticated."};
    const std::string digest = TokenDigest(header.substr(bearer.size()));
    // Expiry is kept as SQLite's datetime() writes it: UTC.
    const std::string now = ClockText("%Y-%m-%d %H:%M:%S", true);
    if (auto user = cache.Find(digest, now)) return *user;
    const std::uint64_t generation = cache.Generation();
    // Outside the request's transaction: a token check alone takes no lock.
    auto row = db.ReadOne(
        "SELECT user_id, expires_at FROM tokens WHERE token_hash = ?1 AND expires_at > ?2",
        {digest, now});
    if (!row) throw HttpError{401, "Unauthenticated."};
    cache.Keep(digest, row->Int(0), row->Text(1), generation);
    return row->Int(0);
}

// The port of one end of a socket; -1 when it has none.
int PortOf(const sockaddr_storage& end) {
    if (end.ss_family == AF_INET)
        return int(ntohs(reinterpret_cast<const sockaddr_in&>(end).sin_port));
    if (end.ss_family == AF_INET6)
        return int(ntohs(reinterpret_cast<const sockaddr_in6&>(end).sin6_port));
    return -1;
}

// Calls `visit(fd, local_port, remote_port)` for every open socket of the process, with -1 for
// an end it does not have. The HTTP library keeps its sockets to itself, so they are found among
// the open files.
template <class Visit>
void ForEachSocket(Visit visit) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_storage here{}, there{};
        socklen_t here_len = sizeof here, there_len = sizeof there;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&here), &here_len) != 0) continue;
        int remote = getpeername(fd, reinterpret_cast<sockaddr*>(&there), &there_len) == 0
                         ? PortOf(there)
                         : -1;
        visit(fd, PortOf(here), remote);
    }
}

// Closes the connection a request came on, at once, before or after its answer.
void CloseConnection(int local_port, int remote_port) {
    ForEachSocket([&](int fd, int local, int remote) {
        if (local == local_port && remote == remote_port) shutdown(fd, SHUT_RDWR);
    });
}

// The HTTP library listens with room for only five connections not yet taken: a burst of
// clients beyond that (the menu fetching its pictures, a load test) has its connections dropped,
// and each waits a second for its retry. The listening socket is given a queue of usual size.
void WidenListenQueue(int port) {
    ForEachSocket([&](int fd, int local, int remote) {
        int listening = 0;
        socklen_t length = sizeof listening;
        if (local == port && remote == -1 &&
            getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) == 0 && listening)
            listen(fd, kListenQueue);
    });
}

// The value of another kind that the "types" fault puts in a field's place.
Json OtherKind(const Json& value) {
    if (value.is_string()) return 503;
    if (value.is_number()) return "503";
    if (value.is_boolean()) return "true";
    if (value.is_object()) return Json::array();
    if (value.is_array()) return Json::object();
    return false;
}

// The route's answer bent as the fault says.
void SendBent(Bent bent, const httplib::Request& req, httplib::Response& res, Reply reply) {
    if (bent == Bent::Empty) {
        res.status = 200;
        res.set_content("", "application/json");
        return;
    }
    if (reply.body.is_object()) {
        for (auto& [key, value] : reply.body.items()) {
            if (key == "status") continue;
            if (bent == Bent::Nulls) value = nullptr;
            if (bent == Bent::Types) value = OtherKind(value);
        }
    }
    if (bent == Bent::Huge) reply.body["message"] = std::string(5 * 1024 * 1024, 'x');
    SendJson(res, reply.status, reply.body);
    if (bent == Bent::Lost) CloseConnection(req.local_port, req.remote_port);
    if (bent == Bent::Hangup) {
        auto body = std::make_shared<std::string>(std::move(res.body));
        res.set_content_provider(body->size(), "application/json",
                                 [body, local = req.local_port, remote = req.remote_port](
                                     size_t offset, size_t length, httplib::DataSink& sink) {
                                     sink.write(body->data() + offset, length);
                                     if (offset + length == body->size())
                                         CloseConnection(local, remote);
                                     return true;
                                 });
    }
}

// When the request on this thread arrived.
std::chrono::steady_clock::time_point& RequestStart() {
    thread_local std::chrono::steady_clock::time_point start;
    return start;
}

}  // namespace

Reply Success(Json data, const std::string& message) {
    Json body = Json::object();
    body["status"] = "success";
    body["message"] = message;
    if (!data.is_null()) body["data"] = std::move(data);
    return {200, std::move(body)};
}

Json ErrorBody(const std::string& message, const Json& errors) {
    Json body = Json::object();
    body["status"] = "error";
    body["message"] = message;
    body["errors"] = errors;
    return body;
}

Database& Call::Db() {
    if (preparing) throw std::logic_error("a request's checks use the store");
    if (!batched && !tx) tx = std::make_unique<Transaction>(service.db());
    return service.db();
}

std::string Call::Url(const std::string& path) const {
    std::string host = req.get_header_value("Host");
    if (host.empty()) host = "127.0.0.1:" + std::to_string(service.Port());
    return "http://" + host + path;
}

std::string Call::Param(size_t i) const {
    return i < req.matches.size() ? req.matches[i].str() : "";
}

Service::Service(ServiceOptions options) : options_(std::move(options)) {}

Service::~Service() {
    Stop();
}

std::string Service::BaseUrl() const {
    return "http://" + (options_.bind == "0.0.0.0" ? std::string("127.0.0.1") : options_.bind) +
           ":" + std::to_string(port_) + kPrefix;
}

std::string Service::Today() const {
    std::lock_guard hold(clock_lock_);
    if (!today_.empty()) return today_;
    return ClockText("%Y-%m-%d", false);
}

std::string Service::Now() const {
    return Today() + " " + ClockText("%H:%M:%S", false);
}

void Service::SetToday(const std::string& date) {
    std::lock_guard hold(clock_lock_);
    today_ = date;
}

std::string Service::AvatarDir() const {
    return options_.data_dir + "/avatars";
}

bool Service::Prepare(std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!InitSecrets()) return fail("libsodium could not start");
    // Answers go to clients that may be gone (or whose connection a fault closed): a write there
    // fails, it must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    if (options_.data_dir.empty()) return fail("--data DIR is required");
    std::error_code ec;
    std::filesystem::create_directories(AvatarDir(), ec);
    if (ec) return fail("cannot create " + AvatarDir() + ": " + ec.message());
    std::string content_dir =
        options_.content_dir.empty() ? KQ_SERVICE_CONTENT_DIR : options_.content_dir;
    content_ = std::make_unique<Content>();
    if (!content_->Load(content_dir, error)) return false;
    mediaDir_ = content_dir + "/media";
    for (const auto& rule : options_.faults)
        if (!faults_.AddRule(rule, error)) return false;
    try {
        tokens_.Clear();
        db_.Open(options_.data_dir + "/service.sqlite");
        SeedDemoPlayers(db_, *content_);
        Transaction tx(db_);
        PruneKeptAnswers(db_);
        tx.Commit();
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    server_.new_task_queue = [] { return new WorkerPool(32); };
    server_.set_payload_max_length(kMaxBody);
    server_.set_keep_alive_max_count(100000);  // clients keep their connection; no reconnect churn
    server_.set_keep_alive_timeout(options_.keep_alive_seconds);
    // An answer's head and body go out in two writes: on a kept connection the body would wait
    // for the client's delayed acknowledgement of the head.
    server_.set_tcp_nodelay(true);
    server_.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request& req, httplib::Response& res) {
            if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            SendJson(res, res.status, ErrorBody(ReasonFor(req, res.status)));
            return httplib::Server::HandlerResponse::Handled;
        }));
    // Every request is logged once it is answered, whichever handler (or none) answered it, and
    // before its answer goes out: a client holding an answer finds its request in the log.
    server_.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        RequestStart() = std::chrono::steady_clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.set_post_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        Log(req, res.status,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                      RequestStart())
                .count());
    });
    server_.set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
            SendJson(res, 500, ErrorBody(ReasonFor(500)));
        });
    std::vector<Route> routes;
    for (auto* table : {AccountRoutes, PlayRoutes, MenuRoutes, TextRoutes, LegacyRoutes})
        for (Route& route : table()) routes.push_back(std::move(route));
    for (const Route& route : routes) Register(route);
    RegisterWrongMethods(routes);
    RegisterMedia();
    if (options_.test_routes) RegisterTestRoutes();

    port_ = options_.port == 0
                ? server_.bind_to_any_port(options_.bind)
                : (server_.bind_to_port(options_.bind, options_.port) ? options_.port : -1);
    if (port_ <= 0)
        return fail("cannot listen on " + options_.bind + ":" + std::to_string(options_.port));
    WidenListenQueue(port_);
    return true;
}

bool Service::Start(std::string* error) {
    if (!Prepare(error)) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the thread listens would be missed and the join would wait for ever.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

bool Service::Run(std::string* error) {
    if (!Prepare(error)) return false;
    server_.listen_after_bind();
    return true;
}

void Service::Stop() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void Service::Log(const httplib::Request& req, int status, double ms) {
    if (!options_.log) return;
    // Method, path and status only: queries, headers and bodies can carry secrets.
    std::lock_guard hold(log_lock_);
    std::fprintf(stderr, "%s %s %d %.1f ms\n", req.method.c_str(), req.path.c_str(), status, ms);
}

std::optional<Reply> Service::KeptAnswer(Call& call, const std::string& route,
                                         const std::string& key) {
    auto seen = call.Db().QueryOne(
        "SELECT status, body FROM idempotency WHERE user_id = ?1 AND route = ?2 AND key = ?3",
        {call.user_id, route, key});
    if (!seen) return std::nullopt;
    return Reply{int(seen->Int(0)), Json::parse(seen->Text(1), nullptr, false)};
}

void Service::KeepAnswer(Call& call, const std::string& route, const std::string& key,
                         const Reply& reply) {
    call.Db().Run(
        "INSERT INTO idempotency (user_id, route, key, status, body, created_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {call.user_id, route, key, std::int64_t(reply.status), reply.body.dump(), Now()});
    if (++kept_since_prune_ % kPruneEvery == 0) PruneKeptAnswers(call.Db());
}

void Service::PruneKeptAnswers(Database& db) {
    db.Run("DELETE FROM idempotency WHERE created_at < datetime(?1, ?2)",
           {Now(), std::string(kKeptAnswerAge)});
}

void Service::Register(const Route& route) {
    auto handler = [this, route](const httplib::Request& req, httplib::Response& res) {
        std::optional<Fault> fault = faults_.Take(RouteName(req.path));
        if (fault) {
            if (fault->delay_ms > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(fault->delay_ms));
            if (fault->drop) {
                res.status = 200;
                res.set_content_provider(64, "application/json",
                                         [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
            }
            if (fault->malformed) {
                res.status = 200;
                res.set_content("{\"status\":\"success\",\"data\":{\"unfinished",
                                "application/json");
                return;
            }
            if (fault->status) {
                res.status = fault->status;
                res.set_content(
                    fault->body.empty() ? ErrorBody(ReasonFor(fault->status)).dump() : fault->body,
                    "application/json");
                return;
            }
        }
        Call call{req, *this};
        try {
            call.language = LanguageOf(req, *content_);
            if (route.body == Body::Json && !req.body.empty()) {
                call.body = std::make_unique<kq::json::Document>(req.body);
                if (!call.body->Parsed()) throw HttpError{400, "The body is not valid JSON."};
                if (!call.body->IsObject()) throw HttpError{400, "The body must be a JSON object."};
            }
            if (route.token) call.user_id = UserOfToken(db_, tokens_, req);
            // A request sent again with the key of one already answered gets that answer and
            // changes nothing; keys are the user's own, per route.
            const std::string key = req.get_header_value("Idempotency-Key");
            if (key.size() > 200) throw HttpError{422, "The Idempotency-Key is too long."};
            const std::string routeName = RouteName(req.path);
            std::optional<Reply> replay;
            Reply reply;
            StoreWork work;
            if (route.prepare) {
                call.preparing = true;
                work = route.prepare(call);
                call.preparing = false;
            }
            auto answer = [&] {
                if (!key.empty()) replay = KeptAnswer(call, routeName, key);
                if (replay) return;
                reply = work ? work() : route.handler(call);
                if (!key.empty()) KeepAnswer(call, routeName, key, reply);
            };
            if (route.batched) {
                call.batched = true;
                db_.Batched(answer);
            } else {
                answer();
                if (call.tx) call.tx->Commit();
            }
            for (const auto& step : call.after_commit) step();
            if (replay) return SendJson(res, replay->status, replay->body);
            if (fault && fault->bent != Bent::None)
                SendBent(fault->bent, req, res, std::move(reply));
            else
                SendJson(res, reply.status, reply.body);
        } catch (const HttpError& e) {
            call.tx.reset();
            SendJson(res, e.status, ErrorBody(e.message, e.errors));
        } catch (const std::exception& e) {
            call.tx.reset();
            if (options_.log) {
                std::lock_guard hold(log_lock_);
                std::fprintf(stderr, "error in %s: %s\n", RouteName(req.path).c_str(), e.what());
            }
            SendJson(res, 500, ErrorBody(ReasonFor(500)));
        }
    };
    std::string pattern = PatternOf(route);
    if (std::string(route.method) == "GET")
        server_.Get(pattern, handler);
    else
        server_.Post(pattern, handler);
}

void Service::RegisterWrongMethods(const std::vector<Route>& routes) {
    // After every route, so that a path served by both methods reaches its real handlers first.
    auto refuse = [](const char* allowed) {
        return [allowed](const httplib::Request&, httplib::Response& res) {
            res.set_header("Allow", allowed);
            SendJson(res, 405, ErrorBody(ReasonFor(405)));
        };
    };
    for (const Route& route : routes) {
        std::string pattern = PatternOf(route);
        if (std::string(route.method) == "GET")
            server_.Post(pattern, refuse("GET"));
        else
            server_.Get(pattern, refuse("POST"));
    }
}

void Service::RegisterMedia() {
    server_.Get(R"(/media/((?:game|domain|prize|avatar)-[0-9]{1,4}|flag-[A-Z]{2,3})\.png)",
                [this](const httplib::Request& req, httplib::Response& res) {
                    // A test may slow a picture down by its name ("media/avatar-2"), so that
                    // its answer arrives after the screen has moved on.
                    if (auto fault = faults_.Take("media/" + req.matches[1].str()))
                        if (fault->delay_ms > 0)
                            std::this_thread::sleep_for(std::chrono::milliseconds(fault->delay_ms));
                    auto png = DrawPicture(req.matches[1].str(), mediaDir_);
                    if (!png) {
                        res.status = 404;
                        return;
                    }
                    res.set_content(*png, "image/png");
                });
    // Names are made by the service itself, so the pattern admits nothing that leaves the folder.
    server_.Get(R"(/media/avatars/([0-9]+-[0-9a-f]{16}\.(?:png|jpg)))",
                [this](const httplib::Request& req, httplib::Response& res) {
                    std::string path = AvatarDir() + "/" + req.matches[1].str();
                    std::FILE* f = std::fopen(path.c_str(), "rb");
                    if (!f) {
                        res.status = 404;
                        return;
                    }
                    std::string data;
                    char buffer[65536];
                    size_t n;
                    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
                        data.append(buffer, n);
                    std::fclose(f);
                    bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
                    res.set_content(data, png ? "image/png" : "image/jpeg");
                });
}

void Service::RegisterTestRoutes() {
    auto guard = [](const httplib::Request& req, httplib::Response& res) {
        if (IsLoopback(req.remote_addr)) return true;
        SendJson(res, 403, ErrorBody("Test routes answer on loopback only."));
        return false;
    };
    server_.Post("/test/faults", [this, guard](const httplib::Request& req,
                                               httplib::Response& res) {
        if (!guard(req, res)) return;
        Json j = Json::parse(req.body, nullptr, false);
        if (!j.is_object() || !j.contains("route") || !j["route"].is_string())
            return SendJson(res, 400, ErrorBody("Expected {\"route\": ...}."));
        Fault fault;
        fault.delay_ms = j.value("delay_ms", 0);
        fault.status = j.value("status", 0);
        fault.body = j.value("body", std::string());
        fault.malformed = j.value("malformed", false);
        fault.drop = j.value("drop", false);
        if (j.contains("bent")) {
            auto bent = j["bent"].is_string() ? FaultTable::BentNamed(j["bent"].get<std::string>())
                                              : std::nullopt;
            if (!bent) return SendJson(res, 400, ErrorBody("Unknown \"bent\"."));
            fault.bent = *bent;
        }
        fault.times = j.value("times", -1);
        faults_.Set(j["route"].get<std::string>(), fault);
        SendJson(res, 200, Success().body);
    });
    server_.Delete("/test/faults",
                   [this, guard](const httplib::Request& req, httplib::Response& res) {
                       if (!guard(req, res)) return;
                       faults_.Clear();
                       SendJson(res, 200, Success().body);
                   });
    server_.Post("/test/today", [this, guard](const httplib::Request& req, httplib::Response& res) {
        if (!guard(req, res)) return;
        Json j = Json::parse(req.body, nullptr, false);
        std::string date = j.is_object() ? j.value("date", std::string()) : "";
        static const std::regex kDate(R"(\d{4}-\d{2}-\d{2})");
        if (!date.empty() && !std::regex_match(date, kDate))
            return SendJson(res, 400, ErrorBody("Expected {\"date\": \"yyyy-MM-dd\"}."));
        SetToday(date);
        SendJson(res, 200, Success(Json(Today())).body);
    });
    // The developer scene's uploads: what arrived, part by part (never the bytes themselves).
    server_.Post("/test/upload", [guard](const httplib::Request& req, httplib::Response& res) {
        if (!guard(req, res)) return;
        if (req.files.empty())
            return SendJson(res, 400, ErrorBody("Expected a multipart form with a file."));
        Json parts = Json::array();
        for (const auto& [field, file] : req.files)
            parts.push_back({{"field", file.name},
                             {"filename", file.filename},
                             {"content_type", file.content_type},
                             {"bytes", file.content.size()}});
        SendJson(res, 200, Success(Json{{"parts", parts}}).body);
    });
    server_.Get("/test/stats", [this, guard](const httplib::Request& req, httplib::Response& res) {
        if (!guard(req, res)) return;
        Transaction tx(db_);
        Json data = Json::object();
        auto row = db_.QueryOne(
            "SELECT (SELECT count(*) FROM users), (SELECT count(*) FROM tokens), "
            "(SELECT count(*) FROM results), (SELECT count(*) FROM devices), "
            "(SELECT count(*) FROM feedback), (SELECT count(*) FROM deletion_feedback)");
        const char* names[] = {"users",   "tokens",   "results",
                               "devices", "feedback", "deletion_feedback"};
        for (size_t i = 0; i < 6; ++i) data[names[i]] = row->Int(i);
        tx.Commit();
        SendJson(res, 200, Success(data).body);
    });
}

}  // namespace kq::service
