/*
 * Runs the turn cycle of the game on top of the lot's board. OnEnable starts AnimDelay, which
 * deals through CarSelection and ParkingReset; LevelPanelOff later hides the cars and opens input.
 * Taps (Result) and hints (HintButton) both end in ResultChecking, which settles the turn and,
 * through EndTurn, starts AnimDelay again. clickAble guards the cycle: it is true only between the
 * hiding of the cars and a verdict, so the counts cannot change while a verdict is pending.
 */
#include "games/memory/car_parking/CarsParkingPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "services/ApiHandler.h"

namespace kq {

namespace {
const char* kLevelsKey = "CarParkingLevels";
constexpr float kVerdictDelay = 0.6f;
}  // namespace

void CarsParkingPlacement::Awake() {
    instance_ = this;
    WireLot();
    // The play starts from the level the server holds (the user's data is in by now).
    if (ApiHandler* api = ApiHandler::Instance())
        PlayerPrefs::SetInt(kLevelsKey, api->totalUnlockedLevels);
}

// Reads the level that Awake stored. A missing value reads as 0, which StartOf raises to 1.
void CarsParkingPlacement::OnEnable() {
    level = parking::StartOf(PlayerPrefs::GetInt(kLevelsKey, 0));
    // levelScroeCount mirrors level.count, and ParkingLevelDesign copies it back before each deal.
    // Any change to level.count must therefore be copied here as well, or the next deal undoes it.
    levelScroeCount = level.count;
    currentLevel = level.row.level;
    // With previousIndex at 0 the first turn cannot ask for colour 0: a draw of 0 counts as a
    // repeat and becomes 1.
    previousIndex = answerIndex = correctAns = 0;
    carDisappearTime = 1;
    clickAble = false;
    totalSpriteslenght = int(toBeSelectedSprites.size());
    StartCoroutine(AnimDelay());
}

bool CarsParkingPlacement::PlayOver() const {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    return scorer && scorer->playEnded();
}

Routine CarsParkingPlacement::AnimDelay() {
    // Once the play is over no turn starts: the board keeps the scene frozen.
    if (PlayOver()) co_return;
    Time::timeScale = 0.01f;
    // In scaled time, 0.0075 s at a scale of 0.01 is about 0.75 s of real time. The play can end
    // during this pause, hence the second check.
    co_await WaitForSeconds{0.0075f};
    if (PlayOver()) co_return;
    CarSelection();
}

void CarsParkingPlacement::CarSelection() {
    ChooseColour();
    ParkingReset();
}

// The order matters: ParkingLevelDesign fixes the car counts and shuffles the spaces, ResetTurn
// clears the last turn's finds, and SpriteAssigning then fills the spaces from both the new counts
// and the new order. The clock and normal time scale resume here after EndTurn and AnimDelay held
// them back.
void CarsParkingPlacement::ParkingReset() {
    ParkingLevelDesign();
    StartCoroutine(DestroyCarSmokeObj());
    ResetTurn();
    availableOptionsCount = 0;
    Timer::timerBool = true;
    Time::timeScale = 1.0f;
    SpriteAssigning();
    ++deals;
}

void CarsParkingPlacement::ParkingLevelDesign() {
    level.count = levelScroeCount;
    // Most counts have no row of their own, so the level holds until the count reaches a multiple
    // of three: after the pass that takes it from 2 to 3, this deal moves to level 2 with three
    // targets.
    parking::ApplyRow(level);
    currentLevel = level.row.level;
    levelSelectedCars = level.row.targets;
    otherCars = level.row.others;
    carDisappearTime = level.row.hideDelay;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (scorer) scorer->levelBonusIndex = levelSelectedCars;
    if (Image* target = selectSpriteImage.get()) target->sprite = selectedSprite;
    const std::string caption = LevelCaption();
    if (Text* t = currentLevelText.get()) t->set_text(caption);
    if (parking::LevelPanelOpens(currentLevel, levelPanelDisplayIndex)) {
        if (GameObject* panel = levelStartPanel.get()) panel->SetActive(true);
        if (Text* t = levelPanelText.get()) t->set_text(caption);
        ++levelPanels;
    }
    if (scorer) scorer->level = scorer->unlock_level = currentLevel;
    if (Text* t = findCarText.get()) t->set_text(std::to_string(levelSelectedCars));
    totalPlacements = levelSelectedCars + otherCars;
    ArrayPlacement();
    StartCoroutine(LevelPanelOff());
}

// The 1.5 s pass whether or not the panel opened. On level 5 the cars therefore hide 1.5 + 3.0 =
// 4.5 s after the deal, and only then do taps and hints count.
Routine CarsParkingPlacement::LevelPanelOff() {
    co_await WaitForSeconds{1.5f};
    if (GameObject* panel = levelStartPanel.get()) panel->SetActive(false);
    co_await WaitForSeconds{carDisappearTime};
    clickAble = true;
    HideSpaces(totalLevelSpace);
}

void CarsParkingPlacement::Result(Image* buttonImage) {
    if (!clickAble) return;
    const int space = SpaceOf(buttonImage);
    // A car already shown this turn is not found again, and its tap is not counted.
    if (space < 0 || Revealed(space)) return;
    ++availableOptionsCount;
    // Must come before Reveal and the miss branch, since both use the currentResponseImage it
    // sets.
    PlaceMark(space, currentLevel >= 8);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (HoldsTarget(space)) {
        Reveal(space, true);
        if (_smokeObj) _instantiatedSmokes.push_back(_smokeObj);
        if (scorer) {
            scorer->PlaySound(carDisplaySound, 0.1f, "car");
            scorer->bonusIndex += 1;
        }
    } else {
        // The mark is passed along now because the next tap replaces currentResponseImage.
        StartCoroutine(ParkMarkLater(currentResponseImage, 0.65f));
        if (scorer) {
            scorer->WrongeAnswerResponseImage1(currentResponseImage.get(), 0.65f);
            scorer->PlaySound(wrongSouod, 0.1f, "wrong");
            scorer->bonusIndex = 0;
        }
    }
    // Must be cleared before the check starts, as ResultChecking reads it to decide on the delay
    // and the points.
    hintBool = false;
    StartCoroutine(ResultChecking());
    AdvanceMark();
}

// Hints raise correctAns but not availableOptionsCount. With three targets, one hint and two right
// taps pass after only two taps, and a hint alone can never bring a failure.
Routine CarsParkingPlacement::ResultChecking() {
    const parking::Verdict verdict =
        parking::Judge(correctAns, availableOptionsCount, levelSelectedCars);
    if (verdict == parking::Verdict::GoesOn) {
        RefreshHintPicture();
        co_return;
    }
    // Closes input before the wait, so neither a tap nor a hint can alter the counts or hintBool
    // that are read after it.
    clickAble = false;
    const bool passed = verdict == parking::Verdict::Passes;
    if (!passed || !hintBool) co_await WaitForSeconds{kVerdictDelay};
    // A verdict that lands after the clock ran out scores nothing and deals nothing.
    if (PlayOver()) co_return;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (passed) {
        const parking::TurnScore score = parking::ScoreOfPass(correctAns, hintBool);
        if (score.correctAnswer && scorer) {
            scorer->basicScoreIncrement = score.basicScoreIncrement;
            scorer->CorrectAnswer();
        }
        // Counts even when a hint finished the turn and no points were given.
        parking::Pass(level);
        levelScroeCount = level.count;
        ++passes;
        EndTurn();
    } else {
        Failed();
    }
    // Comes after scoring, because the new score decides whether a paid hint is affordable.
    RefreshHintPicture();
}

void CarsParkingPlacement::Failed() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (scorer) {
        const parking::TurnScore score =
            parking::ScoreOfFailure(correctAns, scorer->scoreMulitplier);
        scorer->gamePlayScore += score.addedScore;
        scorer->basicScoreIncrement = score.basicScoreIncrement;
        if (Text* t = scorer->scoreText.get()) t->set_text(std::to_string(scorer->gamePlayScore));
        scorer->WrongAnswer();
    }
    ++failures;
    // The next turn is started before the count is settled. This works because AnimDelay waits
    // before dealing, so levelScroeCount below is up to date by then.
    EndTurn();
    if (parking::Fail(level)) {
        // The next deal sets unlock_level anew, but if the play ends first no deal follows and
        // this value stands.
        if (scorer) scorer->unlock_level -= 1;
        PlayerPrefs::SetInt(kLevelsKey, PlayerPrefs::GetInt(kLevelsKey) - 1);
    }
    levelScroeCount = level.count;
}

void CarsParkingPlacement::EndTurn() {
    if (Image* r = responseImage.get()) r->color = visible;
    Timer::timerBool = false;
    StartCoroutine(AnimDelay());
}

void CarsParkingPlacement::HintButton() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (clickAble) {
        // Presses count only while input is open, and a press refused for lack of points counts
        // too.
        ++hintIndex;
        const parking::HintOutcome h =
            parking::HintPress(hintIndex, scorer ? scorer->gamePlayScore : 0);
        // Chosen from the score before payment. A fourth press at 300 points shows Points here,
        // then the check after the payment finds 100 left and switches to Disabled.
        if (h.picture) ShowHintPicture(*h.picture);
        if (h.give) AfterHintActions(h.costs);
    }
    if (scorer) scorer->PlaySound(scorer->buttonSound, 0.15f, "button");
}

void CarsParkingPlacement::AfterHintActions(bool costs) {
    // One draw among the cars still hidden.
    const int space = parking::DrawHiddenTarget(HiddenTargets(), draw);
    // Returns before the charge, so a press that reveals nothing costs nothing.
    if (space < 0) return;
    Reveal(space, false);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (costs && scorer) {
        scorer->gamePlayScore -= parking::kHintPrice;
        if (Text* t = scoreText.get()) t->set_text(std::to_string(scorer->gamePlayScore));
    }
    hintBool = true;
    if (scorer) scorer->PlaySound(carDisplaySound, 0.1f, "car");
    StartCoroutine(ResultChecking());
}

void CarsParkingPlacement::RefreshHintPicture() {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (auto picture = parking::HintPictureAtCheck(hintIndex, scorer ? scorer->gamePlayScore : 0))
        ShowHintPicture(*picture);
}

// Half a second into the new deal input is still closed, so the list holds only smoke from earlier
// turns.
Routine CarsParkingPlacement::DestroyCarSmokeObj() {
    co_await WaitForSeconds{0.5f};
    for (const Ref<GameObject>& smoke : _instantiatedSmokes)
        if (smoke) Object::Destroy(smoke.get());
    _instantiatedSmokes.clear();
}

}  // namespace kq
