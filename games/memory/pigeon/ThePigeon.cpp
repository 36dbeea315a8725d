// The pigeon game.
#include "games/memory/pigeon/ThePigeon.h"

#include "games/memory/pigeon/PigeonFlock.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

// Plays the scored rounds as a loop of deal, answer and next deal. Awake gathers the birds and
// their places, which Start needs for the first deal. Control then goes from PigeonAssigning to
// Right or Left, on to Result and through NextQuestionDelay back to PigeonAssigning. Result judges
// the indexes the last deal selected. It also switches the blocker on, and a deal switches it off
// again.
std::string PigeonText(const std::string& key, const std::string& fallback) {
    if (!GamesTranslationManager::game_Translation) return fallback;
    std::string value = GamesTranslationManager::game_Translation->games.gameInfo.Get(key);
    if (value.empty()) return fallback;
    return value;
}

void ThePigeon::Awake() {
    totalPigeons = pigeon::kSmallFlock;
    if (Transform* r = responseImageObject.get())
        responseImage = Ref<Image>(r->gameObject()->GetComponent<Image>());
    // Places 0 to 3 come from the first parent and 4 to 7 from the second, skipping child 0 of
    // both: place 5 is child 2 of the second parent. A missing parent or child leaves its slot
    // empty. Positions are world positions.
    for (int a = 0; a < 8; ++a) {
        randomNumbers[size_t(a)] = a;
        Transform* group = (a < 4 ? greyPigeonParent1 : greyPigeonParent2).get();
        const int child = a % 4 + 1;
        if (!group || child >= group->childCount()) continue;
        Transform* p = group->GetChild(child);
        greyPigeons[size_t(a)] = Ref<Transform>(p);
        pigeonPos[size_t(a)] = p->position();
        p->gameObject()->SetActive(false);
    }
    if (Transform* w = whitePigeonParent.get()) {
        for (int i = 0; i < 2 && i < w->childCount(); ++i) {
            whitePigeons[size_t(i)] = Ref<Transform>(w->GetChild(i));
            w->GetChild(i)->gameObject()->SetActive(false);
        }
    }
    if (Text* t = leftText.get()) t->set_text(PigeonText("leftText", "Left"));
    if (Text* t = rightText.get()) t->set_text(PigeonText("rightText", "Right"));
}

void ThePigeon::Start() {
    selectedPosIndex = 0;
    animIndex = 0;
    firstDeal_ = true;
    PigeonAssigning();
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    nextAnimlength = scorer ? scorer->generaicAnimLength : 0.0f;
    // This wait starts after the half second before the deal, so the response image goes 0.3
    // seconds after the animation length: with a length of 1.0, it is hidden 0.5 + 0.8 = 1.3
    // seconds after the answer.
    nextPigeonTime = nextAnimlength - 0.2f;
}

void ThePigeon::PigeonAssigning() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // After the play's end nothing more is dealt.
    if (scorer && scorer->playEnded()) return;
    const int correct = scorer ? scorer->totalCorrectAnswers : 0;
    // The flock grows one way: nothing here sets the small size again once the large one is
    // reached.
    if (pigeon::PlacesForDeal(correct) == pigeon::kLargeFlock) {
        totalPigeons = pigeon::kLargeFlock;
        if (Transform* g = greyPigeonParent2.get()) g->gameObject()->SetActive(true);
    }
    // The old selection must be saved before DealFlock's result overwrites it. The first deal
    // passes no previous pigeon, because indexes of 0 and 0 would read as a real one on place 0.
    previousPigeonIndex = selectedPigeonIndex;
    previousPosIndex = selectedPosIndex;
    std::optional<pigeon::WhitePigeon> previous;
    if (!firstDeal_) previous = pigeon::WhitePigeon{previousPosIndex, previousPigeonIndex};
    firstDeal_ = false;
    const PigeonFlock flock{greyPigeons.data(), whitePigeons.data(), pigeonPos.data(), false};
    const pigeon::WhitePigeon w = DealFlock(flock, randomNumbers, totalPigeons, previous, draw_);
    selectedPosIndex = w.place;
    selectedPigeonIndex = w.pigeon;
    x = totalPigeons;

    // animIndex goes up by one with an answer, and the rule may change it, so its result is stored
    // back for the next count.
    const pigeon::FlipStep flip = pigeon::FlipAtDeal(animIndex);
    animIndex = flip.animIndex;
    if (flip.flip != pigeon::Flip::None) {
        const bool first = flip.flip == pigeon::Flip::First;
        if (Animation* l = leftAnim.get()) {
            l->Stop();
            l->Play(first ? leftIstFlipAnim : leftSecondFlipAnim);
        }
        if (Animation* r = rightAnim.get()) {
            r->Stop();
            r->Play(first ? rightIstFlipAnim : rightSecondFlipAnim);
        }
        ++(first ? firstFlips : secondFlips);
    }
    ++deals;
    // The buttons open last, once the new selection is in place. The early return at the play's
    // end skips this, so the blocker from the last answer stays on.
    if (GameObject* b = blocker.get()) b->SetActive(false);
}

void ThePigeon::Right() {
    decisionIndex = 0;
    ++animIndex;
    Result();
}

void ThePigeon::Left() {
    decisionIndex = 1;
    ++animIndex;
    Result();
}

void ThePigeon::Result() {
    if (GameObject* b = blocker.get()) b->SetActive(true);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (scorer) {
        scorer->PlaySound(scorer->buttonSound, 0.15f, "button");
        if (decisionIndex == pigeon::RightDecision(selectedPigeonIndex)) {
            scorer->CorrectAnswer();
            scorer->CorrectAnswerResponseImage(nextAnimlength);
        } else {
            scorer->WrongAnswer();
            scorer->WrongeAnswerResponseImage(nextAnimlength);
        }
    }
    if (Transform* r = responseImageObject.get()) {
        // The image takes the white pigeon's place before it is shown and before the next deal can
        // move the bird. It stays there while the new flock appears.
        if (Transform* white = whitePigeons[size_t(selectedPigeonIndex)].get())
            r->set_position(white->position());
        r->gameObject()->SetActive(true);
    }
    StartCoroutine(NextQuestionDelay());
}

// The next deal comes before the response image is hidden, so the two overlap for nextPigeonTime
// seconds.
Routine ThePigeon::NextQuestionDelay() {
    co_await WaitForSeconds{0.5f};
    PigeonAssigning();
    co_await WaitForSeconds{nextPigeonTime};
    if (Transform* r = responseImageObject.get()) r->gameObject()->SetActive(false);
}

}  // namespace kq
