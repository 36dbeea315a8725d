// The bar above every tab: welcome line with the user's name, badge, points and avatar, the page
// title with or without a back button, and the notification dot.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/DomainType.h"

namespace kq {

class HeaderHandler : public Behaviour {
  public:
    Ref<Text> WelcomeText, nameText, badgeText, pointsText;
    Ref<Text> headerText;     // title without back button
    Ref<Text> titleWithBack;  // title beside the back button (its object holds the button)
    Ref<GameObject> titleWithBackRoot;
    Ref<GameObject> notificationDot;
    Ref<Image> PlayerAvtar;
    Ref<GameObject> loader;

    void Start() override;
    void OnDestroy() override;

    void SetData();
    void ChangeName();
    void ChangeProfilePic(SpritePtr sprite);
    void SetTitles(const std::string& str, DomainType domainType, const std::string& title);
    void DisAppearTitles();
    void SetNotificationDot(bool on);
    void GamesPageBack();
};

}  // namespace kq
