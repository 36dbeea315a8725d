// One ranking row or podium slot of the leaderboard: rank, name, points and (for the podium) the
// avatar, downloaded when no picture is given.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/records/MenuRecords.h"

namespace kq {

class LeaderboardPlayerHandler : public Behaviour {
  public:
    Ref<Text> rankText, nameText, pointText;
    Ref<GameObject> loader;  // may be absent
    Ref<Image> playerImg;
    // The picture first shown in playerImg, put back when a slot is cleared.
    SpritePtr emptyAvatar;

    // Shows an entry; with `avatar` set, shows `sprite` or downloads the entry's picture.
    void SetData(const LeaderBoardData& data, bool avatar, SpritePtr sprite);
    // An empty slot: no rank, name, points or picture, and no download to wait for.
    void Clear();
    // The picture the slot shows now (null while it shows none of its own).
    SpritePtr shownAvatar() const { return shown_; }

  private:
    void ShowAvatar(SpritePtr sprite);
    int ticket_ = 0;  // the download whose answer may still change the picture
    SpritePtr shown_;
};

}  // namespace kq
