// A meteor that splits into smaller meteors instead of dying.
#pragma once

#include "games/action/space_gun/Meteor.h"

namespace kq {

class MeteorFissionable : public Meteor {
  protected:
    void Die() override;

  private:
    void SplitMeteor();
};

}  // namespace kq
