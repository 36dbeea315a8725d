// The squirrel play.
#include "games/memory/squirrel/SquirrelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/memory/squirrel/PeanutMovements.h"
#include "games/memory/squirrel/SquirrelGuide.h"
#include "games/memory/squirrel/SquirrelMainAnimController.h"
#include "games/memory/squirrel/SquirrelRules.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {

// Rebuilds the band's lists from the scene tree, clearing them first so that a second call does
// not add entries twice. The lists for puzzles share one index, the child number under
// levelsParent, and those for markers share another.
void LookUpBand(SquirrelBand& band) {
    band.level.clear();
    band.index.clear();
    if (GameObject* parent = band.levelsParent.get())
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            band.level.push_back(Ref<GameObject>(parent->transform()->GetChild(i)->gameObject()));
            // A plain 0, 1, 2 order for now; Start replaces it with the drawn one.
            band.index.push_back(i);
        }
    band.totalLevel = int(band.level.size());
    const std::size_t n = band.level.size();
    // Sized here but left empty. SquirrelAppear fills entry i when that puzzle comes up.
    band.branch.assign(n, {});
    band.blindImage.assign(n, {});
    band.squirrel.assign(n, {});
    band.peanut.assign(n, {});
    band.markers.clear();
    band.buttons.clear();
    if (Transform* m = band.markersParent.get())
        for (int i = 0; i < m->childCount(); ++i) {
            Transform* marker = m->GetChild(i);
            band.markers.push_back(Ref<GameObject>(marker->gameObject()));
            // A marker without a face gets an empty reference instead of being skipped, so
            // buttons[i] still belongs to markers[i].
            band.buttons.push_back(
                marker->childCount() > 0
                    ? Ref<Image>(marker->GetChild(0)->gameObject()->GetComponent<Image>())
                    : Ref<Image>());
        }
    band.totalMarkers = int(band.markers.size());
}

}  // namespace

// Needs the puzzles and markers to exist already, and comes before Start, which relies on the
// totals counted here.
void SquirrelController::Awake() {
    _instance = Ref<SquirrelController>(this);
    for (int b = 0; b < 3; ++b) LookUpBand(Band(b));
}

void SquirrelController::OnDestroy() {
    // Cleared just when it still points here: if another controller has registered itself in the
    // meantime, its registration must survive this one's end.
    if (_instance.get() == this) _instance = {};
}

void SquirrelController::Start() {
    currentLevel = 0;
    difficultyLevel = "easy";
    // This flag and the miss count below are static and would otherwise carry their values over
    // from the demo or an earlier play.
    SquirrelMainAnimController::mainMenuAnimBool = false;
    PeanutMovements::totalWrongAnswers = 0;
    const DrawInt draw = ProcessDrawInt();
    // One draw serves all three bands. BandOrder gets the same triple each time and is told
    // whether it is working on the easy band.
    const std::array<int, 3> triple = squirrel::DrawTriple(draw);
    dummyArray = {triple[0], triple[1], triple[2]};
    for (int b = 0; b < 3; ++b) {
        SquirrelBand& band = Band(b);
        // After this, index[p] holds the child number of the puzzle to play at place p, so puzzles
        // are shuffled without moving any object.
        band.index = squirrel::BandOrder(band.totalLevel, triple, b == 0);
    }
    StartCoroutine(SquirrelAppear());
}

SquirrelBand& SquirrelController::CurrentBand() {
    return Band(squirrel::BandIndex(currentLevel));
}

// Turns the running count into a child number. With 15 puzzles a band, a currentLevel of 17 is
// place 2 of the second band, and index[2] names the puzzle. A place outside the order gives -1,
// which callers must test before using it.
int SquirrelController::CurrentPuzzleIndex() {
    SquirrelBand& band = CurrentBand();
    const int p = currentLevel - squirrel::BandStart(currentLevel);
    if (p < 0 || p >= int(band.index.size())) return -1;
    return band.index[std::size_t(p)];
}

GameObject* SquirrelController::CurrentPuzzle() {
    const int p = CurrentPuzzleIndex();
    SquirrelBand& band = CurrentBand();
    return p >= 0 && p < int(band.level.size()) ? band.level[std::size_t(p)].get() : nullptr;
}

// Without a scorer the play counts as still running.
bool SquirrelController::PlayOver() const {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    return scorer && scorer->playEnded();
}

// Brings up the puzzle for currentLevel: branches in view for two seconds, then hidden, then the
// squirrel and peanut. The input stays locked until the end, so currentLevel must be set before
// this starts.
Routine SquirrelController::SquirrelAppear() {
    DisableHintBtn();
    // Reset while the blocker is still up, so a tap cannot slip in before the new puzzle is ready.
    buttonClicked = false;
    const int b = squirrel::BandIndex(currentLevel);
    difficultyLevel = squirrel::BandAt(currentLevel);
    SquirrelBand& band = Band(b);
    const int p = CurrentPuzzleIndex();
    if (p < 0 || p >= band.totalLevel) co_return;
    // Puts back the face that ButtonPressed changed for the previous choice.
    for (auto& image : band.buttons)
        if (Image* i = image.get()) i->sprite = normalSprite;
    for (int k = 0; k < 3; ++k) {
        SetShown(Band(k).levelsGrandParent, k == b);
        SetShown(Band(k).levelsParent, k == b);
    }
    // The puzzle's parts: 1 the blind image, 2 the squirrel, 3 the peanut, 4 the branches.
    GameObject* level = band.level[std::size_t(p)].get();
    // The parts are taken by index up to 4, so a puzzle with fewer children is not touched.
    if (!level || level->transform()->childCount() < 5) co_return;
    Transform* t = level->transform();
    const std::size_t i = std::size_t(p);
    band.blindImage[i] = Ref<GameObject>(t->GetChild(1)->gameObject());
    band.squirrel[i] = Ref<GameObject>(t->GetChild(2)->gameObject());
    band.peanut[i] = Ref<GameObject>(t->GetChild(3)->gameObject());
    band.branch[i] = Ref<GameObject>(t->GetChild(4)->gameObject());
    SetShown(band.branch[i], true);
    SetShown(band.blindImage[i], false);
    SetShown(band.squirrel[i], false);
    SetShown(band.peanut[i], false);
    // Every puzzle of the band goes off, including the one just played. The new one comes on only
    // after its parts are set, so no half-prepared state is seen.
    for (auto& l : band.level) SetShown(l, false);
    // The intermediate band also shows the leaves around each branch, which stay.
    const int shown = b == 1 ? 4 : 0;
    // Held as a Ref because the scene may be torn down during the wait; the pointer is fetched
    // from it again afterwards and tested.
    const Ref<Transform> groupRef(band.branch[i]->transform());
    for (int k = 0; k < groupRef->childCount(); ++k) {
        Transform* branch = groupRef->GetChild(k);
        // The bound is inclusive: 0 shows just the picture, 4 shows the picture and its four
        // leaves. The pair and the contact area behind them are left alone.
        for (int c = 0; c <= shown && c < branch->childCount(); ++c)
            branch->GetChild(c)->gameObject()->SetActive(true);
    }
    ObstacleAppearSound();
    level->SetActive(true);
    co_await WaitForSeconds{2.0f};
    Transform* group = groupRef.get();
    // The clock may have run out during the two seconds; then nothing more is shown and the board
    // stays locked.
    if (PlayOver() || !group) co_return;
    for (int k = 0; k < group->childCount(); ++k) {
        Transform* branch = group->GetChild(k);
        if (branch->childCount() > 0) branch->GetChild(0)->gameObject()->SetActive(false);
        ObstacleDisappearSound();
    }
    SetShown(band.squirrel[i], true);
    SetShown(band.blindImage[i], true);
    SetShown(band.peanut[i], true);
    // Comes after the branches are hidden and the peanut is out, so no exit can be chosen while
    // the answer is still in view.
    SetShown(blockImage, false);
    SetHintButton();
}

// Records the choice and locks the board, but judges nothing; that waits for ExitReached. A second
// tap, or an index outside the band's markers, is ignored.
void SquirrelController::ButtonPressed(int x) {
    SquirrelBand& band = CurrentBand();
    if (buttonClicked || x < 0 || x >= band.totalMarkers) return;
    SetShown(blockImage, true);
    if (Image* i = band.buttons[std::size_t(x)].get()) i->sprite = pressedSprite;
    currentSelectedIndex = x;
    buttonClicked = true;
}

void SquirrelController::ExitReached(GameObject* exit) {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (!scorer || PlayOver()) return;
    SquirrelBand& band = CurrentBand();
    // Stays -1 when the object is not one of this band's markers, as with the bars around the
    // tree.
    int k = -1;
    for (std::size_t m = 0; m < band.markers.size(); ++m)
        if (band.markers[m].get() == exit) k = int(m);
    const squirrel::Judgement j = squirrel::JudgeExit(
        k, currentSelectedIndex, PeanutMovements::totalWrongAnswers, currentLevel);
    Image* response = scorer->responseImage.get();
    if (j.right) {
        scorer->CorrectAnswer();
        scorer->CorrectAnswerResponseImage(0.5f);
        // A right answer is marked on the exit the peanut reached, a wrong one on the marker the
        // player chose.
        if (response) response->transform()->set_position(exit->transform()->position());
    } else {
        scorer->WrongAnswer();
        scorer->WrongeAnswerResponseImage(0.5f);
        if (response && currentSelectedIndex < int(band.markers.size()))
            if (GameObject* chosen = band.markers[std::size_t(currentSelectedIndex)].get())
                response->transform()->set_position(chosen->transform()->position());
    }
    // The judgement hands back the new number of misses. It is stored in the static counter so
    // that the next exit is judged from it.
    PeanutMovements::totalWrongAnswers = j.misses;
    switch (j.next) {
        case squirrel::AfterExit::NextPuzzle:
            // Raised before the coroutine starts, because the banner, the band and the puzzle are
            // all worked out from the new value.
            currentLevel += 1;
            StartCoroutine(NextLevel2());
            break;
        case squirrel::AfterExit::OutOfLives:
            // The lives path: with no life left it reports the play and opens the board.
            scorer->scoreBoardBool = false;
            scorer->healthIndex = -1;
            scorer->HealthBar();
            break;
        case squirrel::AfterExit::Finished:
            // The 45th puzzle answered: there is no band after the last, the play is over.
            scorer->EndPlay();
            break;
    }
}

void SquirrelController::NextLevel() {
    currentLevel += 1;
    StartCoroutine(NextLevel2());
}

// Shows the banner if one is due, then starts the next puzzle. Without a banner the puzzle begins
// at once and the later steps merely clear what is already empty.
Routine SquirrelController::NextLevel2() {
    const bool panel = squirrel::LevelPanelBefore(currentLevel);
    if (panel) {
        SetShown(nextLevelPanel, true);
        co_await WaitForSeconds{1.0f};
        if (Text* text = nextLevelText.get()) {
            std::string word = "Level";
            // The plain word "Level" remains if no translation is loaded or its entry is empty.
            if (GamesTranslationManager::game_Translation &&
                !GamesTranslationManager::game_Translation->games.gameInfo.level_14.empty())
                word = GamesTranslationManager::game_Translation->games.gameInfo.level_14;
            // Integer division counts groups of three: a currentLevel of 3, 4 or 5 gives 2, and 6
            // gives 3.
            text->set_text(squirrel::LevelPanelText(word, currentLevel / 3 + 1));
        }
    }
    if (PlayOver()) co_return;
    // Started but not awaited, so the banner overlaps the new puzzle. Its text goes after 0.5
    // seconds and the banner after 1.5, half a second before the branches vanish at 2.
    StartCoroutine(SquirrelAppear());
    co_await WaitForSeconds{0.5f};
    if (Text* text = nextLevelText.get()) text->set_text("");
    co_await WaitForSeconds{1.0f};
    SetShown(nextLevelPanel, false);
}

int SquirrelController::GetHintPrice() const {
    return squirrel::HintPrice(levelHintCounter);
}

void SquirrelController::DisableHintBtn() {
    if (Image* i = hintBUttonImage.get()) {
        i->sprite = hintNotAvailableSprite;
        if (Button* b = i->GetComponent<Button>()) b->set_interactable(false);
    }
}

void SquirrelController::SetHintButton() {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    const int score = scorer ? scorer->gamePlayScore : 0;
    // The price is written even when the hint turns out not to be on offer, so the player can see
    // what it would cost.
    if (Text* price = hintPriceText.get()) price->set_text(std::to_string(GetHintPrice()));
    Image* i = hintBUttonImage.get();
    if (!i) return;
    Button* b = i->GetComponent<Button>();
    if (!squirrel::HintOffered(score, levelHintCounter)) {
        i->sprite = hintNotAvailableSprite;
        if (b) b->set_interactable(false);
        return;
    }
    // The counter starts at 1 for the first sprite. A counter of 0 would wrap to a huge value and
    // fail the bound below, leaving the sprite as it is.
    const std::size_t entry = std::size_t(levelHintCounter - 1);
    if (entry < hintSprites.size()) i->sprite = hintSprites[entry];
    if (b) b->set_interactable(true);
}

void SquirrelController::HintButton() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // Once an exit is chosen no hint can be bought.
    if (!scorer || buttonClicked) return;
    // Must come before the counter moves on, because GetHintPrice reads that counter; swapped, the
    // player would pay the next price and not the one shown.
    scorer->gamePlayScore -= GetHintPrice();
    if (Text* t = scorer->scoreText.get()) t->set_text(std::to_string(scorer->gamePlayScore));
    levelHintCounter = squirrel::NextHintCounter(levelHintCounter);
    // The button stays off until the next SquirrelAppear calls SetHintButton, which limits a
    // puzzle to one hint.
    DisableHintBtn();
    StartCoroutine(ShadowDisplay());
}

// The branches are taken at the start and kept, so the pictures hidden after the wait are the same
// ones that were shown, even if currentLevel has moved on.
Routine SquirrelController::ShadowDisplay() {
    GameObject* level = CurrentPuzzle();
    if (!level || level->transform()->childCount() < 5) co_return;
    // Tested again inside the lambda on both calls, since the puzzle may be gone by the second.
    // Just child 0 of a branch is switched, so the leaves keep their state.
    Ref<Transform> group(level->transform()->GetChild(4));
    auto show = [&](bool on) {
        if (Transform* g = group.get())
            for (int k = 0; k < g->childCount(); ++k)
                if (g->GetChild(k)->childCount() > 0)
                    g->GetChild(k)->GetChild(0)->gameObject()->SetActive(on);
    };
    show(true);
    co_await WaitForSeconds{2.0f};
    show(false);
}

void SquirrelController::PlaySound(const AudioClipPtr& clip, const char* purpose) {
    Media::PlaySound(gameObject(), clip, 0.3f, purpose);
}

void SquirrelController::NutSound() {
    PlaySound(obstacleHitSound, "branch hit");
}

void SquirrelController::ObstacleAppearSound() {
    PlaySound(obstacleShowSound[0], "branches shown");
}

void SquirrelController::ObstacleDisappearSound() {
    PlaySound(obstacleShowSound[1], "branches hidden");
}

}  // namespace kq
