// Base of the local kit implementations: their context and a lifetime token for queued results.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/kits/KitContext.h"

namespace kq::kits {

class LocalKit {
  public:
    LocalKit(std::shared_ptr<KitContext> context, std::string name)
        : context_(std::move(context)), name_(std::move(name)) {}

  protected:
    KitContext& Context() const { return *context_; }
    const std::string& Name() const { return name_; }
    void Record(std::string call, std::string detail = {}) const {
        context_->Log().Record(name_, std::move(call), std::move(detail));
    }
    void Warn(std::string message) const { context_->Log().Warn(name_, std::move(message)); }
    // Queues a result; it is dropped if this kit is destroyed before the next poll.
    void Post(std::function<void()> work) const { context_->Queue().Post(life_, std::move(work)); }
    template <typename Outcome>
    Outcome Choose(std::string_view op,
                   std::initializer_list<std::pair<std::string_view, Outcome>> names,
                   Outcome fallback) const {
        return context_->Choose(name_, op, names, fallback);
    }

  private:
    std::shared_ptr<KitContext> context_;
    std::string name_;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// Joins texts with commas, for log lines.
inline std::string JoinForLog(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ",") + p;
    return out;
}

}  // namespace kq::kits
