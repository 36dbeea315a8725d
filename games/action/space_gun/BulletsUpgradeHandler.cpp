// The space gun's upgrade pop-up.
#include "games/action/space_gun/BulletsUpgradeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "games/action/space_gun/ExtraGun.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/PowerBallsHandler.h"
#include "games/action/space_gun/SpaceGunRules.h"
#include "games/action/space_gun/SpaceGunTexts.h"
#include "games/action/space_gun/SpacegunManager.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {
// Stops the game's time while the pop-up is open and sells two upgrades against the banked points.
// Each purchase sets its flag, tells the spawner, takes the price from the manager's scoreLevel
// and refreshes both buttons, since the smaller bank affects the other one too. The flags outlast
// closing, so reopening the panel offers nothing twice until ResetUpgrads clears them.
int Bank() {
    SpacegunManager* m = SpacegunManager::Instance();
    return m ? m->scoreLevel() : PlayerPrefs::GetInt("Spacegun_scoreLevel", 0);
}
}  // namespace

void BulletsUpgradeHandler::Start() {
    SetTexts();
}

void BulletsUpgradeHandler::SetTexts() {
    // Start and OnEnable both come here; whichever runs first does the work, the other returns.
    if (textsSet_) return;
    textsSet_ = true;
    if (PlayerPrefs::GetInt("language") == 3) {
        if (Text* t = powerLable.get()) t->fontSize = 32;
        if (Text* t = speedLable.get()) t->fontSize = 32;
    }
    spacegun::SetText(message.get(), spacegun::GameText("upgrade_message_9"));
    spacegun::SetText(powerLable.get(),
                      spacegun::Upper(spacegun::GameText("maximise_fire_power_9")));
    spacegun::SetText(speedLable.get(),
                      spacegun::Upper(spacegun::GameText("maximise_fire_speed_9")));
}

void BulletsUpgradeHandler::OnEnable() {
    SetTexts();
    showings += 1;
    // Hidden until the pop-up has grown, so the panel cannot be closed halfway through its
    // opening.
    if (GameObject* c = closeBtn.get()) c->SetActive(false);
    // The time scale the pop-up found is the one it gives back.
    savedTimeScale = Time::timeScale > 0 ? Time::timeScale : 1.0f;
    Time::timeScale = 0;
    if (Transform* p = popUp.get()) {
        p->set_localScale(Vector3::zero());
        Ref<GameObject> close = closeBtn;
        // SetUpdate(true) runs the tween on real time. With the time scale at 0 it would otherwise
        // never finish, and the close button would never appear.
        Tweens::Scale(p, 1.0f, 0.2f)->SetEase(Ease::Linear)->SetUpdate(true)->OnComplete([close] {
            if (GameObject* c = close.get()) c->SetActive(true);
        });
    } else if (GameObject* c = closeBtn.get()) {
        c->SetActive(true);
    }
    SetButtons();
}

void BulletsUpgradeHandler::SetPrices() {
    MeteorSpawner* s = MeteorSpawner::Instance();
    // The power price follows the bullets-per-second count, as UpgradePower calls IncreaseBps; the
    // speed price follows the fire-power count. Without a spawner the saved counts stand in, or 1
    // if none is saved.
    priceForPower = spacegun::UpgradePrice(s ? s->bulletFrequencyUpgradesBought()
                                             : PlayerPrefs::GetInt("Spacegun_BPS", 1));
    priceForSpeed = spacegun::UpgradePrice(s ? s->bulletPowerUpgradesBought()
                                             : PlayerPrefs::GetInt("Spacegun_firePower", 1));
}

void BulletsUpgradeHandler::SetButtons() {
    SetPrices();
    const std::string a = spacegun::Upper(spacegun::GameText("maximise_9"));
    const std::string b = spacegun::Upper(spacegun::GameText("points_9"));
    MeteorSpawner* s = MeteorSpawner::Instance();
    const float bps = s ? s->bulletsPerSecond : 4;
    // At 200 bullets a second the power upgrade is at its limit: the label shows the maximum text
    // and the button goes off.
    if (bps < 200)
        spacegun::SetMultiLineText(kit::LabelOf(upgraePowerBtn.get()),
                                   a + " " + std::to_string(priceForPower) + " " + b, 2);
    else
        spacegun::SetText(kit::LabelOf(upgraePowerBtn.get()),
                          spacegun::Upper(spacegun::GameText("max_9")));
    spacegun::SetMultiLineText(kit::LabelOf(upgraeSpeedBtn.get()),
                               a + " " + std::to_string(priceForSpeed) + " " + b, 2);
    const int bank = Bank();
    // A bought upgrade's button is left as the purchase set it, off, even when the bank would
    // cover another.
    if (!powerUpgradeFlag)
        if (Button* p = upgraePowerBtn.get())
            p->set_interactable(bank >= priceForPower && bps < 200);
    if (!speedUpgradeFlag)
        if (Button* p = upgraeSpeedBtn.get()) p->set_interactable(bank >= priceForSpeed);
}

void BulletsUpgradeHandler::UpgradePower() {
    Button* btn = upgraePowerBtn.get();
    // The price check rests on interactable, which SetButtons derived from the bank.
    if (powerUpgradeFlag || (btn && !btn->interactable())) return;
    if (btn) btn->set_interactable(false);
    powerUpgradeFlag = true;
    const int price = priceForPower;
    if (MeteorSpawner* s = MeteorSpawner::Instance()) s->IncreaseBps();
    if (SpacegunManager* m = SpacegunManager::Instance())
        m->set_scoreLevel(m->scoreLevel() - price);
    // Comes last so that it reads the new count and the reduced bank: 500 points less a price of
    // 200 leave 300 to judge the speed button by.
    SetButtons();
}

void BulletsUpgradeHandler::UpgradeSpeed() {
    Button* btn = upgraeSpeedBtn.get();
    if (speedUpgradeFlag || (btn && !btn->interactable())) return;
    if (btn) btn->set_interactable(false);
    speedUpgradeFlag = true;
    const int price = priceForSpeed;
    if (MeteorSpawner* s = MeteorSpawner::Instance()) s->IncreaseSpeed();
    if (SpacegunManager* m = SpacegunManager::Instance())
        m->set_scoreLevel(m->scoreLevel() - price);
    SetButtons();
}

void BulletsUpgradeHandler::ClosePanel() {
    // Must precede the shrink, which runs on game time: at scale 0 it would stand still and the
    // panel would stay.
    Time::timeScale = savedTimeScale;
    if (Text* m = message.get()) m->gameObject()->SetActive(false);
    PowerBallsHandler* p = PowerBallsHandler::Instance();
    if (p && p->doubleBulletsF)
        if (GameObject* e = p->extraGun.get())
            if (ExtraGun* x = e->GetComponent<ExtraGun>()) x->NormalBullets(0);
    if (Gun* g = Gun::Instance()) g->NormalBullets(0);
    Ref<GameObject> panel(gameObject());
    if (Transform* pop = popUp.get()) {
        Tweens::Scale(pop, 0.0f, 0.2f)->SetEase(Ease::Linear)->OnComplete([panel] {
            if (GameObject* g = panel.get()) g->SetActive(false);
        });
    } else {
        gameObject()->SetActive(false);
    }
}

void BulletsUpgradeHandler::ResetUpgrads() {
    // The buttons themselves are refreshed at the next OnEnable, through SetButtons.
    powerUpgradeFlag = false;
    speedUpgradeFlag = false;
}

}  // namespace kq
