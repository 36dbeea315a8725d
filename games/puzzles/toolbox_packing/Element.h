// One tool of the toolbox game: what the placed tool is and how many cells it spans.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace kq {

class Element : public Behaviour {
  public:
    int needBoxes = 1;  // 1 for a tool of one cell, 2 or 3 for a long tool
    std::string toolName;
};

}  // namespace kq
