// The odd-one-out game.
#include "games/memory/odd_one_out/OddManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnswerMark.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/LifeIcons.h"
#include "framework/Timer.h"
#include "games/memory/odd_one_out/OddRules.h"
#include "games/memory/odd_one_out/PieceODD.h"
#include "services/ApiHandler.h"
#include "services/records/PlayRecords.h"

namespace kq {

namespace {

// Gives null for an empty place or one whose first child is not a piece, so callers can skip it.
PieceODD* PieceOf(Transform* place) {
    if (!place || place->childCount() == 0) return nullptr;
    return place->GetChild(0)->gameObject()->GetComponent<PieceODD>();
}

}  // namespace

// The place is removed from the free list before its piece is looked up, so a place without a
// piece is used up too and the board gets one piece fewer. With no free place left the call does
// nothing, which caps the board at the number of places.
void PlaceOddPiece(std::vector<Ref<Transform>>& free, std::vector<Ref<Transform>>& used,
                   const SpritePtr& picture, bool single, const DrawInt& draw) {
    if (free.empty()) return;
    const int at = draw(0, int(free.size()) - 1);
    Transform* place = free[size_t(at)].get();
    free.erase(free.begin() + at);
    PieceODD* piece = PieceOf(place);
    if (!piece) return;
    if (Image* image = piece->gameObject()->GetComponent<Image>()) {
        image->sprite = picture;
        const Vector2 native =
            picture ? Vector2(picture->rect.width, picture->rect.height) : Vector2(140, 140);
        if (auto* rt = dynamic_cast<RectTransform*>(piece->transform()))
            rt->set_sizeDelta(odd::PieceSize(native));
    }
    piece->single = single;
    used.push_back(Ref<Transform>(place));
}

// Clearing the flag matters as much as hiding: a piece that was the odd one before would otherwise
// still count as right when its place is reused.
void HideOddPieces(const std::vector<Ref<Transform>>& places) {
    for (const Ref<Transform>& place : places) {
        if (PieceODD* piece = PieceOf(place.get())) {
            piece->gameObject()->SetActive(false);
            piece->single = false;
        }
    }
}

void ShowOddMark(const Prefab& markTemplate, Transform* parent, Transform* piece,
                 const SpritePtr& picture) {
    if (!piece) return;
    AnswerMark::Show(markTemplate, parent, piece->position(), picture);
}

// The level lives in the preferences and is read afresh at each use, with 1 as the default when
// nothing is stored.
int OddManager::currentLevel() const {
    return PlayerPrefs::GetInt(levelKey, 1);
}

void OddManager::set_currentLevel(int level) {
    PlayerPrefs::SetInt(levelKey, level);
}

// Registers the instance and the handler for server data. The handler holds a Ref because the API
// object may outlive this scene.
void OddManager::Awake() {
    instance_ = Ref<OddManager>(this);
    if (ApiHandler* api = ApiHandler::Instance()) {
        Ref<OddManager> self(this);
        api->SetDataFromServer = [self](const GamePlayData& data) {
            if (OddManager* m = self.get()) m->SetDataFromServer(data);
        };
    }
}

// Clears the instance only if it is still this one, so that a newer manager which has already
// registered is not wiped out by the old one's destruction.
void OddManager::OnDestroy() {
    if (instance_.get() == this) instance_ = {};
}

void OddManager::SetDataFromServer(const GamePlayData& data) {
    set_currentLevel(odd::MergeServerLevel(currentLevel(), data.unlock_level));
}

bool OddManager::PlayOver() const {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    return scorer && scorer->playEnded();
}

// Starts a play with full lives. This is the place where they are refilled, so lives lost in one
// level stay lost in the next. The splash's action is set before the splash is shown, and it
// remains set for the splashes NextLevel brings up.
void OddManager::StartGame() {
    if (PlayOver()) return;
    gameStateODD = GameStateODD::Real;
    life = maxLife;
    if (LevelLoadingODD* splash = levelLoadingODD.get()) {
        Ref<OddManager> self(this);
        splash->CompleteAction = [self] {
            if (OddManager* m = self.get()) m->LevelGenerate();
        };
    }
    EnableLoading();
}

void OddManager::StartTutorial() {
    gameStateODD = GameStateODD::Tutorial;
    countsElements = 2;
    // The tutorial lays out its own board (TutorialODD); its first frame starts it.
}

// Loads the active scene again, which renews the lives and counters held here, while the stored
// level survives.
void OddManager::Restart() {
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().buildIndex);
}

void OddManager::EnableLoading() {
    if (LevelLoadingODD* splash = levelLoadingODD.get()) {
        // The number is set before activation so that the splash already has it when it wakes.
        splash->LevelNum = currentLevel();
        splash->gameObject()->SetActive(true);
    }
}

// Sets up a level after its splash: clock, life icons, then the counters, and last the first
// board. SetAttempt reads countsElements and maxElements, so both must be set before it is called.
void OddManager::LevelGenerate() {
    // A splash that ends after the play (the clock ran out behind it) lays out nothing.
    if (PlayOver()) return;
    const int level = currentLevel();
    if (Timer* t = timer.get()) {
        // The clock is put back to 1 minute 30 seconds at the start of each level, not just once
        // per play.
        t->min = 1;
        t->sec = 30;
    }
    ActiveLives();
    maxElements = int(elementsPlaces.size());
    totalAttempts = odd::AttemptsOfLevel(level);
    countsElements = odd::FirstCounter(level);
    SetAttempt(true);
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) scorer->unlock_level = level;
}

void OddManager::ActiveLives() {
    ShowLifeIcons(lifeParent.get(), life);
}

// The numbering has to match the order of the sizes array in SetAttempt, since the picked family
// numbers come from there; anything other than 0 or 1 is green.
const std::vector<SpritePtr>& OddManager::Family(int f) const {
    return f == 0 ? blueSprites : f == 1 ? yellowSprites : greenSprites;
}

// Lays out one board. The flag is true at the start of a level and after a right answer, and false
// after a wrong one; PiecesOfAttempt uses it with the counter to give the number of pieces.
void OddManager::SetAttempt(bool increase) {
    const int n = odd::PiecesOfAttempt(countsElements, maxElements, increase);
    elementsUsed.clear();
    HideOddPieces(elementsPlaces);
    const std::array<int, odd::kFamilies> sizes = {
        int(blueSprites.size()), int(yellowSprites.size()), int(greenSprites.size())};
    const odd::Pick pick = odd::GameItems(currentLevel(), sizes, draw);
    auto sprite = [&](int family, int index) -> SpritePtr {
        const auto& list = Family(family);
        // A picked index past the end of a family gives an empty picture instead of reading beyond
        // the list.
        return index < int(list.size()) ? list[size_t(index)] : nullptr;
    };
    _elementsPlaces = elementsPlaces;
    const odd::Split split = odd::GameSplit(n);
    // One piece alone gets single set to true, and that flag is what SelectPiece checks. The other
    // two pictures fill the numbers given by the split and are placed as false.
    PlaceOddPiece(_elementsPlaces, elementsUsed, sprite(pick.abFamily, pick.a), true, draw);
    for (int k = 0; k < split.b; ++k)
        PlaceOddPiece(_elementsPlaces, elementsUsed, sprite(pick.abFamily, pick.b), false, draw);
    for (int k = 0; k < split.c; ++k)
        PlaceOddPiece(_elementsPlaces, elementsUsed, sprite(pick.cFamily, pick.c), false, draw);
    for (const Ref<Transform>& place : elementsUsed) {
        if (PieceODD* piece = place && place->childCount() > 0
                                  ? place->GetChild(0)->gameObject()->GetComponent<PieceODD>()
                                  : nullptr) {
            // Activated before Appearing is called, since the pieces were hidden at the top of
            // this method.
            piece->gameObject()->SetActive(true);
            piece->Appearing(true);
        }
    }
    // Taps are accepted again once the whole board stands.
    answering_ = false;
    ++attemptsLaidOut;
    lastPieces = int(elementsUsed.size());
}

// Handles a tap on a piece: locks the board, shows the mark and scores at once, but leaves the
// choice of what comes next to AfterAnswer.
void OddManager::SelectPiece(Transform* piece) {
    // One answer per attempt: the pieces are not interactable until the next one.
    if (answering_ || !piece || PlayOver()) return;
    answering_ = true;
    for (const Ref<Transform>& place : elementsUsed)
        if (place && place->childCount() > 0)
            if (auto* p = place->GetChild(0)->gameObject()->GetComponent<PieceODD>())
                p->Appearing(false);
    PieceODD* tapped = piece->gameObject()->GetComponent<PieceODD>();
    const bool right = tapped && tapped->single;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    ShowOddMark(rightWrongTemplate, GamePlayPanel.get(), piece, right ? correctImg : wrongImg);
    if (right) {
        if (scorer) scorer->CorrectAnswer();
    } else {
        if (scorer) scorer->WrongAnswer();
        // Lowered before SetLife, which passes the new count on: from 5 lives the first mistake
        // leaves 4, and the icon at 4 goes.
        --life;
        SetLife();
    }
    Ref<OddManager> self(this);
    // The 1.2 s pause leaves the mark on show before the board changes. The result is captured by
    // value, as the piece's own flag is cleared when the next board is laid out.
    Tweens::DelayedCall(
        1.2f,
        [self, right] {
            if (OddManager* m = self.get()) m->AfterAnswer(right);
        },
        false, this);
}

// The play may have ended during the pause, so that is checked again before anything new is laid
// out.
void OddManager::AfterAnswer(bool right) {
    if (PlayOver()) return;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (right) {
        // Only right answers count down. With 3 attempts, the first two leave 2 and 1 and bring a
        // new board, and the third reaches 0 and ends the level. A mistake brings another board
        // without using up an attempt.
        if (--totalAttempts <= 0)
            NextLevel();
        else
            SetAttempt(true);
        return;
    }
    if (scorer) scorer->unlock_level = currentLevel();
    // At 0 lives no board is laid out, so answering_ stays set and the pieces take no more taps.
    if (life > 0)
        SetAttempt(false);
    else if (scorer)
        scorer->EndPlay();
}

void OddManager::SetLife() {
    // The icon at the new count goes.
    LoseLifeIcon(lifeParent.get(), life, lifeDestoryPS.get());
}

// Closes a finished level. In training the play ends here, with the stored level unchanged and no
// save call.
void OddManager::NextLevel() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    const int level = currentLevel();
    if (scorer) scorer->unlock_level = level;
    ApiHandler* api = ApiHandler::Instance();
    if (api && api->trainingBool) {
        if (scorer) scorer->EndPlay();
        return;
    }
    // The save comes before the stored level moves on, so during it both unlock_level and the
    // stored level name the level just finished, for example 4. After that 5 is stored, and
    // EnableLoading must follow because it reads the stored level for the splash.
    if (scorer) scorer->SaveDataOnLevelCompleted();
    set_currentLevel(level + 1);
    EnableLoading();
}

}  // namespace kq
