// One row of recent activity: the game's icon, name and points, or two placeholder lines.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class RecentActivityGameElement : public Behaviour {
  public:
    Ref<Image> gameIcon;
    Ref<Text> gameName, pointsText;
    Ref<Image> line_1, line_2;

    void SetData(const RecentActivityGameData& game, Color color);
    void SetEmpty(Color color);
};

}  // namespace kq
