// Choosing and un-choosing skill-domain tiles.
#include "screens/registration/DomainChoice.h"

#include <algorithm>

namespace kq {

// Holds each chosen index once, in order of choice: Toggle erases a present index and appends an
// absent one, so a re-chosen tile moves last.
bool DomainChoice::Toggle(int index) {
    auto it = std::find(chosen_.begin(), chosen_.end(), index);
    if (it != chosen_.end()) {
        chosen_.erase(it);
        return false;
    }
    chosen_.push_back(index);
    return true;
}

bool DomainChoice::IsChosen(int index) const {
    return std::find(chosen_.begin(), chosen_.end(), index) != chosen_.end();
}

}  // namespace kq
