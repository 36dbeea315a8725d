// The squirrel tutorial.
#include "games/memory/squirrel/TutorialSquirrelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/squirrel/PeanutMovements.h"
#include "games/memory/squirrel/SquirrelMainAnimController.h"
#include "games/memory/squirrel/SquirrelRules.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/records/GameTexts.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

// Registers this controller as the shared instance before LookUpBoard collects the board, so code
// that asks for instance() finds the one that awoke last.
void TutorialSquirrelController::Awake() {
    _instance = Ref<TutorialSquirrelController>(this);
    LookUpBoard();
}

void TutorialSquirrelController::OnDestroy() {
    // The instance is cleared only while it is still this object. If another controller has
    // already awoken and taken the place, destroying this one leaves the newer registration alone.
    if (_instance.get() == this) _instance = {};
}

void TutorialSquirrelController::Start() {
    currentLevel = 0;
    // These two flags are static and keep their values from one scene to the next, so they are set
    // here before the first showing starts.
    SquirrelMainAnimController::mainMenuAnimBool = false;
    GamePlayUIController::tutorialBool = true;
    StartCoroutine(SquirrelAppear());
}

// Puts the translated line for the key into the tutorial label. The fallback stays when there is
// no translation object, the key is not found or its text is empty; without a label nothing
// happens.
void TutorialSquirrelController::Say(const char* key, const char* fallback) {
    Text* label = tutorialText.get();
    if (!label) return;
    std::string line = fallback;
    if (GamesTranslationManager::game_Translation)
        if (const std::string* t =
                GamesTranslationManager::game_Translation->games.gameInfo.Find(key);
            t && !t->empty())
            line = *t;
    // Seven words a line right to left, through the line layout.
    if (GlobalScript::RightToLeft() && ArabicLineFixer::instance())
        ArabicLineFixer::instance()->SetArabicText(label, line, 7);
    else
        label->set_text(line);
}

// Runs one showing of the current puzzle, for a first view and for a replay alike. The waits of 3,
// 3.5 and 2 seconds add up to 8.5 before the hand appears and blockImage goes away. The level is
// read once at the start, so each later step works on the same puzzle's objects.
Routine TutorialSquirrelController::SquirrelAppear() {
    const int c = currentLevel;
    const std::size_t i = std::size_t(c);
    buttonClicked = false;
    OpenPuzzle(c);
    SetShown(finishHand[i], false);
    // The tracing hand of the puzzle before waits for this one's turn.
    if (Image* hand = handNut.get()) hand->gameObject()->SetActive(false);
    ShowBranches(c);
    SetShown(easyLevel[i], true);
    Say("tutorialstatment1_14", "Remember the branches of the tree.");
    co_await WaitForSeconds{3.0f};
    Say("tutorialstatment2_14", "The peanut turns wherever it meets a branch.");
    SetShown(startArrow[i], true);
    // The pictures go away here but their first children are switched on again below, when the
    // hand shows the way.
    HideBranchPictures(c, true);
    co_await WaitForSeconds{3.5f};
    if (Text* t = tutorialText.get()) t->set_text("");
    SetShown(startArrow[i], false);
    SetShown(easySquirrel[i], true);
    SetShown(easyBlindImage[i], true);
    SetShown(easyPeanut[i], true);
    co_await WaitForSeconds{2.0f};
    Say("tutorialstatment3_14", "Tap the exit the peanut will reach.");
    // Each branch's picture is its first child; entries without a child are skipped.
    if (GameObject* group = easyBranch[i].get())
        for (int b = 0; b < group->transform()->childCount(); ++b)
            if (group->transform()->GetChild(b)->childCount() > 0)
                group->transform()->GetChild(b)->GetChild(0)->gameObject()->SetActive(true);
    SetShown(finishHand[i], true);
    if (Image* hand = handNut.get()) {
        hand->gameObject()->SetActive(true);
        auto* rt = static_cast<RectTransform*>(hand->transform());
        // Moves left over from an earlier showing are killed first, or they would pull the hand
        // against the new ones. The three moves start at 0, 0.8 and 1.6 seconds and last 1 second
        // each, so each begins shortly before the previous one ends.
        Tweens::Kill(rt);
        for (int k = 0; k < 3; ++k)
            UITweens::AnchorPos(rt, {squirrel::kHandPath[k].x, squirrel::kHandPath[k].y}, 1.0f)
                ->SetDelay(0.8f * float(k));
    }
    // The handle is kept so that LevelReseting can stop this timer when a wrong exit arrives
    // early.
    hintHand_ = StartCoroutine(DisableHintHand());
    SetShown(blockImage, false);
}

Routine TutorialSquirrelController::DisableHintHand() {
    // The level is read before the wait because a right exit may raise currentLevel meanwhile; the
    // branches put away must be those of the puzzle that was showing.
    const int c = currentLevel;
    co_await WaitForSeconds{2.0f};
    SetShown(finishHand[std::size_t(c)], false);
    HideBranchPictures(c, true);
}

// Records the tapped exit and shows it pressed; the judging waits until ExitReached. A second tap
// or an index outside 0 .. totalEasyMarkers - 1 is ignored, and buttonClicked stays set until a
// wrong exit or the next showing clears it.
void TutorialSquirrelController::ButtonPressed(int x) {
    if (buttonClicked || x < 0 || x >= totalEasyMarkers) return;
    SetShown(blockImage, true);
    SetShown(finishHand[std::size_t(currentLevel)], false);
    if (Image* i = easyImages[std::size_t(x)].get()) i->sprite = pressedImage;
    currentSelectedIndex = x;
    buttonClicked = true;
}

// Compares the marker the peanut reached with the recorded tap. A right exit moves the mark onto
// the reached marker and leads on through NextLevel; a wrong one moves it onto the chosen marker
// and replays the puzzle through LevelReseting.
void TutorialSquirrelController::ExitReached(PeanutMovements* peanut, GameObject* exit) {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    const int k = MarkerIndex(exit);
    Image* response = responseImage.get();
    if (k >= 0 && k == currentSelectedIndex) {
        if (scorer) {
            scorer->CommentDisplay(true, tutorialText.get());
            scorer->CorrectAnswerResponseImage1(response, 0.5f);
        }
        rightExits += 1;
        NextLevel();
        if (response) response->transform()->set_position(exit->transform()->position());
    } else {
        buttonClicked = false;
        // The peanut's direction goes back to its initial one, since the turns of the failed
        // flight have changed it and the replay must start straight.
        if (peanut) peanut->peanutDir = peanut->iniDir;
        StartCoroutine(LevelReseting());
        if (response && currentSelectedIndex < int(easyMarkers.size()))
            if (GameObject* chosen = easyMarkers[std::size_t(currentSelectedIndex)].get())
                response->transform()->set_position(chosen->transform()->position());
    }
}

// The label is written before the level rises, hence the + 2: the first right exit shows "Level 2"
// and moves from 0 to 1. The second moves to 2, which starts the end panel instead of another
// showing.
void TutorialSquirrelController::NextLevel() {
    if (Text* t = nextLevelText.get()) t->set_text("Level " + std::to_string(currentLevel + 2));
    currentLevel += 1;
    if (currentLevel >= 2)
        StartCoroutine(TutorialEndPanelShow());
    else
        StartCoroutine(NextLevel2());
}

Routine TutorialSquirrelController::NextLevel2() {
    co_await WaitForSeconds{1.0f};
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
        scorer->CommentDisplay(true, tutorialText.get());
    co_await WaitForSeconds{2.0f};
    SetShown(nextLevelPanel, false);
    StartCoroutine(SquirrelAppear());
}

void TutorialSquirrelController::LevelReset() {
    StartCoroutine(LevelReseting());
}

// Marks the answer wrong, leaves that on view for a second, then clears the puzzle and shows it
// again. currentLevel is not changed, so SquirrelAppear repeats the same puzzle.
Routine TutorialSquirrelController::LevelReseting() {
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
        scorer->WrongeAnswerResponseImage1(responseImage.get(), 0.5f);
        scorer->CommentDisplay(false, tutorialText.get());
    }
    co_await WaitForSeconds{1.0f};
    const int c = currentLevel;
    // A quick wrong exit comes back before the last showing has put its branches away: that
    // must not hide the branches of the showing to come.
    if (hintHand_.isRunning()) StopCoroutine(hintHand_);
    ClearPuzzle(c);
    SetShown(nextLevelPanel, false);
    SetShown(startArrow[std::size_t(c)], false);
    SetShown(easySquirrel[std::size_t(c)], false);
    StartCoroutine(SquirrelAppear());
}

Routine TutorialSquirrelController::TutorialEndPanelShow() {
    co_await WaitForSeconds{2.0f};
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
        scorer->StartCoroutine(scorer->TutorialEndPanelShow(tutorialEndPanel, gamePlayPanel));
}

void TutorialSquirrelController::NutSound() {
    ObstacleHitSound();
}

}  // namespace kq
