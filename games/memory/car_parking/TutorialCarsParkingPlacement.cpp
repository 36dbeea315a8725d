/*
 * Runs a short practice of finding two cars of a named colour on a parking lot. Start leads to
 * CarSelection, which chooses a colour and lays out the lot through ParkingReset and
 * ParkingLevelDesign; the LevelPanelOff routine then hides the cars and opens clickAble. A tap in
 * Result or a hint reveals a car and starts ResultChecking, which reads correctAns half a second
 * later and may pass the turn. AnimDelay then deals again or, once the scorer's tutorialGuideIndex
 * is above 1, shows the end panel. The waits are coroutines, so clickAble and turnPassed_ guard
 * what can happen between their steps.
 */
#include "games/memory/car_parking/TutorialCarsParkingPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "services/GlobalScript.h"

namespace kq {

std::string CarColourName(int colourIndex) {
    // The position in this table is the colour index, and the digit in the key does not follow it:
    // index 0 is carColor3, green, and index 2 is carColor1, red. Sorting the entries by key would
    // name the wrong colours.
    static const std::array<std::pair<const char*, const char*>, 6> names{{
        {"carColor3", "green"},
        {"carColor2", "blue"},
        {"carColor1", "red"},
        {"carColor5", "white"},
        {"carColor6", "black"},
        {"carColor4", "yellow"},
    }};
    // Tested while still an int, since a negative index would become a huge one once cast to
    // size_t.
    if (colourIndex < 0 || colourIndex >= int(names.size())) return "";
    return GameText(names[size_t(colourIndex)].first, names[size_t(colourIndex)].second);
}

void TutorialCarsParkingPlacement::SetShaped(Text* label, const std::string& text) {
    if (label) label->set_text(text);
}

void TutorialCarsParkingPlacement::Awake() {
    instance_ = this;
    WireLot();
}

void TutorialCarsParkingPlacement::Start() {
    previousIndex = answerIndex = correctAns = 0;
    currentLevel = 1;
    carDisappearTime = 3;
    totalSpriteslenght = int(toBeSelectedSprites.size());
    if (Transform* parent = carObjectParent.get()) totalCars = parent->childCount();
    ArrayPlacement();
    CarSelection();
    clickAble = false;
    levelPanelDisplayIndex = 0;
    if (GameObject* h = hintButton.get()) h->SetActive(false);
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) scorer->tutorialGuideIndex = 0;
}

void TutorialCarsParkingPlacement::CarSelection() {
    ChooseColour();
    if (Image* target = selectSpriteImage.get()) target->sprite = selectedSprite;
    if (Text* t = currentLevelText.get()) t->set_text(LevelCaption());
    ParkingReset();
}

void TutorialCarsParkingPlacement::ParkingReset() {
    if (GameObject* bar = trafficLightBar.get()) bar->SetActive(false);
    if (GameObject* lines = parkingLotLines.get()) lines->SetActive(false);
    ParkingLevelDesign();
    ResetTurn();
    wrongCount = 0;
    // Cleared only at a new deal, so one deal can pass just once.
    turnPassed_ = false;
    Timer::timerBool = true;
    if (GameObject* bar = trafficLightBar.get()) bar->SetActive(true);
    if (GameObject* lines = parkingLotLines.get()) lines->SetActive(true);
    SpriteAssigning();
    SetShaped(tutorialText.get(), GameText("tutorialstatment1_2",
                                           "Look at the colour of the car "
                                           "you are looking for.") +
                                      "  " + CarColourName(selectedSpriteIndex));
    // The colour line goes after 2 seconds, before LevelPanelOff writes its own line at about 4
    // seconds (1 plus the carDisappearTime of 3).
    StartCoroutine(TutorialTextOff(2));
    ++deals;
}

void TutorialCarsParkingPlacement::ParkingLevelDesign() {
    levelScroeCount = 0;
    currentLevel = 1;
    otherCars = 3;
    levelSelectedCars = 2;
    // The panel opens only when the scene raised its flag.
    if (levelPanelDisplayIndex == 1) {
        if (GameObject* panel = levelStartPanel.get()) panel->SetActive(true);
        if (Text* t = levelPanelText.get()) t->set_text(LevelCaption());
        levelPanelDisplayIndex = 0;
    }
    ArrayPlacement();
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) scorer->level = 1;
    if (Text* t = findCarText.get()) t->set_text("2");
    // The 3 other cars plus the 2 to be found.
    totalPlacements = 5;
    StartCoroutine(LevelPanelOff());
}

// Times the look at the cars. With the 3 seconds set in Start, the spaces are hidden 4 seconds
// after the deal and taps open at 4.25. guideIndex goes from 0 to 1 to 2 over the first two deals,
// so each guide line appears once: the frames first, the hint button next.
Routine TutorialCarsParkingPlacement::LevelPanelOff() {
    co_await WaitForSeconds{1.0f};
    if (GameObject* panel = levelStartPanel.get()) panel->SetActive(false);
    co_await WaitForSeconds{carDisappearTime};
    HideSpaces(totalCars);
    if (guideIndex == 0) {
        SetShaped(tutorialText.get(), GameText("tutorialstatment2_2", comment));
        DottedLineShow();
        guideIndex = 1;
        StartCoroutine(TutorialTextOff(2));
    } else if (guideIndex == 1) {
        guideIndex = 2;
        if (GameObject* h = hintButton.get()) h->SetActive(true);
        SetShaped(hintText.get(), GameText("tutorialstatment3_2",
                                           "Stuck? The hint button shows "
                                           "a car."));
        StartCoroutine(TutorialTextOff(3));
    }
    co_await WaitForSeconds{0.25f};
    clickAble = true;
}

void TutorialCarsParkingPlacement::DottedLineShow() {
    for (size_t f = 0; f < dottedRect.size(); ++f) {
        GameObject* frame = dottedRect[f].get();
        const int space = carNum[f];
        // A frame whose space has no button is skipped, and the other one is still placed.
        if (!frame || space >= int(button.size()) || !button[size_t(space)]) continue;
        frame->SetActive(true);
        frame->transform()->set_position(button[size_t(space)]->position());
    }
}

// A closed lot, an unknown space or a car already shown returns before anything changes. Any other
// tap, right or wrong, ends in the same steps: the texts are timed to clear, ResultChecking starts
// and AdvanceMark runs.
void TutorialCarsParkingPlacement::Result(Image* buttonImage) {
    if (!clickAble) return;
    const int space = SpaceOf(buttonImage);
    // A car already shown this turn is not found again.
    if (space < 0 || Revealed(space)) return;
    PlaceMark(space, false);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (HoldsTarget(space)) {
        Reveal(space, true);
        if (scorer) scorer->CommentDisplay(true, tutorialText.get());
        const Vector3 at = button[size_t(space)]->position();
        GameObject* first = dottedRect[0].get();
        // The frame was put there through another parent: its position matches within a margin.
        const bool onFirst = first && Vector3::Distance(first->transform()->position(), at) < 1;
        // A find away from the first frame is taken to be on the second, without measuring. In the
        // second turn DottedLineShow does not run, so this only switches off a frame again.
        GameObject* frame = onFirst ? first : dottedRect[1].get();
        if (frame) frame->SetActive(false);
        if (scorer) scorer->PlaySound(carDisplayClip, 0.65f, "car");
        StartCoroutine(DestroyCarSmokeObj(_smokeObj));
    } else {
        if (Image* mark = currentResponseImage.get()) {
            if (scorer) scorer->WrongeAnswerResponseImage1(mark, 1.0f);
            mark->color = visible;
        }
        StartCoroutine(ParkMarkLater(currentResponseImage, 0.65f));
        if (scorer) {
            scorer->PlaySound(wrongClickedSound, 0.02f, "wrong");
            scorer->CommentDisplay(false, tutorialText.get());
        }
    }
    StartCoroutine(TutorialTextOff(0.75f));
    StartCoroutine(ResultChecking());
    AdvanceMark();
}

Routine TutorialCarsParkingPlacement::ResultChecking() {
    co_await WaitForSeconds{0.5f};
    // Two finds close together start two checks; the turn passes once.
    if (correctAns == 2 && !turnPassed_) {
        // Taps stay open until this point, so another check may have started up to half a second
        // after the one that passes and will end up to half a second later. AnimDelay waits 0.75
        // seconds before a new deal clears the flag, so that late check still finds it set.
        turnPassed_ = true;
        ++levelScroeCount;
        ++passes;
        if (Image* r = responseImage.get()) r->color = visible;
        clickAble = false;
        Timer::timerBool = false;
        StartCoroutine(AnimDelay());
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
            scorer->tutorialGuideIndex += 1;
            if (!scorer->correctAnswerSound.empty())
                scorer->PlaySound(scorer->correctAnswerSound[0], 0.15f, "praise");
        }
    }
    // Reached after every check, whether the turn passed or not.
    if (Image* h = hintButtonImage.get()) h->sprite = pointsHintSprite;
}

// After the first pass tutorialGuideIndex is 1 and CarSelection deals a second turn; after the
// second it is 2 and the end panel opens. Without a scorer there is no count to read, so it deals
// again.
Routine TutorialCarsParkingPlacement::AnimDelay() {
    co_await WaitForSeconds{0.75f};
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (scorer && scorer->tutorialGuideIndex > 1) {
        scorer->StartCoroutine(scorer->TutorialEndPanelShow(tutorialEndObject, tutorialPlayObject));
        co_return;
    }
    CarSelection();
}

void TutorialCarsParkingPlacement::HintButton() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // A press while taps are closed is refused before hintIndex grows, so it uses up no hint.
    if (!clickAble) {
        if (scorer) scorer->PlaySound(scorer->wrongAnswerSound, 0.15f, "wrong");
        return;
    }
    ++hintIndex;
    if (scorer) scorer->PlaySound(scorer->buttonSound, 0.15f, "button");
    if (hintIndex <= 2) {
        AfterHintActions();
        return;
    }
    SetShaped(hintText.get(), GameText("tutorialstatment4_2", "No free hint is left."));
    StartCoroutine(TutorialTextOff(1.5f));
}

void TutorialCarsParkingPlacement::AfterHintActions() {
    // One draw among the turn's cars still hidden.
    const int space = parking::DrawHiddenTarget(HiddenTargets(), draw);
    // A negative space means none was drawn: nothing is revealed and no check starts.
    if (space < 0) return;
    Reveal(space, false, false);
    // A hint is followed by the same check as a tap.
    StartCoroutine(ResultChecking());
}

Routine TutorialCarsParkingPlacement::TutorialTextOff(float delay) {
    co_await WaitForSeconds{delay};
    if (Text* t = tutorialText.get()) t->set_text("");
    if (Text* t = hintText.get()) t->set_text("");
}

// The reference is taken by value, so the coroutine keeps its own across the wait even if
// _smokeObj is set to another object meanwhile.
Routine TutorialCarsParkingPlacement::DestroyCarSmokeObj(Ref<GameObject> smoke) {
    co_await WaitForSeconds{0.5f};
    if (smoke) Object::Destroy(smoke.get());
}

}  // namespace kq
