// "0-DevScripts": the developer scene holding the test components (two uploads, the JSON loader,
// the random filler and the empty scripts). Reached only with `kivoquest --scene 0-DevScripts`;
// its addresses are the local service's.
#pragma once

#include <string>

namespace kq {

inline constexpr const char* kDevScriptsScene = "0-DevScripts";

struct DevScriptsScene {
    // The service's base address ("…/api/auth/"); the scene talks to its host.
    static inline std::string serverBase;
    static void Build();
    static void Register();
};

}  // namespace kq
