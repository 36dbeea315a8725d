// The fish game's problem generator: draws a problem onto the balloon of the slot sent out last.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "games/numbers/fish_arithmetic/FishProblems.h"
#include "games/numbers/fish_arithmetic/FishRules.h"

namespace kq {

class Text;

class RandomNumberAssignment : public Behaviour, public fish::ProblemState {
  public:
    std::array<Ref<Text>, fish::kSlots> baloonText{};
    static inline std::array<int, fish::kSlots> fishGameResult{};

    void Awake() override;
    void AthimaticCombinationDisplay();
    void NumberSelection();
};

}  // namespace kq
