// The persistent holder of assets several screens share: the games with their pictures, domain
// pictures and chip template, fonts, status and streak colours, password eye and prize pictures;
// and Adjust, which lays a layout group out again one frame later.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "services/DomainType.h"
#include "services/GameData.h"

namespace kq {

class CommanResources : public Behaviour {
  public:
    // The live holder; null before the first one wakes.
    static inline Ref<CommanResources> Instance;

    // The games without their pictures: WithPictures draws those a screen shows, while shown.
    std::vector<GameData> gameDatas;
    std::vector<SpritePtr> domainSprites;  // by DomainType
    // Builds a domain chip (an Image "Icon" and a Text "Name") under a parent.
    Prefab domainElement;
    FontPtr Dosis_Bold_SDF;
    FontPtr Dosis_SemiBold_SDF;
    SpritePtr completedBarSprite, incompletedBarSprite;
    SpritePtr hidePasswordIcon, showPasswordIcon;
    Color currentScoreClr{1, 1, 1, 1}, otherScoreClr{1, 1, 1, 1};
    Color streckCalendarDayDefaultColor{1, 1, 1, 1};
    Color lowStreakColor{1, 1, 1, 1}, fairStreakColor{1, 1, 1, 1}, hotStreakColor{1, 1, 1, 1};
    SpritePtr lowStreakSprite, fairStreakSprite, hotStreakSprite;
    // The number of a chosen reminder day and of any other day.
    Color calenderDateSelecteClr{1, 1, 1, 1}, calenderDateUnSelecteClr{0, 0, 0, 1};
    std::vector<SpritePtr> prizesImages;

    // Disables the group, waits for the end of the frame and enables it again, on the persistent
    // holder (so it completes when the asking screen goes). Without a holder it does nothing.
    static void Adjust(LayoutGroup* layoutGroup);

    // The GameData of a game id (as in GameListData::game_id); null when there is none.
    const GameData* FindGame(int gameId) const;
    // The picture of a domain; null when there is none.
    SpritePtr DomainSprite(DomainType domain) const;

    void Awake() override;
    void OnDestroy() override;
};

// The holder as the first scene places it: a persistent object "CommanResources" with every
// asset filled (the games from the catalogue, pictures drawn in code). Returns the live holder: a
// second call while one lives makes a copy that removes itself, as a later scene's copy does.
CommanResources* CreateCommanResources();

}  // namespace kq
