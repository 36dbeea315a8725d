// The older shell's scene "0-Legacy": the persistent root APIsManager with every older panel, and
// beside it the text loader and binder, the list fetcher and the splash. Reached with
// `kivoquest --scene 0-Legacy`; nothing in the current shell loads it.
#pragma once

#include <string>

namespace kq {

inline constexpr const char* kLegacyScene = "0-Legacy";

// The service's host part of a base address: "http://h:p/api/auth/" gives "http://h:p/".
std::string ServiceRoot(const std::string& base);

struct LegacyScene {
    // The service's base address ("…/api/auth/"), for the older client and its neighbours.
    static inline std::string serverBase;
    // The share screen's and the Facebook share's addresses (loopback placeholders).
    static inline std::string appURL = "http://127.0.0.1/kivoquest";
    static void Build();
    // Registers "0-Legacy" with the scene manager.
    static void Register();
    // Every static of the older shell back to its start value (tests; a new process).
    static void ResetStatics();
};

}  // namespace kq
