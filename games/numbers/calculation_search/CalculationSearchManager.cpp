// The calculation-search game manager.
#include "games/numbers/calculation_search/CalculationSearchManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameInput.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/Timer.h"
#include "games/numbers/calculation_search/BoardRules.h"
#include "games/numbers/calculation_search/CanvasLine.h"
#include "games/numbers/calculation_search/LineScript.h"
#include "games/numbers/calculation_search/NumController.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

namespace {

// Runs the play in which a finger chains three neighbouring cells into an equation. StartGame
// resets the state, shows the splash and asks the generator hook for a board; LoadingComplete
// later sets the texts, the clock and the board's bounds. Update turns the pointer into cells for
// HandleCell, which grows selectedNum and hands a found equation to CombinationDone. The last
// equation of a board starts WaitForCompleteLevel, which shows the scores or asks for the next
// level. numList is filled through the hook, so ResetData has to empty it before a board is
// requested, not after.
std::string GameText(const std::string& key) {
    if (!GamesTranslationManager::game_Translation || key.empty()) return "";
    return GamesTranslationManager::game_Translation->games.gameInfo.Get(key);
}

std::string NameOf(const NumController* cell) {
    return cell ? cell->gameObject()->name : std::string();
}

// Starts from zero scale, so a text that is already on screen visibly grows again with each new
// level.
void GrowIn(Transform* t, float duration) {
    if (!t) return;
    t->set_localScale({0, 0, 0});
    Tweens::Scale(t, 1.0f, duration);
}

}  // namespace

// A null cell gives the zero vector, which is also a valid board point, so callers that care must
// check the cell first.
Vector3 CellCentre(const NumController* cell) {
    return cell ? UiToWorld(cell->transform()->position()) : Vector3{};
}

void CalculationSearchManager::Awake() {
    instance_ = Ref<CalculationSearchManager>(this);
    rtl = GlobalScript::RightToLeft();
}

void CalculationSearchManager::OnDestroy() {
    // Clears the shared pointer only while it still names this object; a manager whose Awake ran
    // in the meantime stays registered.
    if (instance_.get() == this) instance_ = {};
}

// Asks for the state in the hierarchy, so a panel switched on under a hidden parent counts as
// hidden, as does an unset one.
bool CalculationSearchManager::Shown(const Ref<GameObject>& panel) {
    GameObject* p = panel.get();
    return p && p->activeInHierarchy();
}

bool CalculationSearchManager::TouchesBlocked() const {
    if (Shown(gameOverScreen) || Shown(countDownScreen) || Shown(pauseScreen)) return true;
    // The next board's cells are laid out (and hit-tested) under the splash: no trace there.
    if (LevelLoadingHandler* splash = levelLoadingHandler.get())
        if (splash->gameObject()->activeInHierarchy()) return true;
    return !GameInput::Open();
}

// ---- start ----

void CalculationSearchManager::ClickTOPlay() {
    if (GameObject* m = mainMenuPanel.get()) m->SetActive(false);
    ApiHandler::SoundsStatus();
    // Help reloads the scene with tutorialBool set: the tutorial again, also once it was seen.
    const bool tutorial =
        PlayerPrefs::GetInt(tutorialPP, 0) == 0 || GamePlayUIController::tutorialBool;
    // GetInt falls back to 0, so a first play with nothing stored opens the tutorial; the
    // operation choice needs a stored non-zero flag and tutorialBool off.
    GameObject* next = tutorial ? tutorialScreen.get() : OperationSelectionScreen.get();
    if (next) next->SetActive(true);
}

void CalculationSearchManager::StartGame(const std::string& op) {
    gameMode = GameMode::Normal;
    Time::timeScale = 1.0f;
    // The clock is held while the splash is up; LoadingComplete lets it run again.
    Timer::timerBool = false;
    ResetData();
    if (LevelLoadingHandler* splash = levelLoadingHandler.get()) {
        Ref<CalculationSearchManager> self(this);
        // Assigned before the splash is switched on, so the action is in place when loading
        // begins. It holds a Ref and looks the manager up again, because the scene may be gone by
        // then.
        splash->CompleteAction = [self] {
            if (CalculationSearchManager* m = self.get()) m->LoadingComplete();
        };
        splash->gameObject()->SetActive(true);
    }
    operation = op;
    if (GenerateLevelAction) GenerateLevelAction(operation, LevelNum);
}

void CalculationSearchManager::ClickToRestart() {
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().buildIndex);
}

// ---- levels ----

void CalculationSearchManager::ResetData() {
    SetHintBtn();
    CompletedCombinations.clear();
    CombinationCounter = 0;
    numList.clear();
    // selectedNum holds its own references, so the traced cells can still be released here
    // although numList is already empty.
    ClearTrace();
    pressed = searching = false;
    if (LineScript* l = lineScript.get()) {
        l->DestroyAllLine();
        l->DestroyCompletedLine();
    }
}

std::string CalculationSearchManager::InstructionLine(const std::string& op) const {
    const std::string find = GameText("find_two_numbers_closest_to_the_15");
    const std::string word = GameText(calc::OperationWordKey(op));
    // Right to left: the instruction, a blank, and the word with its article written on.
    if (rtl) return find + " " + GameText("the_15") + word;
    return find + " " + word;
}

void CalculationSearchManager::LoadingComplete() {
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
        if (scorer->playEnded()) return;
    if (Text* t = CombinationText.get()) {
        const std::string line = GameText("you_have_to_find_15") + " " +
                                 std::to_string(TotalCombination()) + " " +
                                 GameText("combinations_15");
        if (!rtl) {
            // With a total of 3 the line reads: phrase, blank, "3", blank, phrase. Right to left,
            // a total of up to 2 takes a ready sentence about two groups instead, and larger
            // totals go through the fixer.
            t->set_text(line);
        } else if (TotalCombination() <= 2) {
            t->set_text(GameText("you_should_find_two_groups_15"));
        } else if (ArabicLineFixer* fixer = ArabicLineFixer::instance()) {
            fixer->SetArabicText(t, line, 10);
        }
        GrowIn(t->transform(), 0.3f);
    }
    if (Text* t = InstructionText.get()) {
        t->set_text(InstructionLine(operation));
        GrowIn(t->transform(), 0.3f);
    }
    Ref<CalculationSearchManager> self(this);
    // SetBoxArea is passed on as a callback because it measures cell centres: the generator runs
    // it once the board has grown from zero scale, when the cells are at their final places.
    if (LoadingLevelComplete)
        LoadingLevelComplete([self] {
            if (CalculationSearchManager* m = self.get()) m->SetBoxArea();
        });
    // The level's full time is set before timerBool goes true below, so the clock does not run on
    // from the old value.
    SetTimer();
    if (GameObject* play = GamePlayPanel.get()) play->SetActive(true);
    // The clock stood still from the last equation of the level before.
    Timer::timerBool = true;
}

void CalculationSearchManager::SetBoxArea() {
    // front() and back() need at least one cell.
    if (numList.empty()) return;
    if (LineScript* l = lineScript.get()) {
        const Vector3 first = CellCentre(numList.front().get());
        const Vector3 last = CellCentre(numList.back().get());
        // Relies on numList running row by row from the top left: the first cell gives the left
        // and top bounds, the last one the right and bottom. The bounds go through cell centres,
        // not outer edges. Cells handed in by the tutorial need the same order.
        l->xMin = first.x;
        l->xMax = last.x;
        l->yMin = last.y;
        l->yMax = first.y;
    }
    for (auto& c : numList)
        if (NumController* cell = c.get())
            Tweens::Scale(cell->transform(), 1.0f, 0.6f)->SetEase(Ease::OutElastic);
}

void CalculationSearchManager::SetTimer() {
    const calc::Clock clock = calc::ClockForLevel(LevelNum);
    if (Timer* t = timer.get()) {
        t->min = clock.min;
        t->sec = float(clock.sec);
    }
}

// Takes over a ready set of cells without the generator. combiComplete receives the running count
// of equations, from 1; touchOnBoard receives 1 when a trace takes its first cell and 0 when the
// trace ends.
void CalculationSearchManager::SetDataForTuto(std::vector<Ref<NumController>> cells,
                                              std::function<void(int)> combiComplete,
                                              std::function<void(int)> touchOnBoard) {
    gameMode = GameMode::Tutorial;
    operation = "+";
    CompletedCombinations.clear();
    CombinationCounter = 0;
    numList = std::move(cells);
    tutorialCombiDone = std::move(combiComplete);
    tutorialtouchOnBoard = std::move(touchOnBoard);
    // Has to follow the assignment of numList, from which it takes the bounds.
    SetBoxArea();
}

// gameMode stays Tutorial after this; StartGame is what sets it back to Normal.
void CalculationSearchManager::TutorialComleted() {
    ResetData();
}

// ---- hints ----

void CalculationSearchManager::SetHintBtn() {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    const int score = scorer ? scorer->gamePlayScore : 0;
    const int k = calc::HintSprite(totalHint, score);
    if (Image* img = imgHintBtn.get())
        if (size_t(k) < hintBtnSprites.size()) img->sprite = hintBtnSprites[size_t(k)];
    if (Text* t = hintCountText.get())
        t->set_text(totalHint > 0 ? std::to_string(totalHint) : std::to_string(calc::kHintCost));
}

void CalculationSearchManager::ClickToHint() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (!scorer) return;
    const bool left = hiddenEquationLeft && hiddenEquationLeft();
    // UseHint only works out the new hint count and score; nothing changes until they are stored
    // below, and only if a hint is shown.
    const calc::HintOutcome o = calc::UseHint(totalHint, scorer->gamePlayScore, left);
    if (o.shown) {
        if (hintAction) hintAction();
        // Compared before the score is overwritten. A free hint leaves the score equal, so the
        // score text is rewritten only for a bought one.
        const bool paid = o.gamePlayScore != scorer->gamePlayScore;
        totalHint = o.totalHint;
        scorer->gamePlayScore = o.gamePlayScore;
        if (paid)
            if (Text* t = scorer->scoreText.get()) t->set_text(std::to_string(o.gamePlayScore));
    }
    SetHintBtn();
}

// ---- tracing ----

NumController* CalculationSearchManager::CellAt(Vector3 world) const {
    for (const auto& c : numList) {
        NumController* cell = c.get();
        if (!cell || !cell->gameObject()->activeInHierarchy()) continue;
        const Vector3 p = CellCentre(cell);
        // A square test around the centre: with a half size of 0.2, a cell at x = 1.0 answers from
        // 0.8 to 1.2. Points in the gaps between cells hit nothing, and where boxes overlap the
        // earlier cell in numList wins.
        if (std::abs(p.x - world.x) <= hitHalfSize && std::abs(p.y - world.y) <= hitHalfSize)
            return cell;
    }
    return nullptr;
}

// pressed means the finger may still add cells, searching that a trace has yet to be closed.
// HandleCell drops pressed after a found equation while searching stays true, so the next frame
// falls through to the closing block even with the finger still down.
void CalculationSearchManager::Update() {
    if (Camera* cam = Camera::main()) mousePos = cam->ScreenToWorldPoint(Input::mousePosition());
    if (TouchesBlocked()) {
        // A touch under a panel or the splash never carries a trace past it.
        if (searching) ClearTrace();
        pressed = searching = false;
        return;
    }
    const bool up = Input::GetMouseButtonUp(0);
    if (Input::GetMouseButtonDown(0)) pressed = searching = true;
    if (up) {
        pressed = false;
    } else if (pressed) {
        if (!searching) return;
        if (NumController* cell = CellAt(mousePos)) HandleCell(cell);
        return;
    }
    if (searching) {
        searching = false;
        if (gameMode == GameMode::Tutorial && tutorialtouchOnBoard) tutorialtouchOnBoard(0);
        ClearTrace();
    }
}

void CalculationSearchManager::ClearTrace() {
    if (LineScript* l = lineScript.get()) l->DestroyAllLine();
    // Cells are released before the list is emptied, as the list is the only record of which ones
    // were taken.
    for (auto& c : selectedNum)
        if (NumController* cell = c.get()) cell->unclick();
    selectedNum.clear();
}

void CalculationSearchManager::HandleCell(NumController* cell) {
    if (!cell) return;
    const size_t k = selectedNum.size();
    // Moving back undoes a step: with A and B traced, touching A again finds it at k - 2 = 0,
    // releases B and leaves A alone. This must precede the clicked test, which would otherwise
    // swallow the move.
    if (k >= 2 && selectedNum[k - 2].get() == cell) {
        if (NumController* last = selectedNum[k - 1].get()) last->unclick();
        if (LineScript* l = lineScript.get()) l->DestroySingleLine(int(k));
        selectedNum.pop_back();
        return;
    }
    if (cell->getClicked()) return;
    if (k >= 1 && !calc::AreNeighbours(NameOf(selectedNum[k - 1].get()), NameOf(cell))) return;
    if (k == 2) {
        NumController* first = selectedNum[0].get();
        NumController* second = selectedNum[1].get();
        if (!first || !second) return;
        // A third cell that fails the sum is simply not taken; the two before it stay traced and
        // the finger can try another neighbour.
        if (!calc::ValueTest(operation, first->Num(), second->Num(), cell->Num())) return;
        auto [triple, variant] =
            calc::TraceTriples(operation, NameOf(first), NameOf(second), NameOf(cell));
        auto has = [&](const std::string& t) {
            return std::find(CompletedCombinations.begin(), CompletedCombinations.end(), t) !=
                   CompletedCombinations.end();
        };
        // Either spelling counts as found, so one equation cannot score twice although only
        // `triple` is stored.
        if (has(triple) || has(variant)) return;
        CompletedCombinations.push_back(triple);
        if (CombinationDoneAction) {
            // Both names are reported, as the generator removes its hidden equation by exact name
            // and may hold either.
            CombinationDoneAction(triple);
            CombinationDoneAction(variant);
        }
        Media::PlaySound(gameObject(), audioClipHighlight, 1.0f, "highlight");
        SelectNum(cell);
        pressed = false;
        for (auto& c : selectedNum)
            if (NumController* n = c.get()) n->unclick();
        selectedNum.clear();
        CombinationDone();
        return;
    }
    Media::PlaySound(gameObject(), audioClipHighlight, 1.0f, "highlight");
    if (gameMode == GameMode::Tutorial && k == 0 && tutorialtouchOnBoard) tutorialtouchOnBoard(1);
    SelectNum(cell);
}

void CalculationSearchManager::SelectNum(NumController* cell) {
    cell->click();
    // The size is read before the push, so the first cell of a trace passes 0, the second 1 and
    // the third 2.
    if (LineScript* l = lineScript.get()) l->lineCreate(int(selectedNum.size()), CellCentre(cell));
    selectedNum.push_back(Ref<NumController>(cell));
}

void CalculationSearchManager::CombinationDone() {
    CombinationCounter += 1;
    // The tutorial only reports the count: no score, no hint button and no level end.
    if (gameMode == GameMode::Tutorial) {
        if (tutorialCombiDone) tutorialCombiDone(CombinationCounter);
        return;
    }
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) scorer->CorrectAnswer();
    SetHintBtn();
    // Tested for equality, so a further equation found during the half-second wait does not start
    // the level end twice.
    if (CombinationCounter == TotalCombination()) {
        // The clock stops with the level: it must not run out under the splash.
        Timer::timerBool = false;
        StartCoroutine(WaitForCompleteLevel());
    }
}

Routine CalculationSearchManager::WaitForCompleteLevel() {
    co_await WaitForSeconds{0.5f};
    levelsEnded += 1;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // The play may have ended during the wait; the level is counted but no new board follows.
    if (scorer && scorer->playEnded()) co_return;
    ApiHandler* api = ApiHandler::Instance();
    if (api && api->trainingBool) {
        if (scorer) {
            scorer->StartCoroutine(scorer->ScoreBoardDisplay());
            scorer->ScoreBoard();
        }
        co_return;
    }
    LevelNum += 1;
    if (LevelLoadingHandler* splash = levelLoadingHandler.get())
        splash->gameObject()->SetActive(true);
    // Must run before the generator, which fills numList; the other way round the new board would
    // be emptied.
    ResetData();
    if (GenerateLevelAction) GenerateLevelAction(operation, LevelNum);
}

}  // namespace kq
