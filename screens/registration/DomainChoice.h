// The skill-domain choice: tiles chosen in order, at least one before Proceed.
#pragma once

#include <vector>

namespace kq {

class DomainChoice {
  public:
    void Clear() { chosen_.clear(); }
    // Chooses the tile at `index` (its DomainType value), or un-chooses it when already chosen.
    // Returns whether it is chosen now.
    bool Toggle(int index);
    bool IsChosen(int index) const;
    bool CanProceed() const { return !chosen_.empty(); }
    // In the order chosen.
    const std::vector<int>& chosen() const { return chosen_; }

  private:
    std::vector<int> chosen_;
};

}  // namespace kq
