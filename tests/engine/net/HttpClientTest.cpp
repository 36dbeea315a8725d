// The HTTP client against a loopback server: what arrives, what comes back, failures, parallelism.
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <thread>

#include "LoopbackServer.h"
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"

namespace kq {
namespace {

using test::LoopbackServer;
using test::PollUntil;

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
    // sin_port stays 0, so bind() lets the system pick a free port and getsockname() reads it
    // back. listen() is not called, so a connection to the port is refused.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// A bare keep-alive server that reads each request and answers "ok", except the request numbered
// `dropAt` (counted over every connection), after which it closes the connection unanswered, as a
// server does that acted on a request and then lost its connection.
class ForgetfulServer {
  public:
    // The thread starts last, when the socket already listens and port_ is set. A client may
    // connect as soon as the constructor returns, because the system queues the connection until
    // Serve() accepts it.
    explicit ForgetfulServer(int dropAt) : dropAt_(dropAt) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 8);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ForgetfulServer() {
        // The order matters: the flag ends the waits in Readable(), the join lets the thread
        // finish, and then the listening socket is closed, so the thread does not use a closed
        // descriptor.
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/act"; }
    int Requests() const { return requests_; }

  private:
    // Bounded waits throughout, so a fault cannot hang the test.
    bool Readable(int fd) {
        // 500 rounds of 10 ms make a wait of about five seconds, and a stop request is noticed
        // within one round.
        for (int i = 0; i < 500 && !stop_; ++i) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) return true;
        }
        return false;
    }
    // Serves one connection at a time: a new one is accepted after the current one has been
    // closed. The loop ends on a stop request or when no connection arrives within the wait.
    void Serve() {
        while (Readable(fd_)) {
            int conn = accept(fd_, nullptr, nullptr);
            if (conn < 0) continue;
            std::string in;
            char buffer[4096];
            while (Readable(conn)) {
                ssize_t n = read(conn, buffer, sizeof buffer);
                if (n <= 0) break;
                in.append(buffer, size_t(n));
                // A request can arrive in several pieces, so the bytes are gathered until the
                // blank line that ends the headers is there.
                size_t head = in.find("\r\n\r\n");
                if (head == std::string::npos) continue;
                size_t length = 0;
                // `at < head` keeps the same words inside a body from being taken for the header.
                // 16 is the length of "Content-Length: ", and stoul stops at the line break after
                // the number. Without the header the length stays 0.
                if (size_t at = in.find("Content-Length: "); at != std::string::npos && at < head)
                    length = std::stoul(in.substr(at + 16));
                // The body starts 4 bytes after `head`, behind the blank line. With head = 100 and
                // length = 12, the request is complete at 116 bytes.
                if (in.size() < head + 4 + length) continue;
                // Removes just this request, so bytes of a following one stay in the buffer.
                in.erase(0, head + 4 + length);
                // The request is counted before the connection is dropped, so Requests() includes
                // the unanswered one. The count runs on over later connections, and so the drop
                // happens once.
                if (++requests_ == dropAt_) break;
                const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
                // The closing NUL is left out; it would otherwise stand as a stray byte in front
                // of the next answer on this connection.
                if (write(conn, answer, sizeof answer - 1) < 0) break;
            }
            close(conn);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    int dropAt_;
    // The test's thread reads the count and sets the stop flag while the server thread is running,
    // so both are atomic.
    std::atomic<int> requests_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class HttpClientTest : public ::testing::Test {
  protected:
    // Reachability is shared by the whole process, so a test that went offline must not leave the
    // next one offline.
    void TearDown() override {
        Reachability::ForceOffline(false);
        Reachability::SetPlatformStatus(NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Sends and polls until done; the operation is returned for its response.
    std::shared_ptr<HttpOperation> Run(HttpRequest request) {
        auto op = client.Send(std::move(request));
        EXPECT_TRUE(PollUntil(client, [&] { return op->isDone(); }));
        return op;
    }

    // Declared before the client, so it is destroyed after it: the client can end its transfers
    // while the server still exists.
    LoopbackServer server;
    HttpClient client;
};

struct MethodCase {
    std::string method;
    // Tells a request on which SetBody is not called from one that is given a body; the last POST
    // below relies on the difference.
    bool setBody;
    std::string body;
    std::string contentType;  // "" = none is set and none must arrive
};

TEST_F(HttpClientTest, EachMethodArrivesWithItsHeadersAndBody) {
    const std::vector<MethodCase> cases = {
        {"GET", false, "", ""},
        {"HEAD", false, "", ""},
        {"OPTIONS", false, "", ""},
        {"DELETE", false, "", ""},
        {"POST", true, R"({"game_id":7,"name":"Zoë"})", "application/json"},
        {"PUT", true, "plain text\nwith two lines", "text/plain"},
        {"PATCH", true, R"({"x":[1,2]})", "application/json"},
        {"DELETE", true, R"({"leaving_feedback":"bye"})", "application/json"},
        {"POST", true, "raw bytes without a type", ""},
        {"POST", false, "", ""},  // a POST without a body sends an empty one
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.method + " case " + std::to_string(i));
        HttpRequest request(c.method, server.Url("/echo"));
        request.SetHeader("X-Requested-With", "XMLHttpRequest");
        // Header names are compared without regard to case, so "x-case" and "X-Case" are one
        // header and the server must see a single, new value.
        request.SetHeader("x-case", "old");
        request.SetHeader("X-Case", std::to_string(i));  // replaces the one above
        if (c.setBody) request.SetBody(c.body, c.contentType);

        auto op = Run(request);
        const HttpResponse& response = op->response();
        EXPECT_FALSE(op->keepWaiting());
        EXPECT_FALSE(response.connectionError) << response.error;
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.header("x-reply").value_or(""), "yes");
        // An answer to HEAD has no body, though its status and headers arrive as usual.
        EXPECT_EQ(response.body, c.method == "HEAD" ? "" : c.method + " /echo");

        auto seen = server.Seen();
        // The server remembers its requests in order. After case i there must be i + 1 of them,
        // which rules out a lost or repeated request and makes back() the current one.
        ASSERT_EQ(seen.size(), i + 1);
        const auto& got = seen.back();
        EXPECT_EQ(got.method, c.method);
        EXPECT_EQ(got.header("x-requested-with"), "XMLHttpRequest");
        EXPECT_EQ(got.header("x-case"), std::to_string(i));
        // libcurl can add "Expect: 100-continue" to a request with a body and wait for the
        // go-ahead; the client must not send it.
        EXPECT_FALSE(got.hasHeader("expect"));
        EXPECT_EQ(got.body, c.body);
        EXPECT_EQ(got.header("content-type"), c.contentType);
        EXPECT_EQ(got.hasHeader("content-type"), !c.contentType.empty());
        // The length counts bytes, not letters: the "ë" in the JSON body takes two. The POST
        // without a body must still send a length of 0.
        if (c.method == "POST" || c.method == "PUT" || c.method == "PATCH") {
            EXPECT_EQ(got.header("content-length"), std::to_string(c.body.size()));
        }
    }
}

TEST_F(HttpClientTest, CallerHeaderWinsOverBodyContentType) {
    // The header is set before the body on purpose: SetBody comes later with another type and must
    // not overwrite it.
    auto op = Run(HttpRequest::Post(server.Url("/echo"))
                      .SetHeader("Content-Type", "application/json")
                      .SetHeader("Authorization", "Bearer abc")
                      .SetBody("{}", "text/plain"));
    EXPECT_EQ(op->response().status, 200);
    auto got = server.Seen().back();
    EXPECT_EQ(got.header("content-type"), "application/json");
    EXPECT_EQ(got.header("authorization"), "Bearer abc");
}

TEST_F(HttpClientTest, LineBreaksInHeadersOrMethodAreRefused) {
    // A line break in a value, a name or the method could add a header or a second request line,
    // and a colon inside a name would shift where the value starts. These requests must be refused
    // whole, not cleaned up and sent.
    const std::vector<HttpRequest> cases = {
        HttpRequest::Get(server.Url("/echo")).SetHeader("Authorization", "Bearer t\r\nX-Evil: 1"),
        HttpRequest::Get(server.Url("/echo")).SetHeader("X-A\nX-Evil", "1"),
        HttpRequest::Get(server.Url("/echo")).SetHeader("X-A: b", "1"),
        HttpRequest("GET /other HTTP/1.1\r\n", server.Url("/echo")),
    };
    for (const auto& request : cases) {
        auto op = Run(request);
        EXPECT_TRUE(op->response().connectionError);
        EXPECT_TRUE(op->response().error.starts_with("invalid") ||
                    op->response().error.starts_with("line break"))
            << op->response().error;
    }
    // The refusal happens before anything goes out, so the server has seen no request.
    EXPECT_TRUE(server.Seen().empty());
}

TEST_F(HttpClientTest, UrlEncodedFormFieldsArriveInOrder) {
    UrlEncodedForm form;
    // Space, plus, ampersand, equals and percent signs have a meaning in this encoding, so they
    // show whether the values are escaped. The last field is empty and must still be sent.
    form.Add("name", "Zoë O'Neil")
        .Add("email", "a+b@example.com")
        .Add("password", "p&ss=word 100%")
        .Add("password_confirmation", "p&ss=word 100%")
        .Add("language_id", "2")
        .Add("country_code", "UAE")
        .Add("option_phone_number", "");
    auto op = Run(HttpRequest::Post(server.Url("/echo")).SetForm(form));
    EXPECT_EQ(op->response().status, 200);

    auto got = server.Seen().back();
    EXPECT_EQ(got.header("content-type"), "application/x-www-form-urlencoded");
    // Equal counts rule out extra fields, as the loop below looks just for the expected ones.
    ASSERT_EQ(got.params.size(), form.fields().size());
    size_t last = 0;
    for (const auto& [name, value] : form.fields()) {
        SCOPED_TRACE(name);
        auto it = got.params.find(name);
        ASSERT_NE(it, got.params.end());
        EXPECT_EQ(it->second, value);
        // The parsed fields are looked up by name and cannot show the order, so the raw body is
        // searched from the previous field's position onwards. The "=" keeps "password" from
        // matching "password_confirmation".
        size_t at = got.body.find(name + "=", last);
        ASSERT_NE(at, std::string::npos) << "out of order";
        last = at;
    }
}

TEST_F(HttpClientTest, MultipartTextAndFilePartsArriveInOrder) {
    // A picture's bytes with a NUL and a boundary-like line inside (the closing NUL not counted).
    const char kBytes[] = "\xFF\xD8\0\r\n--boundary\r\n\xFF\xD9";
    // The length is given because a string made from the bare pointer would end at the NUL, after
    // two bytes.
    std::string bytes(kBytes, sizeof kBytes - 1);
    MultipartForm form;
    form.AddField("name", "Zoë")
        .AddField("email", "z@example.com")
        .AddField("option_phone_number", "")
        .AddFile("avatar", "avatar.dat", "application/octet-stream", bytes);
    auto op = Run(HttpRequest::Post(server.Url("/raw"))
                      .SetHeader("Authorization", "Bearer t")
                      .SetMultipart(form));
    EXPECT_EQ(op->response().status, 200);

    auto got = server.Seen().back();
    EXPECT_TRUE(got.header("content-type").starts_with("multipart/form-data; boundary="))
        << got.header("content-type");
    // Three fields and one file. The loop below uses the same index on both lists, so it needs the
    // count to hold and checks the order as well.
    ASSERT_EQ(got.parts.size(), 4u);
    const auto& parts = form.parts();
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(parts[i].name);
        EXPECT_EQ(got.parts[i].name, parts[i].name);
        EXPECT_EQ(got.parts[i].content, parts[i].data);
        EXPECT_EQ(got.parts[i].fileName, parts[i].fileName);
        EXPECT_EQ(got.parts[i].contentType, parts[i].contentType);
    }
}

TEST_F(HttpClientTest, ConnectionRefusedIsAFailureWithText) {
    int calls = 0;
    HttpResponse seen;
    auto op =
        client.Send(HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"),
                    [&](const HttpResponse& r) {
                        ++calls;
                        seen = r;
                    });
    ASSERT_TRUE(PollUntil(client, [&] { return calls > 0; }));
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(seen.connectionError);
    EXPECT_FALSE(seen.error.empty());
    // Status 0 means that no HTTP answer arrived; the reason is in the error text.
    EXPECT_EQ(seen.status, 0);
    EXPECT_FALSE(seen.isHttpSuccess());
    // A further poll must not run the callback of a finished request again.
    client.Poll();
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ServerErrorKeepsStatusHeadersAndBody) {
    auto op = Run(HttpRequest::Get(server.Url("/error500")));
    const auto& r = op->response();
    // A 500 is still an answer: the connection worked, so the failure shows in the status and
    // isHttpSuccess(), not in connectionError. The body stays readable for the server's message.
    EXPECT_FALSE(r.connectionError);
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.body, R"({"status":"error","message":"Server Error"})");
    EXPECT_EQ(r.header("Content-Type").value_or(""), "application/json");
    EXPECT_FALSE(r.isHttpSuccess());
}

TEST_F(HttpClientTest, TwentyRequestsStartedTogetherAreInFlightTogether) {
    server.ExpectTogether(20);
    std::vector<std::shared_ptr<HttpOperation>> ops;
    for (int i = 0; i < 20; ++i)
        ops.push_back(client.Send(HttpRequest::Get(server.Url("/gather"))));
    // Sending alone puts the requests in flight; no poll has run yet.
    EXPECT_EQ(client.InFlight(), 20u);

    auto allDone = [&] {
        for (auto& op : ops)
            if (op->keepWaiting()) return false;
        return true;
    };
    ASSERT_TRUE(PollUntil(client, allDone));
    for (auto& op : ops) {
        EXPECT_EQ(op->response().status, 200);
        EXPECT_EQ(op->response().body, "together");
    }
    // Shows that the client has no lower limit that would make some of the twenty wait for others
    // to finish.
    EXPECT_EQ(server.MostTogether(), 20);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, AHeldRouteCompletesOnlyAfterItsReleaseInTheOrderItFinished) {
    server.Serve("/files/api/auth/late", "text/plain", "late");
    server.Serve("/files/api/auth/on-time", "text/plain", "on time");
    client.Hold("api/auth/late");
    std::vector<std::string> order;
    auto send = [&](const std::string& path, const std::string& tag) {
        return client.Send(HttpRequest::Get(server.Url(path)),
                           [&order, tag](const HttpResponse&) { order.push_back(tag); });
    };
    auto first = send("/files/api/auth/late", "first");
    auto other = send("/files/api/auth/on-time", "other");
    // Waiting for the first answer to be held before sending the second request fixes the order in
    // which they finish. That `other` completes shows that the hold affects its own route alone.
    ASSERT_TRUE(PollUntil(client, [&] { return other->isDone() && client.Held() == 1; }));
    auto second = send("/files/api/auth/late", "second");
    ASSERT_TRUE(PollUntil(client, [&] { return client.Held() == 2; }));
    // Twenty further polls give a held answer the chance to slip out before the checks.
    for (int i = 0; i < 20; ++i) client.Poll();
    EXPECT_FALSE(first->isDone());
    EXPECT_FALSE(second->isDone());
    EXPECT_EQ(client.InFlight(), 2u) << "held answers are still in flight";
    client.Release("api/auth/late");
    EXPECT_FALSE(first->isDone()) << "a release completes at the next poll";
    client.Poll();
    ASSERT_TRUE(first->isDone() && second->isDone());
    EXPECT_EQ(first->response().body, "late");
    // `other` was sent second but completes first because its route was not held. The held answers
    // follow in the order they arrived.
    EXPECT_EQ(order, (std::vector<std::string>{"other", "first", "second"}));
    EXPECT_EQ(client.InFlight(), 0u);
    // Released, the route answers at once again.
    EXPECT_EQ(Run(HttpRequest::Get(server.Url("/files/api/auth/late")))->response().status, 200);
}

// The route is compared with the last segments of the path; the query and outer slashes do not
// count. "game-info" is just part of a segment, "auth" is not at the end, a host name is not part
// of the path, and an empty route matches nothing.
TEST(HttpClientRoutes, ARouteNamesWholeSegmentsAtThePathsEnd) {
    const struct {
        const char* url;
        const char* route;
        bool matches;
    } cases[] = {
        {"http://h:1/api/auth/user-game-info", "user-game-info", true},
        {"http://h:1/api/auth/user-game-info?id=3", "api/auth/user-game-info", true},
        {"http://h:1/api/auth/user-game-info/", "/user-game-info/", true},
        {"http://h:1/api/auth/user-game-info", "game-info", false},
        {"http://h:1/api/auth/user-game-info", "auth", false},
        {"http://h:1/", "user-game-info", false},
        {"http://h:1/api/auth/x", "", false},
        {"http://user-game-info/", "user-game-info", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HttpClient::RouteMatches(c.url, c.route), c.matches) << c.url << " " << c.route;
}

TEST_F(HttpClientTest, CallbacksRunInsidePollOnTheCallingThread) {
    // The callback writes these variables without a lock, which is right only because it runs
    // inside Poll() on this thread.
    bool called = false;
    std::thread::id callbackThread;
    std::shared_ptr<HttpOperation> second;
    auto first = client.Send(HttpRequest::Get(server.Url("/echo")), [&](const HttpResponse& r) {
        called = true;
        callbackThread = std::this_thread::get_id();
        EXPECT_EQ(r.status, 200);
        // Sending from inside a callback is allowed.
        second = client.Send(HttpRequest::Get(server.Url("/echo?second=1")));
    });
    // The answer is there but nothing completes without Poll.
    for (int i = 0; i < 200 && server.Seen().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The loop above waits up to 200 x 5 ms, one second, for the request to reach the server; this
    // adds time for the answer to come back.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(called);
    EXPECT_TRUE(first->keepWaiting());

    ASSERT_TRUE(PollUntil(client, [&] { return called; }));
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    ASSERT_TRUE(second);
    ASSERT_TRUE(PollUntil(client, [&] { return second->isDone(); }));
    EXPECT_EQ(second->response().status, 200);
}

TEST_F(HttpClientTest, TimeOutsEndRequestsAsConnectionFailures) {
    // The defaults are checked first, before this test changes them.
    EXPECT_EQ(HttpClient::Timeouts().connectSeconds, 10);
    EXPECT_EQ(HttpClient::Timeouts().totalSeconds, 30);

    // A request's own time-out.
    auto op = Run(HttpRequest::Get(server.Url("/slow")).SetTimeout(0.2));
    EXPECT_TRUE(op->response().connectionError);
    EXPECT_NE(op->response().error.find("timed out"), std::string::npos) << op->response().error;
    // The request reached the server before its time ran out, so a time-out does not mean that
    // nothing happened there.
    EXPECT_TRUE(op->response().requestSent);

    // The same address without a short time-out gets its answer, so it was the 0.2 seconds that
    // ended the request above.
    auto patient = Run(HttpRequest::Get(server.Url("/slow")));
    EXPECT_FALSE(patient->response().connectionError) << patient->response().error;
    EXPECT_EQ(patient->response().body, "late");

    // The client's total time-out: a server that takes the connection and never answers.
    const HttpTimeouts saved = HttpClient::Timeouts();
    // The connect limit stays at 10 seconds and the total drops to 0.2, so the failure below comes
    // from the total limit.
    HttpClient::SetTimeouts({10, 0.2});
    int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(silent, 8), 0);  // the kernel completes the connection; nothing reads it
    socklen_t len = sizeof addr;
    getsockname(silent, reinterpret_cast<sockaddr*>(&addr), &len);
    auto hung =
        Run(HttpRequest::Post("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/never")
                .SetBody("{}"));
    close(silent);
    // The limits belong to the class and not to one client, so they are put back before the next
    // request is sent.
    HttpClient::SetTimeouts(saved);
    EXPECT_TRUE(hung->response().connectionError);
    EXPECT_EQ(hung->response().status, 0);
    EXPECT_NE(hung->response().error.find("timed out"), std::string::npos)
        << hung->response().error;
    // It reached a connection: the server may have taken it.
    EXPECT_TRUE(hung->response().requestSent);

    // A request that never reached a connection surely did not arrive.
    auto refused = Run(
        HttpRequest::Post("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/").SetBody(""));
    EXPECT_TRUE(refused->response().connectionError);
    // With requestSent false, a caller can send the request again without making the server act
    // twice.
    EXPECT_FALSE(refused->response().requestSent);
    Reachability::ForceOffline(true);
    auto offline = Run(HttpRequest::Get(server.Url("/echo")));
    EXPECT_EQ(offline->response().error, "offline");
    EXPECT_FALSE(offline->response().requestSent);
}

TEST_F(HttpClientTest, FollowsRedirectsButOnlyOverHttp) {
    auto op = Run(HttpRequest::Get(server.Url("/moved")));
    EXPECT_EQ(op->response().status, 200);
    EXPECT_EQ(op->response().header("X-Reply").value_or(""), "yes");
    auto seen = server.Seen();
    ASSERT_FALSE(seen.empty());
    // The last request the server saw is the redirect's target, so the client followed it by
    // itself.
    EXPECT_EQ(seen.back().path, "/echo");

    // Addresses can come from the server: a local file must never be read.
    auto file = Run(HttpRequest::Get("file:///etc/hostname"));
    // The file address fails like a broken connection and leaves the body empty.
    EXPECT_TRUE(file->response().connectionError);
    EXPECT_TRUE(file->response().body.empty());
}

TEST_F(HttpClientTest, ForcedOfflineFailsOnlyRequestsSentMeanwhile) {
    EXPECT_EQ(Reachability::Status(), NetworkReachability::ReachableViaLocalAreaNetwork);
    auto before = client.Send(HttpRequest::Get(server.Url("/hold")));
    // The request must be at the server before the network is switched off; it then counts as sent
    // earlier and must be left alone.
    ASSERT_TRUE(PollUntil(client, [&] { return !server.Seen().empty(); }));

    Reachability::ForceOffline(true);
    EXPECT_FALSE(Reachability::IsReachable());
    EXPECT_EQ(Reachability::Status(), NetworkReachability::NotReachable);
    bool called = false;
    auto during = client.Send(HttpRequest::Post(server.Url("/echo")).SetBody("x"),
                              [&](const HttpResponse& r) {
                                  called = true;
                                  EXPECT_TRUE(r.connectionError);
                              });
    // One poll is enough: the request is refused without the network, but its callback still runs
    // inside Poll() like any other.
    client.Poll();
    EXPECT_TRUE(called);
    EXPECT_TRUE(during->response().connectionError);
    EXPECT_EQ(during->response().error, "offline");
    EXPECT_TRUE(before->keepWaiting());

    // Lets the held answer go while the client is still offline; the request sent earlier must
    // complete normally.
    server.Release();
    ASSERT_TRUE(PollUntil(client, [&] { return before->isDone(); }));
    EXPECT_FALSE(before->response().connectionError) << before->response().error;
    EXPECT_EQ(before->response().body, "held");

    Reachability::ForceOffline(false);
    auto after = Run(HttpRequest::Post(server.Url("/echo")).SetBody("y"));
    EXPECT_EQ(after->response().status, 200);
    auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 2u);  // the request sent while offline never reached the server
    EXPECT_EQ(seen.back().body, "y");
}

TEST_F(HttpClientTest, PlatformNotReachableAlsoRefuses) {
    Reachability::SetPlatformStatus(NetworkReachability::NotReachable);
    // Nothing is forced here: the platform's own status is enough to refuse requests, with the
    // same "offline" error.
    EXPECT_FALSE(Reachability::IsForcedOffline());
    auto op = Run(HttpRequest::Get(server.Url("/echo")));
    EXPECT_EQ(op->response().error, "offline");
    // Mobile data counts as reachable, just as the local network does.
    Reachability::SetPlatformStatus(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Reachability::IsReachable());
    EXPECT_EQ(Run(HttpRequest::Get(server.Url("/echo")))->response().status, 200);
}

TEST_F(HttpClientTest, LogLinesNeverCarrySecrets) {
    std::vector<std::string> lines;
    int id = Debug::AddListener([&](LogLevel, const std::string& line) { lines.push_back(line); });
    UrlEncodedForm form;
    form.Add("email", "z@example.com").Add("password", "hunter2");
    // The secrets sit in three places, the query, a header and a form field, and their texts
    // differ so that a failure shows which one got out.
    HttpRequest request = HttpRequest::Post(server.Url("/echo?access_token=tok123&lang=1"))
                              .SetHeader("Authorization", "Bearer s3cr3t")
                              .SetForm(form);
    std::string described = request.DescribeForLog();
    Run(request);
    // A failing request takes another path to the log, where the error line could carry the
    // address with its token.
    Run(HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/?token=tok123"));
    // The listener holds a reference to `lines`, so it has to be removed before the vector goes
    // away.
    Debug::RemoveListener(id);

    lines.push_back(described);
    // Without this flag the test would pass if nothing was logged at all.
    bool sawRequest = false;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("tok123"), std::string::npos) << line;
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        if (line.find("POST") != std::string::npos && line.find("/echo") != std::string::npos &&
            line.find("200") != std::string::npos)
            sawRequest = true;
    }
    EXPECT_TRUE(sawRequest);
    // The secret is masked and the header's name stays, so the log still shows that it was sent.
    // Harmless fields such as the email stay readable.
    EXPECT_NE(described.find("Authorization: ***"), std::string::npos) << described;
    EXPECT_NE(described.find("email=z@example.com"), std::string::npos) << described;
}

// libcurl would send the request again on a fresh connection when the reused one closes before
// answering: the server would act twice (two results stored, two log-outs).
TEST_F(HttpClientTest, ARequestWhoseKeptAliveConnectionDiesIsNotSentAgain) {
    struct Case {
        const char* name;
        // A plain function pointer, which works because the lambdas below capture nothing. Each
        // call builds a new request for the given address.
        HttpRequest (*make)(std::string url);
    } cases[] = {
        {"POST with a JSON body",
         [](std::string url) { return HttpRequest::Post(url).SetBody("{\"score\":40}"); }},
        {"POST of a form",
         [](std::string url) {
             UrlEncodedForm form;
             form.Add("score", "40");
             return HttpRequest::Post(url).SetForm(form);
         }},
        {"POST of parts",
         [](std::string url) {
             MultipartForm parts;
             parts.AddField("avatar_index", "2");
             return HttpRequest::Post(url).SetMultipart(std::move(parts));
         }},
        {"GET", [](std::string url) { return HttpRequest::Get(url); }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own server and client, so the count starts at 0 and no open
        // connection is left over. Request 1 opens the connection, request 2 is the one dropped.
        ForgetfulServer forgetful(2);
        HttpClient own;
        auto send = [&] {
            auto op = own.Send(c.make(forgetful.Url()));
            EXPECT_TRUE(PollUntil(own, [&] { return op->isDone(); }));
            return op;
        };
        auto first = send();
        EXPECT_EQ(first->response().status, 200);
        EXPECT_EQ(forgetful.Requests(), 1);
        auto second = send();  // on the kept-alive connection, which the server then closes
        // The client cannot know whether the server acted on the request, so it reports a failure
        // and leaves the decision to the caller.
        EXPECT_TRUE(second->response().connectionError);
        EXPECT_FALSE(second->response().error.empty());
        // A silent repeat on a new connection would make this 3, since the server counts over all
        // its connections.
        EXPECT_EQ(forgetful.Requests(), 2) << "sent again without an answer";
        auto third = send();  // the next request goes on a fresh connection
        EXPECT_EQ(third->response().status, 200);
        EXPECT_EQ(forgetful.Requests(), 3);
    }
}

TEST_F(HttpClientTest, ShutdownEndsTransfersWithoutCallbacks) {
    // A separate client on the heap, so that it can be destroyed in the middle of a transfer.
    auto own = std::make_unique<HttpClient>();
    bool called = false;
    auto op = own->Send(HttpRequest::Get(server.Url("/hold")),
                        [&](const HttpResponse&) { called = true; });
    // Makes sure a transfer is really running at the server when the client goes.
    ASSERT_TRUE(PollUntil(*own, [&] { return !server.Seen().empty(); }));
    own.reset();
    // The operation is shared and outlives its client. It must end as a failure, or code waiting
    // on it would wait forever. The callback stays silent, as whatever it refers to may be gone by
    // then.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->response().connectionError);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace kq
