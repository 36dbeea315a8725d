// Whether the device can reach the network: what the platform reports, unless forced offline.
#pragma once

namespace kq {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Reachability {
  public:
    // NotReachable while forced offline, else the platform's last report.
    static NetworkReachability Status();
    static bool IsReachable() { return Status() != NetworkReachability::NotReachable; }

    // The platform's own report; ReachableViaLocalAreaNetwork until it says otherwise.
    static void SetPlatformStatus(NetworkReachability status);
    static NetworkReachability PlatformStatus();

    // Tests and the script driver switch the network off; requests sent meanwhile fail at once.
    static void ForceOffline(bool offline);
    static bool IsForcedOffline();
};

}  // namespace kq
