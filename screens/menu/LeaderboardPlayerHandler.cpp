// One ranking row or podium slot of the leaderboard.
#include "screens/menu/LeaderboardPlayerHandler.h"

#include "engine/core/GameObject.h"
#include "engine/net/Url.h"
#include "engine/render/Texture2D.h"
#include "screens/menu/LeaderboardRules.h"
#include "services/ApiHandler.h"
#include "services/ui/UiKit.h"

namespace kq {

// Fills one entry's texts and, for slots with a picture, shows a given sprite or downloads one.
// Entries are reused, so SetData and Clear both raise ticket_, and a download is accepted only if
// the number has not changed since it was requested. Both ways of getting a picture end in
// ShowAvatar.
void LeaderboardPlayerHandler::SetData(const LeaderBoardData& data, bool avatar, SpritePtr sprite) {
    kit::Show(rankText.get(), data.rank);
    kit::Show(nameText.get(), data.name);
    kit::Show(pointText.get(), menu::GroupedPoints(data.point));
    const int ticket = ++ticket_;  // an answer for an earlier entry no longer counts
    if (!avatar) {
        if (loader.get()) loader->SetActive(false);
        return;
    }
    // The winners panel passes the podium's picture here, which saves a second download.
    if (sprite) {
        if (loader.get()) loader->SetActive(false);
        ShowAvatar(sprite);
        return;
    }
    ApiHandler* api = ApiHandler::Instance();
    if (!api || data.image.empty()) {
        if (loader.get()) loader->SetActive(false);
        return;
    }
    if (loader.get()) loader->SetActive(true);
    Ref<LeaderboardPlayerHandler> self(this);
    api->DownloadImageFromUrl(
        UnescapeUrl(data.image), [self, ticket](bool ok, std::shared_ptr<RgbaImage> picture) {
            // A row that is gone, or a slot refilled since, drops it.
            LeaderboardPlayerHandler* h = self.get();
            if (!h || h->ticket_ != ticket) return;
            // The loader stops before the result is checked, so a failed download does not leave
            // it running.
            if (h->loader.get()) h->loader->SetActive(false);
            if (!ok || !picture || picture->empty()) return;
            h->ShowAvatar(Sprite::Create(
                Texture2D::FromPixels(picture->width, picture->height, picture->pixels.data())));
        });
}

// Raising the ticket keeps a pending download from putting a picture on the emptied slot.
void LeaderboardPlayerHandler::Clear() {
    ++ticket_;
    kit::Show(rankText.get(), "");
    kit::Show(nameText.get(), "");
    kit::Show(pointText.get(), "");
    if (loader.get()) loader->SetActive(false);
    shown_ = nullptr;
    if (playerImg.get()) playerImg->sprite = emptyAvatar;
}

void LeaderboardPlayerHandler::ShowAvatar(SpritePtr sprite) {
    // Remembered apart from the image, which may be showing only the placeholder.
    shown_ = sprite;
    if (playerImg.get()) {
        playerImg->sprite = sprite;
        playerImg->color = Color::white();
    }
}

}  // namespace kq
