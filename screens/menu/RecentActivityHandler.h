// The profile panel's recent activity: the games played today, yesterday and on the last earlier
// play day, each day with its training status (completed, not trained, incomplete).
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class RecentActivityHandler : public Behaviour {
  public:
    Ref<Text> todayStatus_Text, yesterdayStatus_Text, earlierStatus_Text;
    Ref<Text> today_Text, yesterday_Text, earlier_Text;
    Color completedColor{0.13f, 0.6f, 0.3f, 1}, notTrainedColor{0.82f, 0.22f, 0.27f, 1},
        incompleteColor{0.9f, 0.5f, 0.1f, 1};
    Color completedBgColor{0.88f, 0.97f, 0.9f, 1}, notTrainedBgColor{0.99f, 0.9f, 0.9f, 1},
        incompleteBgColor{1.0f, 0.95f, 0.86f, 1};
    SpritePtr completedSprite, notTrainedSprite, incompleteSprite;
    Ref<Transform> todayGamesContent, yesterdayGamesContent, earlierGamesContent;
    Ref<Image> todayMark_Img, yesterdayMark_Img, earlierMark_img;
    Ref<Image> todayGames, yesterdayGames, earlierGames;
    Prefab RecentActivityGameElement;
    std::optional<RecentActivity> recentActivity;  // empty until the first fill

    void Start() override;
    // Fills the three days once per scene load.
    void SetData();
    void SetData(Text* status, Image* mark, Image* background, Transform* rows,
                 const RecentActivityData& day);
    void SetAllTexts();
};

}  // namespace kq
