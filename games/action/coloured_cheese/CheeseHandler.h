// One cheese of the coloured cheese track: its colour, its removal once left behind, and the
// crumbs when a mouse eats it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "games/action/coloured_cheese/CheeseTypes.h"
#include "games/action/coloured_cheese/DestroyObjectCC.h"

namespace kq {

// Removed once left behind, like the other track objects.
class CheeseHandler : public DestroyObjectCC {
  public:
    CheeseData cheeseData;

    void SetData(const CheeseData& data);
    // Eaten by a mouse of its colour, or of another (red crumbs).
    void Taken();
    void WrongCheese();

  private:
    void Crumbs(Color color);
};

}  // namespace kq
