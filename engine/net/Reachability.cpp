// Whether the device can reach the network: what the platform reports, unless forced offline.
#include "engine/net/Reachability.h"

#include <atomic>

namespace kq {
namespace {

// Atomics: a platform monitor may report from its own thread.
std::atomic<NetworkReachability> platformStatus{NetworkReachability::ReachableViaLocalAreaNetwork};
std::atomic<bool> forcedOffline{false};

}  // namespace

NetworkReachability Reachability::Status() {
    return forcedOffline ? NetworkReachability::NotReachable : platformStatus.load();
}

void Reachability::SetPlatformStatus(NetworkReachability status) {
    platformStatus = status;
}
NetworkReachability Reachability::PlatformStatus() {
    return platformStatus;
}
void Reachability::ForceOffline(bool offline) {
    forcedOffline = offline;
}
bool Reachability::IsForcedOffline() {
    return forcedOffline;
}

}  // namespace kq
