// The sliding-blocks game controller.
#include "games/puzzles/sliding_blocks/GameControllerUM.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/Timer.h"
#include "games/puzzles/sliding_blocks/BlockMovement.h"
#include "games/puzzles/sliding_blocks/SlidingPictures.h"
#include "games/puzzles/sliding_blocks/TutorialUM.h"
#include "services/ApiHandler.h"
#include "services/records/PlayRecords.h"

namespace kq {

namespace {

bool Near(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

// Where ResetHintArrow leaves the arrow, which is moved away rather than switched off.
const Vector3 kParked{500, 500, 0};

// The constructor hands this to pool_ as its loader. The texts are moved out of the temporary
// asset list instead of being copied.
std::vector<std::string> LoadFolder(const std::string& folder) {
    std::vector<std::string> texts;
    for (auto& asset : Resources::LoadAllText(folder)) texts.push_back(std::move(asset.text));
    return texts;
}

}  // namespace

const char* GameStateName(GameStateUM state) {
    switch (state) {
        case GameStateUM::None:
            return "None";
        case GameStateUM::Running:
            return "Running";
        case GameStateUM::Completed:
            return "Completed";
        case GameStateUM::Pause:
            return "Pause";
        case GameStateUM::GameOver:
            return "GameOver";
        case GameStateUM::Tutorial:
            return "Tutorial";
    }
    // Reached only by a value outside the enum.
    return "None";
}

// Finds the sprite's middle in the world whatever its pivot. Pivot (0, 1) and size 2 x 1 give the
// local point (1, -0.5), which TransformPoint then turns and scales; for a block still growing the
// result therefore lies nearer its corner. No object gives the origin, and no sprite gives the
// object's own position.
Vector3 SpriteCentre(GameObject* go) {
    if (!go) return {};
    auto* r = go->GetComponent<SpriteRenderer>();
    if (!r || !r->sprite) return go->transform()->position();
    const Vector2 size = r->sprite->size();
    const Vector3 local{(0.5f - r->sprite->pivot.x) * size.x, (0.5f - r->sprite->pivot.y) * size.y,
                        0};
    return go->transform()->TransformPoint(local);
}

GameControllerUM::GameControllerUM() : pool_(LoadFolder) {}

void GameControllerUM::Awake() {
    instance_ = Ref<GameControllerUM>(this);
    if (ApiHandler* api = ApiHandler::Instance()) {
        // The handler keeps this callback, so it holds a Ref and does nothing once the controller
        // is gone.
        Ref<GameControllerUM> self(this);
        api->SetDataFromServer = [self](const GamePlayData& data) {
            if (GameControllerUM* c = self.get()) c->SetDataFromServer(data);
        };
    }
}

void GameControllerUM::OnDestroy() {
    // The searches' threads only write their own records; ask them to stop, the engine joins.
    for (Search& s : searches_) s.Abandon();
    searches_.clear();
    // Cleared only while it still points here, so a newer controller that has already put itself
    // in keeps its place.
    if (instance_.get() == this) instance_ = {};
}

// The level lives in PlayerPrefs and is read afresh on each call; 1 stands for a player with
// nothing saved.
int GameControllerUM::curruntLevel() const {
    return PlayerPrefs::GetInt(levelKey, 1);
}
void GameControllerUM::set_curruntLevel(int level) {
    PlayerPrefs::SetInt(levelKey, level);
}
int GameControllerUM::score() const {
    return PlayerPrefs::GetInt(bankKey, 0);
}

// Writes the field, the scorer, the score text and the store together so that they agree.
// StartGame passes the saved value back in just to bring the other three up to date.
void GameControllerUM::set_score(int value) {
    _score = value;
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
        scorer->gamePlayScore = value;
        if (Text* t = scorer->scoreText.get()) t->set_text(std::to_string(value));
    }
    PlayerPrefs::SetInt(bankKey, value);
}

// Only the stored level changes; a puzzle already on the board stays.
void GameControllerUM::SetDataFromServer(const GamePlayData& data) {
    set_curruntLevel(sliding::MergeServerLevel(curruntLevel(), data.unlock_level));
}

bool GameControllerUM::PlayOver() const {
    // Without a scoring system the play counts as not over.
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    return scorer && scorer->playEnded();
}

void GameControllerUM::StartGame() {
    if (PlayOver()) return;
    set_score(score());
    // The clock stays off behind the splash; LevelGenerate starts it.
    Timer::timerBool = false;
    if (LevelLoadingUM* splash = levelLoadingUm.get()) {
        splash->LevelNum = curruntLevel();
        Ref<GameControllerUM> self(this);
        // Set before the splash is switched on. JumpLevel and LevelComplete show the splash again
        // without setting the action, so they rely on this one.
        splash->CompleteAction = [self] {
            if (GameControllerUM* c = self.get()) c->LevelGenerate();
        };
        splash->gameObject()->SetActive(true);
    }
    SetLevelDatas();
}

void GameControllerUM::ClickToRestart() {
    // The level and the bank outlast the reload because they are in PlayerPrefs.
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().buildIndex);
}

void GameControllerUM::JumpLevel() {
    const int level = sliding::JumpLevel(curruntLevel());
    set_curruntLevel(level);
    if (LevelLoadingUM* splash = levelLoadingUm.get()) {
        splash->LevelNum = level;
        splash->gameObject()->SetActive(true);
    }
    SetLevelDatas();
}

void GameControllerUM::NextLvl() {
    set_curruntLevel(curruntLevel() + 1);
    SetNewPuzzle();
}

void GameControllerUM::PreviosLvl() {
    set_curruntLevel(curruntLevel() - 1);
    SetNewPuzzle();
}

// Reads the stored level, so a caller must change the level first. levelAttempt holds the puzzles
// left in the level, and AttemptClear counts it down.
void GameControllerUM::SetLevelDatas() {
    const int level = curruntLevel();
    levelAttempt = sliding::PuzzlesOfLevel(level);
    pool_.Fill(level);
}

void GameControllerUM::LevelGenerate() {
    // A splash that ends after the play (the old clock ran out behind it) builds nothing.
    if (PlayOver()) return;
    const int level = curruntLevel();
    const int s = sliding::LevelClockSeconds(level);
    if (Timer* t = timer.get()) {
        // A clock of 95 seconds becomes 1 minute and 35 seconds.
        t->min = s / 60;
        t->sec = float(s % 60);
    }
    SetNewPuzzle();
    Timer::timerBool = true;
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) scorer->unlock_level = level;
}

void GameControllerUM::SetNewPuzzle() {
    // HintMode and the undo list are cleared before the buttons are set, because SetUndoBtn reads
    // both.
    HintMode = false;
    blockpositionList.clear();
    SetUndoBtn();
    SetHintBtn();
    // Puzzle texts that do not parse are logged and skipped.
    for (int tries = 0; tries < 1000; ++tries) {
        // The first text that parses ends the loop. An empty draw ends it with an error, and the
        // cap of 1000 keeps a folder of bad texts from looping for good; either way the old board
        // stays up.
        const auto text = pool_.Draw(curruntLevel(), ProcessDrawInt());
        if (!text) {
            Debug::LogError("Sliding blocks: no puzzle for level " +
                            std::to_string(curruntLevel()) + " in " +
                            sliding::LevelFolder(curruntLevel()));
            return;
        }
        if (auto board = GetBoardFromString(*text)) {
            GameBoard = *board;
            // ClickToHint goes back to this copy, since drags change GameBoard.
            GameBoardOri = GameBoard.CopyBlocks();
            SetPuzzle(GameBoard);
            return;
        }
    }
}

std::optional<sliding::Board> GameControllerUM::GetBoardFromString(const std::string& stuff) {
    const bool tutorial = gameStateUM == GameStateUM::Tutorial;
    std::string error;
    auto puzzle = sliding::ParsePuzzleText(stuff, !tutorial, &error);
    if (!puzzle) {
        Debug::LogError("Sliding blocks: puzzle text skipped: " + error);
        return std::nullopt;
    }
    // In play the text's own solution is kept for the paid hints. In the tutorial sln is left as
    // it was, and GetSolution fills it later.
    if (!tutorial) sln = puzzle->solution;
    if (!puzzle->board.Blocks().empty())
        Debug::Log("datas[0] = " + std::to_string(puzzle->board.Blocks()[0]._orientation));
    return puzzle->board;
}

void GameControllerUM::SetPuzzle(const Board& b) {
    ResetHintArrow();
    // The old blocks are looked up by tag before new ones are made, so the new ones cannot be
    // caught by this loop.
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Block")) Object::Destroy(go);
    if (GameObject* old = hintObj.get()) Object::Destroy(old);
    if (b.Blocks().empty()) return;

    // The marker borrows block 0's shape until SetHintObjArrows gives it another. It is drawn
    // under the blocks (order 0 against 2) and faintly, at 30 / 255 or about 0.12.
    GameObject* marker = InstantiateBlock(HintSprite, b.Blocks()[0], false, nullptr);
    marker->name = "HintMarker";
    marker->transform()->set_position({500, 500, 1});
    if (auto* r = marker->GetComponent<SpriteRenderer>()) {
        r->sortingOrder = 0;
        r->color.a = 30.0f / 255.0f;
    }
    hintObj = Ref<GameObject>(marker);

    gameObjs.assign(b.size(), Ref<GameObject>());
    // The index h is the block's entry on the board, its slot in gameObjs and its thisblockId.
    // Drags and undo look blocks up by this number, so the three must keep the same order. Block 0
    // is the one that leaves through the exit.
    for (std::size_t h = 0; h < b.size(); ++h) {
        GameObject* go =
            InstantiateBlock(h == 0 ? PlayerSprite : otherSprite, b.Blocks()[h], false, nullptr);
        // Starts at nothing, so the scale tween made by InstantiateBlock grows the block into
        // view.
        go->transform()->set_localScale({0, 0, 0});
        if (auto* r = go->GetComponent<SpriteRenderer>()) r->sortingOrder = 2;
        auto* move = go->AddComponent<BlockMovement>();
        move->thisBlock = b.Blocks()[h];
        move->thisblockId = int(h);
        go->name = std::to_string(h);
        go->tag = "Block";
        // A handle at the block's middle, so scripts can press the block away from its edges.
        GameObject* grip =
            GameObject::Create("Block" + std::to_string(h) + "Centre", go->transform());
        grip->transform()->set_localPosition({1.0f, -0.5f, 0});
        gameObjs[h] = Ref<GameObject>(go);
    }
    // Each block already stands on its cell here, which SetPosition needs: it records that place
    // and slides the block in to it.
    for (std::size_t h = gameObjs.size(); h-- > 0;)
        if (GameObject* go = gameObjs[h].get())
            go->GetComponent<BlockMovement>()->SetPosition(int(h));
    Debug::Log(" < *************** Set Puzzle *************** > ");
    if (gameStateUM != GameStateUM::Tutorial) gameStateUM = GameStateUM::Running;
}

// Either makes a new object for a block or, with Changeobj and an object given, reshapes that
// object and keeps its sprite and name. The position is set at once, while the size follows by
// tween.
GameObject* GameControllerUM::InstantiateBlock(const SpritePtr& sprite, const Block& block,
                                               bool Changeobj, GameObject* ObjtoChange) {
    GameObject* go = ObjtoChange;
    SpriteRenderer* r = nullptr;
    if (Changeobj && go) {
        r = go->GetComponent<SpriteRenderer>();
    } else {
        go = GameObject::Create(sprite ? sprite->name : "Block");
        r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
    }
    // A vertical block is turned so that its own x axis runs down the board; the length therefore
    // scales x in both cases.
    go->transform()->set_localEulerAngles(block.IsHorizontal() ? Vector3{0, 0, 0}
                                                               : Vector3{0, 180, -90});
    if (r && r->sprite) {
        // With boxSize 76, a block of length 3 and a picture 200 wide get an x scale of 228 / 200
        // = 1.14.
        const float w = r->sprite->rect.width, h = r->sprite->rect.height;
        // z stays 1: a flat block needs no depth, and a zero scale would make the matrix singular.
        Tweens::Scale(go->transform(), {boxSize * float(block._length) / w, boxSize / h, 1}, 0.5f)
            ->SetEase(Ease::OutSine)
            ->SetDelay(0.5f)
            ->SetTarget(go->transform());
        if (!Changeobj) go->name = r->sprite->name;
    }
    go->transform()->set_position(GetBlockPosition(block));
    return go;
}

// boxSize counts hundredths of a world unit: with 76, column 2 and row 1 lie 1.52 right of
// LeftTopPos and 0.76 below it.
Vector3 GameControllerUM::GetBlockPosition(const Block& block) const {
    return {LeftTopPos.x + boxSize / 100.0f * float(block._col),
            LeftTopPos.y - boxSize / 100.0f * float(block._row), 0};
}

// currPos must be the block's place on its cell, because the free cells are counted from its board
// entry. With boxSize 76, two free cells on the left and one on the right give x - 1.52 and x +
// 0.76.
void GameControllerUM::LeftRightMax(Vector3 currPos, int blockId,
                                    const std::function<void(float, float)>& callback) {
    if (!callback) return;
    callback(currPos.x - boxSize * float(GameBoard.LeftMax(blockId)) / 100.0f,
             currPos.x + boxSize * float(GameBoard.RightMax(blockId)) / 100.0f);
}

// The upper limit comes first and is the larger y, so On_Swipe clamps between Down and Up.
void GameControllerUM::UpDownMax(Vector3 currPos, int blockId,
                                 const std::function<void(float, float)>& callback) {
    if (!callback) return;
    callback(currPos.y + boxSize * float(GameBoard.UpMax(blockId)) / 100.0f,
             currPos.y - boxSize * float(GameBoard.DownMax(blockId)) / 100.0f);
}

void GameControllerUM::AttemptClear() {
    Debug::Log(std::string("LEVEL CLEAR ->") + GameStateName(gameStateUM));
    // Leaving the Running state is what refuses drags and paid hints while block 0 slides out. The
    // tutorial scores nothing and keeps its state.
    if (gameStateUM != GameStateUM::Tutorial) {
        if (Button* b = undoBtn.get()) b->set_interactable(false);
        if (Button* b = hintBtn.get()) b->set_interactable(false);
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
            scorer->CorrectAnswer();
            // The scorer's total after CorrectAnswer is written back, so the bank and the score
            // text match it.
            set_score(scorer->gamePlayScore);
        }
        gameStateUM = GameStateUM::Completed;
    }
    ResetHintArrow();
    GameObject* block0 = gameObjs.empty() ? nullptr : gameObjs[0].get();
    if (!block0) return;
    // A tween still running on this transform could pull against the exit move.
    Tweens::Kill(block0->transform());
    Ref<GameControllerUM> self(this);
    Tweens::MoveX(block0->transform(), 4.5f, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetTarget(block0->transform())
        ->OnComplete([self] {
            GameControllerUM* c = self.get();
            if (!c) return;
            // In a level of three puzzles the first two clears lead to NextPuzzleLater, and the
            // third, at 0, to LevelComplete. Counting waits for the end of the move, so the board
            // is not replaced while block 0 is still leaving.
            --c->levelAttempt;
            if (c->levelAttempt > 0)
                c->StartCoroutine(c->NextPuzzleLater());
            else
                c->LevelComplete();
        });
}

Routine GameControllerUM::NextPuzzleLater() {
    // Counted in real time, so the game's time scale does not stretch it.
    co_await WaitForSecondsRealtime{0.3f};
    // The clock may have ended the play meanwhile: no new puzzle behind the score board.
    if (PlayOver()) co_return;
    SetNewPuzzle();
}

void GameControllerUM::LevelComplete() {
    Debug::Log(std::string(" GameStateUM ->") + GameStateName(gameStateUM));
    // The tutorial only reports to its own controller; the saved level and the clock stay as they
    // are.
    if (gameStateUM == GameStateUM::Tutorial) {
        if (TutorialUM* t = tutorialUM.get()) t->CompletePuzzle();
        return;
    }
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // The clock ran out while block 0 was leaving: the play is over and reported.
    if (!scorer || scorer->playEnded()) return;
    Timer::timerBool = false;
    const int next = curruntLevel() + 1;
    // Stored before SetLevelDatas, which reads the level back to fill the pool for the new one. A
    // training play ends just below instead, with no splash and no refill.
    set_curruntLevel(next);
    scorer->unlock_level = next;
    ApiHandler* api = ApiHandler::Instance();
    if (api && api->trainingBool) {
        scorer->EndPlay();
        return;
    }
    scorer->SaveDataOnLevelCompleted();
    if (LevelLoadingUM* splash = levelLoadingUm.get()) {
        splash->LevelNum = next;
        splash->gameObject()->SetActive(true);
    }
    SetLevelDatas();
}

// ---- hints ----------------------------------------------------------------------------------

Routine GameControllerUM::GetSolution() {
    Debug::Log("GetSolution 0 ->");
    co_await nullptr;
    // The search works on its own copy, so its thread does not read the GameBoard that drags keep
    // changing. This routine only asks once a frame whether the search is done.
    const Board start = GameBoard.CopyBlocks();
    Search search = Search::Run([start](std::stop_token stop) {
        return sliding::Puzzle::FindSolutionBFS(start, sliding::Puzzle::kMaxVisited, stop);
    });
    ++searchesStarted;
    // Finished searches are forgotten; a running one stays to be abandoned at teardown.
    searches_.erase(std::remove_if(searches_.begin(), searches_.end(),
                                   [](const Search& s) { return s.done(); }),
                    searches_.end());
    searches_.push_back(search);
    co_await nullptr;
    while (!search.done()) co_await nullptr;
    // A search of an earlier board (the player dragged meanwhile and a newer search runs) would
    // point the hint at a wrong target: its result is dropped.
    if (!(GameBoard == start)) {
        ++staleSearches;
        co_return;
    }
    auto result = search.result();
    // A search without a result and one that found no way both leave sln empty, and SetHint then
    // parks the arrow.
    sln = result ? *result : std::nullopt;
    SetHint();
}

std::size_t GameControllerUM::SearchesRunning() const {
    return std::size_t(std::count_if(searches_.begin(), searches_.end(),
                                     [](const Search& s) { return !s.done(); }));
}

void GameControllerUM::SetHintForTutorial() {
    // The new search starts from the board as it stands now, so the count of steps starts over.
    TotalMove = 1;
    StartCoroutine(GetSolution());
}

void GameControllerUM::SetHint() {
    Debug::Log("TotalMove ->" + std::to_string(TotalMove));
    // No solution, or one followed to its end: no hint to show.
    if (!sln || TotalMove < 0 || std::size_t(TotalMove) >= sln->Moves.size()) {
        ResetHintArrow();
        return;
    }
    // The step is found by comparing boards. If a block stands in column 0 and the target has it
    // in column 2, added holds the column 2 form and the last loop finds the column 0 form: the
    // two ends of one slide. The pairing relies on the boards differing in one block, which is why
    // the other blocks are locked during a hint.
    const Board& target = sln->Moves[std::size_t(TotalMove)];
    const auto& now = GameBoard.Blocks();
    std::vector<Block> added;
    for (const Block& b : target.Blocks())
        if (std::find(now.begin(), now.end(), b) == now.end() &&
            std::find(added.begin(), added.end(), b) == added.end())
            added.push_back(b);
    Debug::Log("blocks.Count() ->" + std::to_string(added.size()));
    // The board already matches the target, so there is nothing to point at.
    if (added.empty()) return;
    const auto& wanted = target.Blocks();
    for (const Block& b : now)
        if (std::find(wanted.begin(), wanted.end(), b) == wanted.end()) {
            SetHintObjArrows(added[0], b);
            return;
        }
}

void GameControllerUM::SetHintObjArrows(Block _newBlock, Block _oldBlock) {
    // The object is found by its place, so it must stand on its cell; a block still sliding is not
    // matched, and the call then changes nothing.
    const Vector3 oldPos = GetBlockPosition(_oldBlock);
    GameObject* hinted = nullptr;
    for (const auto& ref : gameObjs)
        if (GameObject* go = ref.get(); go && Near(go->transform()->position(), oldPos)) {
            hinted = go;
            break;
        }
    if (!hinted) return;
    // Cleared on all blocks first, so that only one carries the flag that On_SwipeStart tests.
    for (const auto& ref : gameObjs)
        if (GameObject* go = ref.get())
            go->GetComponent<BlockMovement>()->isthiscurrHintObj = false;
    hinted->GetComponent<BlockMovement>()->isthiscurrHintObj = true;
    GameObject* marker = hintObj.get();
    // Puts the marker on the target cell at z 0, where the blocks are; MoveComplete compares all
    // three coordinates to see whether the block has arrived.
    if (marker) InstantiateBlock(HintSprite, _newBlock, true, marker);
    GameObject* arrow = HintArrow.get();
    if (!arrow) return;
    // The last hint may have left a hand tween on the transform or a bob on arrowBob_. Both are
    // stopped and the rider is cleared before a new one starts, or they would move the arrow
    // against each other.
    Tweens::Kill(arrow->transform());
    arrowTween_.Kill();
    arrowRider_ = {};
    arrow->transform()->SetParent(nullptr);
    arrow->transform()->set_position(SpriteCentre(hinted));
    const Vector3 newPos = GetBlockPosition(_newBlock);
    Vector3 euler;
    float bob = 0;
    if (_oldBlock.IsHorizontal()) {
        const bool right = newPos.x > oldPos.x;
        euler = right ? Vector3{0, 0, 0} : Vector3{0, 0, 180};
        bob = right ? 0.64f : -0.64f;
        arrowDirection_ = {1, 0, 0};
    } else {
        // The direction set below points down, so a negative bob rises: with boxSize 76, -0.64 x
        // 0.76 = -0.486 along (0, -1, 0) is 0.486 upward.
        const bool up = newPos.y > oldPos.y;
        euler = up ? Vector3{0, 0, 90} : Vector3{0, 180, 270};
        bob = up ? -0.64f : 0.64f;
        // A vertical block's own x axis points down the board.
        arrowDirection_ = {0, -1, 0};
    }
    auto* r = arrow->GetComponent<SpriteRenderer>();
    // The tutorial's hand repeats the whole slide, while in play an arrow bobs on the block. The
    // hand gets no rider, so LateUpdate leaves it to its tween.
    if (gameStateUM == GameStateUM::Tutorial) {
        arrow->transform()->set_localEulerAngles({0, 0, 0});
        if (r) r->sprite = handSprite;
        // The marker's centre once grown: it has the hinted block's shape, so the same offset
        // from its corner (the marker may still be growing when the hand starts).
        const Vector3 from = SpriteCentre(hinted);
        const Vector3 target = newPos + (from - hinted->transform()->position());
        arrow->transform()->set_position(from);
        Tweens::Move(arrow->transform(), target, 1.0f)
            ->SetLoops(-1, LoopType::Restart)
            ->SetTarget(arrow->transform());
    } else {
        arrow->transform()->set_localEulerAngles(euler);
        arrow->transform()->set_localScale({1, 1, 1});
        if (r) r->sprite = arrowSprite;
        // The arrow rides on the block (kept at its middle each frame) and bobs along the slide;
        // the bob is a parent-space 0.64 on a block drawn at 0.76 of a unit a cell.
        arrowRider_ = Ref<GameObject>(hinted);
        // Reset before the tween is made, because the tween's getter reads it.
        arrowBob_ = 0;
        const float worldBob = bob * boxSize / 100.0f;
        Ref<GameControllerUM> self(this);
        arrowTween_ = Tweens::To<float>([self] { return self ? self->arrowBob_ : 0.0f; },
                                        [self](float v) {
                                            if (GameControllerUM* c = self.get()) c->arrowBob_ = v;
                                        },
                                        worldBob, 0.5f, arrow->transform())
                          ->SetEase(Ease::Linear)
                          ->SetLoops(-1, LoopType::Yoyo)
                          ->handle();
    }
}

// Places the arrow after the frame's updates, so it stays on a block that is being dragged. The
// rider is a Ref: once its block is destroyed, the arrow is no longer moved from here.
void GameControllerUM::LateUpdate() {
    GameObject* arrow = HintArrow.get();
    GameObject* rider = arrowRider_.get();
    if (!arrow || !rider) return;
    arrow->transform()->set_position(SpriteCentre(rider) + arrowDirection_ * arrowBob_);
}

void GameControllerUM::ResetHintArrow() {
    arrowTween_.Kill();
    // With a rider still set, LateUpdate would fetch the arrow back from its parking place.
    arrowRider_ = {};
    GameObject* arrow = HintArrow.get();
    if (!arrow) return;
    Tweens::Kill(arrow->transform());
    arrow->transform()->SetParent(transform());
    arrow->transform()->set_position(kParked);
}

void GameControllerUM::ResetHint() {
    // Stops the delayed help of the last tutorial puzzle. On_SwipeStart calls this, so a player
    // who has begun a drag is not interrupted by it; a search already running goes on.
    if (WaitForLastAttemptCou.valid()) StopCoroutine(WaitForLastAttemptCou);
    WaitForLastAttemptCou = {};
}

// ---- undo and paid hints ----------------------------------------------------------------------

void GameControllerUM::BlockPlaced(int index, Block prev) {
    // prev is the block before the move: one taken from column 1 to column 3 is stored with column
    // 1. On_SwipeEnd has already put the new cell into GameBoard.
    blockpositionList.push_back({index, prev, 0});
    SetUndoBtn();
}

void GameControllerUM::SetUndoBtn() {
    if (Button* b = undoBtn.get()) b->set_interactable(!blockpositionList.empty() && !HintMode);
}

void GameControllerUM::Undo() {
    if (blockpositionList.empty()) return;
    const blockdata r = blockpositionList.back();
    if (r.index >= 0 && std::size_t(r.index) < gameObjs.size() &&
        std::size_t(r.index) < GameBoard.size()) {
        // The board entry, the object's position and the BlockMovement's copy go back together; if
        // one were left behind, the next drag would start from the wrong cell. An entry whose
        // index fits no block is dropped without a move.
        GameBoard.AddNewValue(r.index, r.block.IsHorizontal() ? r.block._col : r.block._row);
        if (GameObject* go = gameObjs[std::size_t(r.index)].get()) {
            go->transform()->set_position(GetBlockPosition(r.block));
            go->GetComponent<BlockMovement>()->thisBlock = r.block;
        }
    }
    blockpositionList.pop_back();
    SetUndoBtn();
}

void GameControllerUM::SetHintBtn() {
    if (Image* img = hintBtnImage.get()) {
        const int i = pricing.IconIndex();
        if (i >= 0 && std::size_t(i) < hintIcons.size()) img->sprite = hintIcons[std::size_t(i)];
    }
    if (Text* t = hintPriceText.get())
        t->set_text(std::to_string(sliding::pictures::HintPrice(pricing.IconIndex())));
    // Depends on the bank as well as the pricing, so ClickToHint calls this again after paying.
    if (Button* b = hintBtn.get()) b->set_interactable(pricing.Pressable(score()));
}

void GameControllerUM::ClickToHint() {
    if (HintMode) return;
    // The button may still read pressable for a frame after a play ended.
    if (PlayOver() || gameStateUM != GameStateUM::Running) return;
    if (!pricing.Pressable(score())) return;
    Debug::Log("< ************************ >");
    HintMode = true;
    // The stored solution belongs to the puzzle's first position, so the board goes back to it and
    // the count of steps to 1.
    GameBoard = GameBoardOri.CopyBlocks();
    for (std::size_t i = 0; i < gameObjs.size() && i < GameBoard.size(); ++i)
        if (GameObject* go = gameObjs[i].get()) {
            auto* move = go->GetComponent<BlockMovement>();
            // Slides are stopped and blocks put back on their cells before SetHint runs, because
            // it finds a block by its place.
            Tweens::Kill(go->transform());
            move->thisBlock = GameBoard.Blocks()[i];
            move->SetOriginalPos();
        }
    TotalMove = 1;
    SetHint();
    blockpositionList.clear();
    SetUndoBtn();
    // Buy gives the price that is taken from the bank; set_score then saves and shows the rest.
    set_score(score() - pricing.Buy());
    SetHintBtn();
}

// ---- tutorial -------------------------------------------------------------------------------

void GameControllerUM::SetPuzzleForTutorial(std::string str, bool lastAttempt) {
    Debug::Log(" < *************** StartTutorial *************** > ");
    // Set first, because GetBoardFromString and SetPuzzle both act on the state. A text that does
    // not parse leaves the old board up and starts no hint.
    gameStateUM = GameStateUM::Tutorial;
    HintMode = false;
    auto board = GetBoardFromString(str);
    if (!board) return;
    GameBoard = *board;
    GameBoardOri = GameBoard.CopyBlocks();
    SetPuzzle(GameBoard);
    StartCoroutine(WaitForStartTutorial(1.0f, lastAttempt));
}

Routine GameControllerUM::WaitForStartTutorial(float delay, bool lastAttempt) {
    // The caller's one second matches the blocks' growth: 0.5 s of delay and 0.5 s of scaling.
    co_await WaitForSecondsRealtime{delay};
    HintMode = true;
    TotalMove = 1;
    if (lastAttempt) {
        // With HintMode off, any block can be dragged, so the player may try the last puzzle alone
        // before help comes.
        HintMode = false;
        WaitForLastAttemptCou = StartCoroutine(WaitForLastAttempt());
    } else {
        StartCoroutine(GetSolution());
    }
}

Routine GameControllerUM::WaitForLastAttempt() {
    co_await WaitForSecondsRealtime{5.0f};
    // No block was swiped for five seconds, or ResetHint would have stopped this routine. The
    // puzzle now becomes a guided one, with only the hinted block free to move.
    HintMode = true;
    TotalMove = 1;
    StartCoroutine(GetSolution());
}

void GameControllerUM::CompleteTutorialPuzzle() {
    // Reports the puzzle as done without block 0 having to leave the board.
    if (TutorialUM* t = tutorialUM.get()) t->CompletePuzzle();
}

}  // namespace kq
