// The space gun's tutorial.
#include "games/action/space_gun/TutorialSpacegun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/PowerBallsHandler.h"
#include "games/action/space_gun/SpaceGunTexts.h"
#include "games/action/space_gun/SpacegunManager.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {
using spacegun::GameText;
using spacegun::Upper;

// Leads the player through the tutorial as a chain of steps held in spacegunTutorialState. Start
// shows the instructions, TutorialStartWait hands over to SpacegunManager::StartTutorial for the
// first meteor, and from then on each call of CheckTutorialComleted sets up the next step. The
// first steps present the upgrade panel, the later ones one power ball each, with a message during
// which WaitForPauseUnPauseGame holds the meteors still. The manager's gameState is switched
// between Tutorial and None along the way, and ended closes the chain.
void SetState(SpacegunGameState s) {
    if (SpacegunManager* m = SpacegunManager::Instance()) m->gameState = s;
}
void NewMeteor() {
    if (MeteorSpawner* s = MeteorSpawner::Instance()) s->SpawnBallForTutorial(10);
}
void ResetBalls() {
    if (PowerBallsHandler* p = PowerBallsHandler::Instance()) p->ResetData();
}
void Ball(PowerBallType type) {
    if (PowerBallsHandler* p = PowerBallsHandler::Instance()) p->TutorialBall(type);
}
}  // namespace

void TutorialSpacegun::Start() {
    running = true;
    if (PlayerPrefs::GetInt("language") == 3) {
        if (Text* t = powerLable.get()) t->fontSize = 32;
        if (Text* t = speedLable.get()) t->fontSize = 32;
    }
    spacegunTutorialState = SpacegunTutorialState::Normal;
    // The bobbing is put on the hand's first child, not on the hand, because PlaceHand sets the
    // hand's own position and an endless tween there would fight with it.
    if (RectTransform* h = hand.get(); h && h->childCount() > 0)
        if (auto* bob = dynamic_cast<RectTransform*>(h->GetChild(0)))
            UITweens::AnchorPosY(bob, -25, 0.5f)
                ->SetEase(Ease::Linear)
                ->SetLoops(-1, LoopType::Yoyo)
                ->SetUpdate(true);
    if (Text* t = TouchToContinue.get())
        UITweens::Fade(t, 0.2f, 0.8f)
            ->SetEase(Ease::Linear)
            ->SetLoops(-1, LoopType::Yoyo)
            ->SetUpdate(true);
    const std::string price = Upper(GameText("maximise_9")) + " 200 " + Upper(GameText("points_9"));
    spacegun::SetMultiLineText(kit::LabelOf(powerBtn.get()), price, 2);
    spacegun::SetMultiLineText(kit::LabelOf(speedBtn.get()), price, 2);
    spacegun::SetText(TouchToContinue.get(), GameText("tap_to_continue_9"));
    spacegun::SetText(powerLable.get(), Upper(GameText("maximise_fire_power_9")));
    spacegun::SetText(speedLable.get(), Upper(GameText("maximise_fire_speed_9")));
    spacegun::SetText(swipeToShootLable.get(), GameText("swipe_to_shoot_9"));
    StartCoroutine(TutorialStartWait());
}

// The instruction panel stays for three real seconds, whatever the time scale. Only then does the
// manager enter the Tutorial state and bring the first meteor.
Routine TutorialSpacegun::TutorialStartWait() {
    co_await WaitForSecondsRealtime{3.0f};
    if (GameObject* p = InstructionPanel.get()) p->SetActive(false);
    if (SpacegunManager* m = SpacegunManager::Instance()) m->StartTutorial();
}

// Holds nextStepBtn back for four seconds after the upgrade panel opens. This wait counts game
// time, unlike the others here, which count real time.
Routine TutorialSpacegun::WaitForUpgaradePanel() {
    co_await WaitForSeconds{4.0f};
    if (GameObject* b = nextStepBtn.get()) b->SetActive(true);
}

// Started by Instruction, which leaves the message at scale 0. Play goes on for 1.5 seconds, then
// the message grows and meteors and special balls stand still for 3 seconds; after that they are
// released and the message shrinks, about 4.5 seconds after the start.
Routine TutorialSpacegun::WaitForPauseUnPauseGame() {
    co_await WaitForSecondsRealtime{1.5f};
    if (Text* t = instructionMessage.get())
        Tweens::Scale(t->transform(), 1.0f, 0.3f)->SetEase(Ease::Linear)->SetUpdate(true);
    SetState(SpacegunGameState::None);
    if (PowerBallsHandler* p = PowerBallsHandler::Instance()) {
        p->PauseAllMeteor();
        p->PauseAllSpecialBall();
    }
    co_await WaitForSecondsRealtime{3.0f};
    // Fetched again instead of kept from before the wait, since the handler may have gone in those
    // three seconds.
    if (PowerBallsHandler* p = PowerBallsHandler::Instance()) {
        p->UnPauseAllMeteor();
        p->UnPauseAllSpecialBall();
    }
    // The tutorial can end during the wait; without this test a finished tutorial would be put
    // back into the Tutorial state.
    if (!ended) SetState(SpacegunGameState::Tutorial);
    if (Text* t = instructionMessage.get())
        Tweens::Scale(t->transform(), 0.0f, 0.3f)->SetEase(Ease::Linear)->SetUpdate(true);
}

// The caller has already set ended, so no further step can begin during these three seconds. Then
// the state goes to None and the scorer shows the end panel.
Routine TutorialSpacegun::WaitForTutorialCompleted() {
    co_await WaitForSecondsRealtime{3.0f};
    ended = true;
    SetState(SpacegunGameState::None);
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        k->StartCoroutine(k->TutorialEndPanelShow(tutorialEndObj, tutorialPlayObj));
}

// A null target hides the hand. The position is copied once, so the hand does not follow a target
// that moves later.
void TutorialSpacegun::PlaceHand(Transform* on) {
    RectTransform* h = hand.get();
    if (!h) return;
    h->gameObject()->SetActive(on != nullptr);
    if (on) h->set_position(on->position());
}

void TutorialSpacegun::PopIn(Text* text) {
    if (!text) return;
    // Back to zero first, so that a message already at full size grows again when its text
    // changes.
    text->transform()->set_localScale(Vector3::zero());
    Tweens::Scale(text->transform(), 1.0f, 0.3f)->SetEase(Ease::Linear)->SetUpdate(true);
}

void TutorialSpacegun::Instruction(const char* key, int words) {
    if (Text* t = instructionMessage.get()) {
        t->gameObject()->SetActive(true);
        spacegun::SetMultiLineText(t, GameText(key), words);
        t->transform()->set_localScale(Vector3::zero());
    }
    StartCoroutine(WaitForPauseUnPauseGame());
}

void TutorialSpacegun::NewMeteorAndBall(int type) {
    NewMeteor();
    Ball(PowerBallType(type));
}

// The state names the step the player has just finished, and its case sets up the next: in Normal,
// the first call shows the upgrade button and moves to UpgradeBtn. Each call advances one step, so
// a caller that reports the same success twice would skip one.
void TutorialSpacegun::CheckTutorialComleted() {
    if (ended) return;
    switch (spacegunTutorialState) {
        case SpacegunTutorialState::Normal: {
            GameObject* parent = upgradeBtnParent.get();
            if (parent) parent->SetActive(true);
            Transform* button = parent && parent->transform()->childCount() > 0
                                    ? parent->transform()->GetChild(0)
                                    : nullptr;
            // The hand points at the first child, or at the parent itself when it has no children;
            // without a parent it is hidden.
            PlaceHand(button ? button : (parent ? parent->transform() : nullptr));
            spacegunTutorialState = SpacegunTutorialState::UpgradeBtn;
            break;
        }
        case SpacegunTutorialState::UpgradeBtn: {
            SetState(SpacegunGameState::None);
            if (GameObject* parent = upgradeBtnParent.get();
                parent && parent->transform()->childCount())
                if (auto* b =
                        parent->transform()->GetChild(0)->gameObject()->GetComponent<Button>())
                    b->set_interactable(false);
            spacegun::SetText(upgradeMessage.get(), GameText("upgrade_message_9"));
            PopIn(upgradeMessage.get());
            if (GameObject* p = upgradePanel.get()) p->SetActive(true);
            PlaceHand(nullptr);
            // Both buttons stay off until their own step turns them on, speed first and then
            // power, so the player cannot take them out of order.
            if (Button* b = speedBtn.get()) b->set_interactable(false);
            if (Button* b = powerBtn.get()) b->set_interactable(false);
            StartCoroutine(WaitForUpgaradePanel());
            spacegunTutorialState = SpacegunTutorialState::UpgradePanel;
            break;
        }
        case SpacegunTutorialState::UpgradePanel:
            if (GameObject* b = nextStepBtn.get()) b->SetActive(false);
            spacegun::SetMultiLineText(upgradeMessage.get(), GameText("speedUpgrade_message_9"),
                                       10);
            PopIn(upgradeMessage.get());
            PlaceHand(speedBtn ? speedBtn->transform() : nullptr);
            if (Button* b = speedBtn.get()) b->set_interactable(true);
            spacegunTutorialState = SpacegunTutorialState::UpgardeSpeed;
            break;
        case SpacegunTutorialState::UpgardeSpeed:
            spacegun::SetMultiLineText(upgradeMessage.get(), GameText("powerUpgrade_message_9"),
                                       10);
            PopIn(upgradeMessage.get());
            PlaceHand(powerBtn ? powerBtn->transform() : nullptr);
            if (Button* b = speedBtn.get()) b->set_interactable(false);
            if (Button* b = powerBtn.get()) b->set_interactable(true);
            spacegunTutorialState = SpacegunTutorialState::UpgradePower;
            break;
        case SpacegunTutorialState::UpgradePower:
            // The state has been None since the upgrade panel opened; shooting practice resumes
            // here, with 10 passed to NormalBullets where StartTutorial passed 8.
            SetState(SpacegunGameState::Tutorial);
            if (Gun* g = Gun::Instance()) g->NormalBullets(10);
            if (GameObject* p = upgradePanel.get()) p->SetActive(false);
            if (GameObject* p = upgradeBtnParent.get()) p->SetActive(false);
            PlaceHand(nullptr);
            NewMeteor();
            spacegunTutorialState = SpacegunTutorialState::UpgradeSet;
            break;
        case SpacegunTutorialState::UpgradeSet:
            // Meteor and ball come before the message, so they are already in play when
            // Instruction's routine freezes them 1.5 seconds later.
            NewMeteorAndBall(int(PowerBallType::Pause));
            Instruction("pause_message_9", 10);
            spacegunTutorialState = SpacegunTutorialState::PauseBall;
            break;
        case SpacegunTutorialState::PauseBall:
            // From this step on, the power-ball handler is reset before the next ball is made, as
            // the manager also does at a level's end.
            ResetBalls();
            NewMeteorAndBall(int(PowerBallType::EXPLOSION));
            Instruction("explosion_message_9", 10);
            spacegunTutorialState = SpacegunTutorialState::ExposionBall;
            break;
        case SpacegunTutorialState::ExposionBall:
            ResetBalls();
            NewMeteorAndBall(int(PowerBallType::SkipLevel));
            Instruction("skipLevel_message_9", 7);
            spacegunTutorialState = SpacegunTutorialState::SkipBall;
            break;
        case SpacegunTutorialState::SkipBall:
            ResetBalls();
            NewMeteorAndBall(int(PowerBallType::DOUBLEBULLETS));
            Instruction("doubleBullet_message_9", 10);
            spacegunTutorialState = SpacegunTutorialState::DoubleBulletBall;
            break;
        case SpacegunTutorialState::DoubleBulletBall:
            ResetBalls();
            NewMeteorAndBall(int(PowerBallType::Missile));
            Instruction("missile_message_9", 10);
            spacegunTutorialState = SpacegunTutorialState::MissileBall;
            break;
        case SpacegunTutorialState::MissileBall:
            ResetBalls();
            // Set at once and not only after the wait: the state stays MissileBall, so another
            // call would otherwise start a second end routine.
            ended = true;
            StartCoroutine(WaitForTutorialCompleted());
            break;
    }
}

}  // namespace kq
