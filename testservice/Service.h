// The local REST service: options, the HTTP server, and what every request handler is given.
#pragma once

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/Record.h"
#include "testservice/Content.h"
#include "testservice/Database.h"
#include "testservice/Faults.h"
#include "testservice/TokenCache.h"

namespace kq::service {

using Json = nlohmann::ordered_json;

struct ServiceOptions {
    std::string bind = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::string data_dir;
    std::string content_dir;   // empty: the content folder of the source tree
    bool test_routes = false;  // the /test/ routes, answered on loopback only
    std::vector<std::string> faults;
    bool log = true;                  // one line per request on stderr
    int keep_alive_seconds = 5;       // how long an idle kept-alive connection stays open
    std::vector<int> training_games;  // games daily plans draw from (empty: every game)
    std::string geo_country = "AE";   // the country the geolocation stand-in reports
};

// A refusal: the status, the message and the per-field errors of the JSON answer.
struct HttpError {
    int status = 400;
    std::string message;
    Json errors = Json::object();
};

class Service;

// One request as a handler sees it.
struct Call {
    const httplib::Request& req;
    Service& service;
    std::int64_t user_id = 0;  // set on routes that need a token
    int language = 1;          // the language_id of the query, 1 when absent or unknown
    // The JSON body, parsed once, on routes that take one; none when the request had no body.
    std::unique_ptr<kq::json::Document> body = nullptr;

    // The store, inside this request's one transaction (begun on first use, or the savepoint of
    // batched work).
    Database& Db();
    // Absolute address of a path served by this service, as the client reached it.
    std::string Url(const std::string& path) const;
    // The match of a path parameter of the route pattern.
    std::string Param(size_t i) const;
    // Runs `step` once this request's changes are committed (never when they are rolled back).
    void AfterCommit(std::function<void()> step) { after_commit.push_back(std::move(step)); }

    std::unique_ptr<Transaction> tx = nullptr;
    std::vector<std::function<void()>> after_commit = {};
    bool batched = false;    // runs as batched work, in a savepoint of a shared transaction
    bool preparing = false;  // in a route's checks, which may not use the store
};

// What a handler answers: a status and a JSON body.
struct Reply {
    int status = 200;
    Json body;
};

using Handler = std::function<Reply(Call&)>;
// The store work of a request whose checks are done: runs in a batch and gives the answer.
using StoreWork = std::function<Reply()>;
// Checks a request and reads its body off the store, and gives the store work it needs.
using Preparer = std::function<StoreWork(Call&)>;

enum class Body { None, Json, Form };

struct Route {
    const char* method;
    std::string path;  // after "/api/auth/" (or absolute when it starts with '/'); a regex
    bool token;        // needs a valid bearer token
    Body body;
    Handler handler;
    // Short store work (no password hashing, no files, no large answers): the handler runs as
    // batched work, in one commit with the requests beside it.
    bool batched = false;
    // In place of the handler on a batched route: only the work it gives holds the batch.
    Preparer prepare = nullptr;
};

class Service {
  public:
    explicit Service(ServiceOptions options);
    ~Service();

    // Loads the content, opens the store, binds the port and starts answering on a thread of its
    // own. False with the reason when any step fails.
    bool Start(std::string* error);
    // Binds and loads like Start but answers on the calling thread until Stop().
    bool Run(std::string* error);
    void Stop();

    int Port() const { return port_; }
    std::string BaseUrl() const;

    const Content& content() const { return *content_; }
    Database& db() { return db_; }
    const ServiceOptions& options() const { return options_; }
    FaultTable& faults() { return faults_; }
    TokenCache& tokens() { return tokens_; }

    // Today's date "yyyy-MM-dd" (local time), or the date set by a test.
    std::string Today() const;
    // Now as "yyyy-MM-dd HH:mm:ss" on today's date.
    std::string Now() const;
    void SetToday(const std::string& date);

    // Where uploaded avatars are kept.
    std::string AvatarDir() const;

  private:
    bool Prepare(std::string* error);
    void Register(const Route& route);
    // A request with the other method on a route's path answers 405, not 404.
    void RegisterWrongMethods(const std::vector<Route>& routes);
    void RegisterMedia();
    void RegisterTestRoutes();
    void Log(const httplib::Request& req, int status, double ms);
    // The answer kept for the user's Idempotency-Key on this route, if any.
    std::optional<Reply> KeptAnswer(Call& call, const std::string& route, const std::string& key);
    void KeepAnswer(Call& call, const std::string& route, const std::string& key,
                    const Reply& reply);
    // Forgets the kept answers older than the client's resending can reach (inside a transaction).
    void PruneKeptAnswers(Database& db);

    ServiceOptions options_;
    std::unique_ptr<Content> content_;
    std::string mediaDir_;  // the seed content's drawn pictures (media/*.svg)
    Database db_;
    FaultTable faults_;
    TokenCache tokens_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex clock_lock_;
    std::string today_;
    std::mutex log_lock_;
    std::atomic<int> kept_since_prune_{0};
};

// The route tables of each group of endpoints.
std::vector<Route> AccountRoutes();
std::vector<Route> PlayRoutes();
std::vector<Route> MenuRoutes();
std::vector<Route> TextRoutes();
// The paths only the older client uses.
std::vector<Route> LegacyRoutes();

// The standard JSON answers.
Reply Success(Json data = nullptr, const std::string& message = "");
Json ErrorBody(const std::string& message, const Json& errors = Json::object());

}  // namespace kq::service
