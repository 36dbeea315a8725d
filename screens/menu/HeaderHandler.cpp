// The menu's header bar.
#include "screens/menu/HeaderHandler.h"

#include "engine/core/GameObject.h"
#include "engine/net/Url.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Case.h"
#include "screens/menu/MenuRules.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/SuccessAnswer.h"
#include "services/ui/UiKit.h"

namespace kq {

// Fills the bar from shared state in GlobalScript and lets other screens refresh it through two
// callback slots there. Start fills the slots and OnDestroy empties them. SetData writes name,
// badge and points at once, then starts an avatar download that ends in ChangeProfilePic, the same
// path a picture pushed through the slot takes. The title methods work apart from that data and
// switch between two title objects.
void HeaderHandler::Start() {
    Ref<HeaderHandler> self(this);
    GlobalScript::NameChanged = [self] {
        if (self.get()) self->ChangeName();
    };
    GlobalScript::ProfilePicChanged = [self](std::shared_ptr<Sprite> sprite) {
        if (self.get()) self->ChangeProfilePic(std::move(sprite));
    };
}

void HeaderHandler::OnDestroy() {
    // Each slot holds one callback, whoever set it, so a new header has to start after the old one
    // is destroyed or its callbacks are cleared here.
    GlobalScript::NameChanged = nullptr;
    GlobalScript::ProfilePicChanged = nullptr;
}

void HeaderHandler::SetData() {
    const auto& profile = GlobalScript::profileData;
    if (!Succeeded(profile)) return;
    if (loader.get()) loader->SetActive(true);
    ChangeName();
    kit::Show(badgeText.get(), profile.data.badge);
    std::string word;
    if (GlobalScript::app_Translation)
        word = GlobalScript::app_Translation->mainMenuPanels.homePanel.headings.totalPtsWriting;
    if (pointsText.get()) {
        if (GlobalScript::RightToLeft()) {
            // Right-to-left labels draw no rich text: the bold comes from the style.
            pointsText->fontStyle = FontStyle::Bold;
            kit::Show(pointsText.get(), menu::FormatPoints(profile.data.point) + " " + word);
        } else {
            kit::Show(pointsText.get(), menu::PointsText(profile.data.point, word));
        }
    }
    ApiHandler* api = ApiHandler::Instance();
    // In both cases no download starts, so no callback would switch off the loader turned on
    // above.
    if (!api || profile.data.user_avatar.empty()) {
        if (loader.get()) loader->SetActive(false);
        return;
    }
    Ref<HeaderHandler> self(this);
    api->DownloadImageFromUrl(
        UnescapeUrl(profile.data.user_avatar), [self](bool ok, std::shared_ptr<RgbaImage> picture) {
            if (!self.get()) return;
            // Hidden before the picture is judged, so a failed download ends the loader too.
            if (self->loader.get()) self->loader->SetActive(false);
            // A failed download keeps the previous picture.
            if (!ok || !picture || picture->empty()) return;
            auto sprite = Sprite::Create(
                Texture2D::FromPixels(picture->width, picture->height, picture->pixels.data()));
            self->ChangeProfilePic(sprite);
        });
}

void HeaderHandler::ChangeName() {
    const auto& data = GlobalScript::profileData.data;
    std::string welcome;
    if (GlobalScript::app_Translation)
        welcome = GlobalScript::app_Translation->mainMenuPanels.welcomePanel.welcomeText;
    // The greeting spans two labels, each with its own punctuation: "Hello" and "Ana" become
    // "Hello," and " Ana".
    kit::Show(WelcomeText.get(), welcome + ",");
    kit::Show(nameText.get(), " " + data.name);
}

void HeaderHandler::ChangeProfilePic(SpritePtr sprite) {
    if (!sprite) return;
    if (PlayerAvtar.get()) {
        PlayerAvtar->sprite = sprite;
        PlayerAvtar->color = Color::white();
    }
    // Stored even when the bar has no image object, so the shared avatar follows the latest
    // non-null sprite.
    GlobalScript::playerAvtar = sprite;
}

// str picks the mode and is not shown itself. domainType counts only in DomainName mode, where
// title is ignored; an unknown mode leaves both titles as they were.
void HeaderHandler::SetTitles(const std::string& str, DomainType domainType,
                              const std::string& title) {
    auto showWithBack = [&](bool withBack) {
        if (headerText.get()) headerText->gameObject()->SetActive(!withBack);
        if (titleWithBackRoot.get()) titleWithBackRoot->SetActive(withBack);
    };
    switch (menu::TitleModeOf(str)) {
        case menu::TitleMode::WithoutBack:
            showWithBack(false);
            kit::Show(headerText.get(), text::ToUpper(title));
            break;
        case menu::TitleMode::WithBack:
            showWithBack(true);
            kit::Show(titleWithBack.get(), text::ToUpper(title));
            break;
        case menu::TitleMode::DomainName:
            showWithBack(true);
            kit::Show(titleWithBack.get(), text::ToUpper(GlobalScript::GetDomainName(domainType)));
            break;
        case menu::TitleMode::Unknown:
            break;
    }
}

void HeaderHandler::DisAppearTitles() {
    if (headerText.get()) headerText->gameObject()->SetActive(false);
    if (titleWithBackRoot.get()) titleWithBackRoot->SetActive(false);
}

void HeaderHandler::SetNotificationDot(bool on) {
    if (notificationDot.get()) notificationDot->SetActive(on);
}

void HeaderHandler::GamesPageBack() {
    if (GlobalScript::BackFromHader) {
        auto back = GlobalScript::BackFromHader;  // the step may replace the slot
        // Calls the copy, which stays alive if the step assigns a new function to the slot. The
        // slot is not cleared here, so a step that leaves it alone runs again on the next press.
        back();
    }
}

}  // namespace kq
