// The service's listening socket: a burst of clients is queued by the system, not turned away.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "tests/support/LocalService.h"

namespace kq::testing {
namespace {

// Hundreds of connections opened at once, far more than the service takes in the time they
// arrive: each is established at once. A connection the system turned away would only be tried
// again a second later.
TEST(ConnectionsTest, ABurstOfConnectionsIsEstablishedAtOnce) {
    LocalService service({"--quiet"});
    ASSERT_TRUE(service.ok()) << service.error();
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(std::uint16_t(service.port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    constexpr int kConnections = 400;
    std::vector<pollfd> pending;
    for (int i = 0; i < kConnections; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(fd, 0);
        int rc = connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
        ASSERT_TRUE(rc == 0 || errno == EINPROGRESS) << "connect: " << errno;
        pending.push_back({fd, POLLOUT, 0});
    }
    // Well under the second a dropped connection waits for its retry.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    std::vector<int> established;
    while (!pending.empty() && std::chrono::steady_clock::now() < until) {
        if (poll(pending.data(), pending.size(), 50) <= 0) continue;
        for (size_t i = pending.size(); i-- > 0;) {
            if (!pending[i].revents) continue;
            int error = 0;
            socklen_t length = sizeof error;
            getsockopt(pending[i].fd, SOL_SOCKET, SO_ERROR, &error, &length);
            EXPECT_EQ(error, 0);
            established.push_back(pending[i].fd);
            pending.erase(pending.begin() + long(i));
        }
    }
    EXPECT_EQ(established.size(), size_t(kConnections))
        << pending.size() << " connections still waiting";
    for (int fd : established) close(fd);
    for (const pollfd& p : pending) close(p.fd);
}

}  // namespace
}  // namespace kq::testing
