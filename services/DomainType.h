// The seven skill domains; the server names a domain by its value + 1.
#pragma once

#include <optional>

namespace kq {

enum class DomainType {
    Attention = 0,
    Memory = 1,
    ProblemSolving = 2,
    Math = 3,
    Speed = 4,
    Multitasking = 5,
    Flexibility = 6
};

inline constexpr int kDomainCount = 7;

// The domain of a server domain id (1 to 7); nothing for any other id.
inline std::optional<DomainType> DomainFromServerId(int id) {
    if (id < 1 || id > kDomainCount) return std::nullopt;
    return DomainType(id - 1);
}

inline int ServerIdOf(DomainType domain) {
    return int(domain) + 1;
}

}  // namespace kq
