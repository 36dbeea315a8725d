// What's my bill's tutorial.
#include "games/numbers/whats_my_bill/TutorialWhatsMyBill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

// The level and the count of right answers must both be reset here: NextBill picks the row by the
// first and decides by the second whether to guide.
void TutorialWhatsMyBill::Start() {
    if (KivoScoringSystem* s = Scorer()) {
        s->tutorialGuideIndex = 0;
        s->level = 1;
    }
    currentGameLevel = 1;
    ShowFrame(false);
    StartCoroutine(TurnStart(0.3f));
    localTimer = levelCurrentTime = bill::kStartAllowance;
}

std::optional<bill::Bill> TutorialWhatsMyBill::NextBill() {
    auto b = bill::DealForTutorial(currentGameLevel, ProcessDrawInt());
    KivoScoringSystem* s = Scorer();
    // The guide runs until the first right answer, so a miss on the first bill brings it back with
    // the next deal.
    if (b && (!s || s->tutorialGuideIndex <= 0)) {
        // The deal is shown before the guide runs: the frame finds the right option's place.
        currentAnsIndex = b->rightOption;
        StartCoroutine(Guide());
    }
    return b;
}

Routine TutorialWhatsMyBill::Guide() {
    std::string line = "Add up the prices of the items and choose the right total.";
    if (GamesTranslationManager::game_Translation) {
        std::string v =
            GamesTranslationManager::game_Translation->games.gameInfo.Get("tutorialstatment1_10");
        // An empty translation keeps the English line.
        if (!v.empty()) line = v;
    }
    if (Text* t = guideText.get()) {
        if (GlobalScript::RightToLeft() && ArabicLineFixer::instance())
            ArabicLineFixer::instance()->SetArabicText(t, line, 8);
        else
            t->set_text(line);
    }
    if (KivoScoringSystem* s = Scorer())
        s->StartCoroutine(s->TutorialGuideTextOff(guideText, 4.0f));
    // The button's position is read only after this wait, so the frame goes where the button
    // stands by then.
    co_await WaitForSeconds{animLength};
    GameObject* button = option[size_t(currentAnsIndex)].get();
    if (GameObject* frame = rectangleObj.get(); frame && button) {
        // Frame and button have different parents in the scene, so the world position is copied,
        // not the local one.
        frame->transform()->set_position(button->transform()->position());
        frame->SetActive(true);
    }
    if (GameObject* plus = positiveSign.get()) plus->SetActive(true);
}

void TutorialWhatsMyBill::ShowFrame(bool shown) {
    if (GameObject* frame = rectangleObj.get()) frame->SetActive(shown);
    if (GameObject* plus = positiveSign.get()) plus->SetActive(shown);
}

void TutorialWhatsMyBill::RightAnswer() {
    KivoScoringSystem* s = Scorer();
    if (s) s->LevelControl();
    SetBarColour(green);
    // Both counters rise before TurnEnd starts, as it reads the guide index: 1 leads to the second
    // bill, 2 to the end panel.
    ++currentGameLevel;
    if (s) {
        ++s->tutorialGuideIndex;
        s->CommentDisplay(true, guideText.get());
        s->StartCoroutine(s->TutorialGuideTextOff(guideText, 2.0f));
        s->CorrectAnswerResponseImage(animLength);
        s->PlaySound(s->correctAnswerSound.empty() ? nullptr : s->correctAnswerSound.front(), 0.15f,
                     "praise");
    }
    StartCoroutine(TurnEnd());
}

// Neither counter moves, so the next bill comes from the same row with a fresh deal.
void TutorialWhatsMyBill::WrongAnswer() {
    SetBarColour(red);
    if (KivoScoringSystem* s = Scorer()) {
        s->CommentDisplay(false, guideText.get());
        s->StartCoroutine(s->TutorialGuideTextOff(guideText, 2.0f));
        s->WrongeAnswerResponseImage(animLength);
        s->PlaySound(s->wrongAnswerSound, 0.15f, "wrong");
    }
    StartCoroutine(TurnEnd());
}

void TutorialWhatsMyBill::TimedOut() {
    if (KivoScoringSystem* s = Scorer()) s->WrongAnswer();
    StartCoroutine(TurnEnd());
}

// Shared ending of right, wrong and timed-out turns; only the guide index decides what follows.
// Right, wrong, right gives 1, 1, 2, so the end panel comes after the third turn.
Routine TutorialWhatsMyBill::TurnEnd() {
    TurnEndBegin();
    KivoScoringSystem* s = Scorer();
    if (!s || s->tutorialGuideIndex <= 1) ShowFrame(false);
    co_await WaitForSeconds{0.5f};
    ShowBoard();
    co_await WaitForSeconds{animLength};
    ResetTill();
    // Fetched again because time has passed in the waits, and the earlier pointer may no longer
    // hold.
    s = Scorer();
    if (s && s->tutorialGuideIndex > 1) {
        Debug::Log("tutorial guide index " + std::to_string(s->tutorialGuideIndex));
        endShown = true;
        s->StartCoroutine(s->TutorialEndPanelShow(tutorialEndPanel, tutorialPlayPanel));
    } else {
        StartCoroutine(TurnStart(0.3f));
    }
}

}  // namespace kq
