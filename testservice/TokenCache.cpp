// Bearer tokens already found in the store.
#include "testservice/TokenCache.h"

namespace kq::service {

namespace {

// A bound on memory: past it the cache starts again, and tokens are read from the store anew.
constexpr size_t kMaxTokens = 100000;

}  // namespace

std::optional<std::int64_t> TokenCache::Find(const std::string& digest,
                                             const std::string& now) const {
    std::lock_guard hold(lock_);
    auto found = tokens_.find(digest);
    if (found == tokens_.end() || found->second.expires_at <= now) return std::nullopt;
    return found->second.user_id;
}

std::uint64_t TokenCache::Generation() const {
    std::lock_guard hold(lock_);
    return generation_;
}

void TokenCache::Keep(const std::string& digest, std::int64_t user_id,
                      const std::string& expires_at, std::uint64_t generation) {
    std::lock_guard hold(lock_);
    if (generation != generation_) return;
    if (tokens_.size() >= kMaxTokens) tokens_.clear();
    tokens_[digest] = {user_id, expires_at};
}

void TokenCache::Forget(const std::string& digest) {
    std::lock_guard hold(lock_);
    ++generation_;
    tokens_.erase(digest);
}

void TokenCache::ForgetUser(std::int64_t user_id) {
    std::lock_guard hold(lock_);
    ++generation_;
    std::erase_if(tokens_, [&](const auto& entry) { return entry.second.user_id == user_id; });
}

void TokenCache::Clear() {
    std::lock_guard hold(lock_);
    ++generation_;
    tokens_.clear();
}

}  // namespace kq::service
