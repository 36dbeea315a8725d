// The domain chips of the home tab and the games tab: one chip per stored domain, made from the
// shared chip template and driven by the domain chip component of the domain choice.
#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "services/ui/DomainElementHandler.h"

namespace kq::menu {

// Replaces the chips under `content` (its child "Plus" stays) with one per stored domain, in
// stored order, named "Chip_<domain>", each with origin `origin` ("Home" or "Games"); returns
// whether all seven domains are chosen.
bool RebuildDomainChips(Transform* content, const std::string& origin);
// Shows or hides a chip's "selected" mark.
void MarkChip(DomainElementHandler* chip, bool on);

}  // namespace kq::menu
