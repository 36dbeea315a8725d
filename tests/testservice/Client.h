// A small HTTP client for the service tests: JSON requests with or without a token.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/LocalService.h"

namespace kq::testing {

using Json = nlohmann::ordered_json;

struct Answer {
    int status = 0;  // 0 when the connection failed
    std::string body;
    Json json;  // discarded when the body is not JSON
};

class ServiceClient {
  public:
    explicit ServiceClient(const LocalService& service) : client_("127.0.0.1", service.port()) {
        client_.set_read_timeout(30, 0);
    }

    std::string token;              // sent as "Bearer " + token when set
    httplib::Headers extraHeaders;  // sent with every API request

    // Keeps one connection for every request, as the app's client does, instead of opening and
    // closing thousands of sockets under load.
    void KeepAlive() {
        client_.set_keep_alive(true);
        // The body goes in a write of its own: it must not wait for an acknowledgement.
        client_.set_tcp_nodelay(true);
    }

    Answer Post(const std::string& path, const std::string& body = "",
                const std::string& type = "application/json") {
        return Done(client_.Post(("/api/auth/" + path).c_str(), Headers(), body, type.c_str()));
    }
    Answer PostJson(const std::string& path, const Json& body) { return Post(path, body.dump()); }
    Answer Get(const std::string& path) {
        return Done(client_.Get(("/api/auth/" + path).c_str(), Headers()));
    }
    Answer PostForm(const std::string& path, const httplib::Params& form) {
        return Done(client_.Post(("/api/auth/" + path).c_str(), Headers(), form));
    }
    Answer PostMultipart(const std::string& path, const httplib::MultipartFormDataItems& items) {
        return Done(client_.Post(("/api/auth/" + path).c_str(), Headers(), items));
    }
    // Paths outside the API prefix: pictures and the test routes.
    Answer Raw(const std::string& method, const std::string& path, const std::string& body = "") {
        if (method == "GET") return Done(client_.Get(path.c_str()));
        if (method == "DELETE") return Done(client_.Delete(path.c_str()));
        return Done(client_.Post(path.c_str(), body, "application/json"));
    }

    // Signs up with a URL-encoded form and keeps the token.
    Answer SignUp(const std::string& name, const std::string& email, const std::string& password) {
        Answer a = PostForm("signup", {{"name", name},
                                       {"email", email},
                                       {"password", password},
                                       {"password_confirmation", password},
                                       {"language_id", "1"},
                                       {"country_code", "UAE"},
                                       {"option_phone_number", ""}});
        if (a.status == 200) token = a.json["data"]["access_token"].get<std::string>();
        return a;
    }

    // Posts a play of `gameId` scoring `score` as if it were made on `date` ("yyyy-MM-dd"): the
    // service's day is moved there for the post and put back afterwards. The answer of the post.
    Answer PostResultOn(const std::string& date, int gameId, int score) {
        Raw("POST", "/test/today", Json{{"date", date}}.dump());
        Answer a = PostJson("user-game-status", Json{{"game_id", gameId}, {"score", score}});
        Raw("POST", "/test/today", Json{{"date", ""}}.dump());
        return a;
    }
    // Puts a fault on a route (see /test/faults): e.g. {"route": "users-points", "delay_ms": 800}.
    Answer SetFault(const Json& fault) { return Raw("POST", "/test/faults", fault.dump()); }

  private:
    httplib::Headers Headers() const {
        httplib::Headers h = {{"X-Requested-With", "XMLHttpRequest"}};
        if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
        h.insert(extraHeaders.begin(), extraHeaders.end());
        return h;
    }
    static Answer Done(const httplib::Result& r) {
        Answer a;
        if (!r) return a;
        a.status = r->status;
        a.body = r->body;
        a.json = Json::parse(a.body, nullptr, false);
        return a;
    }
    httplib::Client client_;
};

// A suite's cases share one service, started before the first case and stopped after the last:
//   class AccountTest : public SharedServiceTest<AccountTest> {};
template <class Suite, class Base = ::testing::Test>
class SharedServiceTest : public Base {
  protected:
    static void SetUpTestSuite() { service_ = new LocalService(); }
    static void TearDownTestSuite() {
        delete service_;
        service_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(service_->ok()) << service_->error(); }
    static inline LocalService* service_ = nullptr;
};

}  // namespace kq::testing
