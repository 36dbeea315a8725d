// Bearer tokens already found in the store, so that most requests need not read the store to
// learn whose token they carry.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace kq::service {

class TokenCache {
  public:
    // The user of a kept token that has not expired by `now` (in the store's form of expiry,
    // "yyyy-MM-dd HH:mm:ss" UTC).
    std::optional<std::int64_t> Find(const std::string& digest, const std::string& now) const;
    // Taken before the store is read: a token read then is kept only if nothing was forgotten
    // since, for a read that raced a sign-out could bring the signed-out token back.
    std::uint64_t Generation() const;
    void Keep(const std::string& digest, std::int64_t user_id, const std::string& expires_at,
              std::uint64_t generation);
    // Called once the store no longer holds the token(s).
    void Forget(const std::string& digest);
    void ForgetUser(std::int64_t user_id);
    void Clear();

  private:
    struct Entry {
        std::int64_t user_id;
        std::string expires_at;
    };
    mutable std::mutex lock_;
    std::unordered_map<std::string, Entry> tokens_;
    std::uint64_t generation_ = 0;
};

}  // namespace kq::service
