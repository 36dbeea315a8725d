/*
 * Runs the level selection of a tangram game, from the board menu through a board's grid of shapes
 * to the play area set up for one shape. Scene objects are found by child order and kept in
 * tables, while the unlocked count and the stars live in PlayerPrefs. OnEnable follows the
 * tutorial, replay and training flags straight into a shape or a grid; otherwise OpenLevel shows a
 * grid and ShapeButton passes an open shape to ShapeSelection. ShapeSelection resets the shared
 * state of SevenSkillsGameController and hides this object, and UnlockingNextLevel brings it back.
 * currentLevel and currentShapeNum carry the choice between these calls, so currentLevel must be
 * set before ShapeSelection.
 */
#include "games/puzzles/tangram/Levels_SevenBoardsOfSkills.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameInput.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/tangram/SevenSkillsGameController.h"
#include "games/puzzles/tangram/TrangramPieceController.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

namespace {
constexpr const char* kLevelsKey = "shapesLevels";
constexpr const char* kTutorialKey = "SevenBoardsT";
using Play = SevenSkillsGameController;

// A missing parent or too few children gives null, so table entries can be empty and their users
// test for that. The index must not be negative.
GameObject* ChildObject(Transform* parent, int index) {
    return parent && index < parent->childCount() ? parent->GetChild(index)->gameObject() : nullptr;
}
}  // namespace

void Levels_SevenBoardsOfSkills::Show(const Ref<GameObject>& panel, bool shown) {
    if (GameObject* p = panel.get()) p->SetActive(shown);
}

void Levels_SevenBoardsOfSkills::Click() {
    Media::PlaySound(buttonSoundSource.get(), buttonSound, 0.15f, "click");
}

// The order of children in the scene is the data here: child s of a board's panel is the button of
// shape s, the button's first child is its star row, and the first three children of that row are
// the stars. It runs in Awake and again at each showing, rewriting the same entries.
void Levels_SevenBoardsOfSkills::BuildTables() {
    for (int b = 0; b < tangram::kBoards; ++b) {
        LevelShapes& l = levels[std::size_t(b)];
        for (int s = 0; s < tangram::kShapesPerBoard; ++s) {
            const std::size_t i = std::size_t(s);
            l.levelShape[i] = ChildObject(levelPanel[std::size_t(b)].get(), s);
            GameObject* shape = ChildObject(gamePlayLevelParent[std::size_t(b)].get(), s);
            l.gamePlay_shapes[i] = shape ? shape->transform() : nullptr;
            l.levelBGround[i] = ChildObject(shapesBGParent[std::size_t(b)].get(), s);
            GameObject* button = l.levelShape[i].get();
            GameObject* row = button ? ChildObject(button->transform(), 0) : nullptr;
            l.starParent[i] = row;
            // There is one set of locks for all boards, so each pass of the outer loop stores the
            // same objects and OpenLevel has to set them anew for the board it shows.
            locks[i] = ChildObject(_lock.get(), s);
            levelPerformancePP[std::size_t(tangram::kShapesPerBoard * b + s)] =
                tangram::StarKey(b, s);
            for (int k = 0; k < 3; ++k) {
                GameObject* star = row ? ChildObject(row->transform(), k) : nullptr;
                l._stars[i].star[std::size_t(k)] = star ? star->GetComponent<Image>() : nullptr;
            }
        }
    }
    WriteTexts();
}

// Until translations exist this returns with textsWritten_ still false, and Update tries again
// each frame. An empty name leaves the text already in the scene.
void Levels_SevenBoardsOfSkills::WriteTexts() {
    if (!GamesTranslationManager::game_Translation) return;
    textsWritten_ = true;
    const GameInfo& info = GamesTranslationManager::game_Translation->games.gameInfo;
    const bool rtl = GlobalScript::RightToLeft();
    if (Text* t = gameTitleText.get(); t && !info.gameName_12.empty())
        t->set_text(rtl ? info.gameName_12 : text::ToUpper(info.gameName_12));
    const std::string names[3] = {info.beginnerText_12, info.advancedText_12, info.masterText_12};
    Text* mains[3] = {levelMainBegginerTxt.get(), levelMainAdvaceTxt.get(),
                      levelMainMasterTxt.get()};
    Text* grids[3] = {levelBegginerTxt.get(), levelAdvanceTxt.get(), leveMasterTxt.get()};
    for (int b = 0; b < tangram::kBoards; ++b) {
        if (names[b].empty()) continue;
        if (mains[b]) {
            mains[b]->set_text(names[b]);
            mains[b]->alignment = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
        }
        if (grids[b]) grids[b]->set_text(names[b]);
    }
}

void Levels_SevenBoardsOfSkills::Awake() {
    BuildTables();
    for (int i = 0; i < tangram::kPieces; ++i) {
        // Child 0 of the parent is skipped, so piece i is child i + 1.
        trangramPieces[std::size_t(i)] = ChildObject(trangramsParent.get(), i + 1);
        // Starts as 0, 1, 2 and so on; ShapeSelection shuffles it, except in the tutorial, which
        // takes the order as it finds it.
        randomNumbers[std::size_t(i)] = i;
    }
    // The count the server sent with the user's data, and its ratings for the levels below it.
    ApiHandler* api = ApiHandler::Instance();
    // The server's count replaces the stored one even when it is lower. Without an ApiHandler the
    // last stored count stands, or 1 when there is none.
    if (api) PlayerPrefs::SetInt(kLevelsKey, api->totalUnlockedLevels);
    unlockedLevels = PlayerPrefs::GetInt(kLevelsKey, 1);
    if (api && unlockedLevels >= 2)
        for (const auto& [key, stars] : tangram::RestoredStars(unlockedLevels, api->levels_Rating))
            PlayerPrefs::SetInt(key, stars);
}

// The flows below are not exclusive: several flags can be set at once, and each later flow
// overrides the choice of the earlier ones, with training last. ShapeSelection hides this object
// again, so a showing that goes straight to a shape ends within this call.
void Levels_SevenBoardsOfSkills::OnEnable() {
    BuildTables();
    // Before the flows: a shape's start shows the count-down, which holds the time scale itself.
    Time::timeScale = 1.0f;
    // Here unlockedLevels is the total over all boards; once OpenLevel has run it holds only the
    // open shapes of the board shown.
    unlockedLevels = std::max(1, PlayerPrefs::GetInt(kLevelsKey, 1));
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) k->unlock_level = unlockedLevels;
    const auto labels = tangram::ProgressLabels(unlockedLevels);
    for (int b = 0; b < tangram::kBoards; ++b)
        if (Text* t = unlockedLevelText[std::size_t(b)].get()) {
            // The alignment is the opposite of the one WriteTexts gives the board names, so name
            // and progress keep to opposite sides in both reading directions.
            t->set_text(labels[std::size_t(b)]);
            t->alignment =
                GlobalScript::RightToLeft() ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
        }
    const bool first = !startedSomething_;
    bool started = false;
    // While the stored value is 0, a showing turns the tutorial on and goes to the first shape of
    // the first board. The branch after it serves a tutorial flag that was already set.
    if (PlayerPrefs::GetInt(kTutorialKey) == 0) {
        GamePlayUIController::tutorialBool = true;
        currentLevel = 0;
        currentShapeNum = 0;
        ShapeSelection(0);
        started = true;
    } else if (GamePlayUIController::tutorialBool) {
        currentLevel = 0;
        currentShapeNum = 0;
        ShapeSelection(0);
        started = true;
    }
    // A level replay reuses the board and shape left from the last play. A plain replay, below,
    // returns to that board's grid instead and gives way when both flags are set.
    if (GamePlayUIController::levelReplayBool) {
        ShapeSelection(currentShapeNum);
        started = true;
    }
    if (GamePlayUIController::replayBool && !GamePlayUIController::levelReplayBool) {
        Show(gamePlayPanel, false);
        OpenLevel(currentLevel);
        started = true;
    }
    ApiHandler* api = ApiHandler::Instance();
    if (api && api->trainingBool) {
        const tangram::ShapeRef shape = tangram::TrainingShape(unlockedLevels);
        currentLevel = shape.board;
        currentShapeNum = shape.shape;
        ShapeSelection(currentShapeNum);
        started = true;
    }
    // Recorded only while the flag is still false, so that Start can tell whether a flow has
    // already chosen currentLevel and must not be reset to 0.
    if (first) startedSomething_ = started;
}

void Levels_SevenBoardsOfSkills::Start() {
    // The first frame opens the first board, unless the first showing already opened a board or
    // a shape: the board shown and currentLevel must agree.
    if (!startedSomething_) currentLevel = 0;
    startedSomething_ = true;
}

void Levels_SevenBoardsOfSkills::Update() {
    if (!textsWritten_) WriteTexts();
    // Escape goes back one step at a time: the first press closes an open grid, the next one
    // leaves for the main menu. The return then skips the remaining keys, since this object has
    // just been hidden.
    if (GameInput::GetKeyDown(KeyCode::Escape)) {
        if (currentLevel <= 2 && GridShown()) {
            Show(levelSelectionPanel, false);
            if (Transform* grid = levelPanel[std::size_t(currentLevel)].get())
                grid->gameObject()->SetActive(false);
        } else {
            Show(mainMenu, true);
            gameObject()->SetActive(false);
            return;
        }
    }
    // The developer's reset wipes every star and the unlocked count: only with the switch on.
    if (GameInput::GetKeyDown(KeyCode::C) &&
        tangram::DeveloperKeysOn(std::getenv(tangram::kDeveloperKeysVariable))) {
        for (const std::string& key : levelPerformancePP) PlayerPrefs::SetInt(key, 0);
        PlayerPrefs::SetInt(kLevelsKey, 1);
    }
}

// Both the panel and the current board's grid must be active, because either can be switched off
// while the other stays on. The range check comes first, as currentLevel indexes levelPanel.
bool Levels_SevenBoardsOfSkills::GridShown() const {
    if (currentLevel < 0 || currentLevel >= tangram::kBoards) return false;
    Transform* grid = levelPanel[std::size_t(currentLevel)].get();
    return levelSelectionPanel && levelSelectionPanel->activeSelf() && grid &&
           grid->gameObject()->activeSelf();
}

// A board out of range changes nothing. currentLevel and unlockedLevels must be set before
// LevelStarsDisplay, which reads both to decide what to draw.
void Levels_SevenBoardsOfSkills::OpenLevel(int board) {
    if (board < 0 || board >= tangram::kBoards) return;
    const int n = PlayerPrefs::GetInt(kLevelsKey, 1);
    currentLevel = board;
    unlockedLevels = tangram::OpenShapes(board, n);
    for (int b = 0; b < tangram::kBoards; ++b)
        if (Transform* grid = levelPanel[std::size_t(b)].get())
            grid->gameObject()->SetActive(b == board);
    Show(levelSelectionPanel, true);
    const LevelShapes& l = levels[std::size_t(board)];
    for (int s = 0; s < tangram::kShapesPerBoard; ++s) {
        // With unlockedLevels at 3, shapes 0 to 2 lose their lock and show their stars, while
        // shape 3 and those after it show the lock and hide the star row.
        const bool open = s < unlockedLevels;
        Show(locks[std::size_t(s)], !open);
        Show(l.starParent[std::size_t(s)], open);
    }
    LevelStarsDisplay();
    Click();
}

// Draws only the open shapes, so the buttons of locked ones keep the colour they had. A stored
// rating of 2 gives golden, golden, normal; 0 gives three normal stars.
void Levels_SevenBoardsOfSkills::LevelStarsDisplay() {
    if (currentLevel < 0 || currentLevel >= tangram::kBoards) return;
    const LevelShapes& l = levels[std::size_t(currentLevel)];
    for (int s = 0; s < unlockedLevels && s < tangram::kShapesPerBoard; ++s) {
        gainedStarsIndex = PlayerPrefs::GetInt(
            levelPerformancePP[std::size_t(tangram::kShapesPerBoard * currentLevel + s)]);
        if (GameObject* button = l.levelShape[std::size_t(s)].get())
            if (auto* image = button->GetComponent<Image>())
                image->color = color[std::size_t(currentLevel)];
        for (int k = 0; k < 3; ++k)
            if (Image* star = l._stars[std::size_t(s)].star[std::size_t(k)].get())
                star->sprite = k < gainedStarsIndex ? goldenStar : normalStar;
    }
}

// The open count is worked out afresh from the stored total, since unlockedLevels may hold either
// of its two meanings. A tap is ignored for a locked shape or while the grid is not shown.
void Levels_SevenBoardsOfSkills::ShapeButton(int shapeNum) {
    const int open = tangram::OpenShapes(currentLevel, PlayerPrefs::GetInt(kLevelsKey, 1));
    if (shapeNum < 0 || shapeNum >= open || !GridShown()) return;
    ShapeSelection(shapeNum);
}

// Takes the board from currentLevel and does not test whether the shape is unlocked; ShapeButton
// does that, while the flows in OnEnable come here directly. Indices out of range return before
// any state is changed.
void Levels_SevenBoardsOfSkills::ShapeSelection(int shapeNum) {
    const int board = currentLevel;
    if (board < 0 || board >= tangram::kBoards || shapeNum < 0 ||
        shapeNum >= tangram::kShapesPerBoard)
        return;
    Play* play = Play::instance();
    KivoScoringSystem* k = KivoScoringSystem::instance();
    const Color colour = color[std::size_t(board)];
    // The play area is shown again below, so that every piece starts from its place.
    Show(gamePlayPanel, false);
    // These are static and survive from the previous shape, so they are cleared before the new one
    // is laid out.
    Play::shapedCompletedBool = false;
    Play::pauseBool = false;
    Play::totalCorrectPieces = 0;
    // No piece of this shape has been touched yet: no contacts count until one is.
    Play::currentTranPieceNum = -1;
    if (play) play->selectedColor = colour;
    // Only this shape's silhouette and background.
    for (const LevelShapes& l : levels)
        for (int s = 0; s < tangram::kShapesPerBoard; ++s) {
            if (Transform* t = l.gamePlay_shapes[std::size_t(s)].get())
                t->gameObject()->SetActive(false);
            Show(l.levelBGround[std::size_t(s)], false);
        }
    const LevelShapes& l = levels[std::size_t(board)];
    Transform* silhouette = l.gamePlay_shapes[std::size_t(shapeNum)].get();
    // Child i of the silhouette is the slot of piece i. Without a silhouette the entries become
    // null, which drops the slots of the previous shape.
    for (int i = 0; i < tangram::kPieces; ++i) {
        GameObject* slot = ChildObject(silhouette, i);
        currentTranPieces[std::size_t(i)] = slot;
        if (slot) slot->SetActive(false);
    }
    Show(l.levelBGround[std::size_t(shapeNum)], true);
    // Any shape but the first ends the tutorial. This has to come before PiecesInPlaceAtStart and
    // TutorialCheck, which depend on the flag. The shuffle decides which pieces start in place;
    // the tutorial skips it, and without a scoring system the order stays as it was.
    if (shapeNum != 0) {
        GamePlayUIController::tutorialBool = false;
        if (k) k->ArrayElementNumberShuffling(randomNumbers, tangram::kPieces);
    } else if (!GamePlayUIController::tutorialBool) {
        if (k) k->ArrayElementNumberShuffling(randomNumbers, tangram::kPieces);
    }
    if (k) k->gameTimeSec = 0;
    currentShapeNum = shapeNum;
    totalVisibleTrans = tangram::PiecesInPlaceAtStart(board, GamePlayUIController::tutorialBool);
    if (k) k->level = tangram::LevelNumber(board, shapeNum);
    // The tutorial's hands and ring belong to its shape only.
    TrangramPieceController::hint1Done = false;
    TrangramPieceController::hint2Done = false;
    if (play) {
        for (const Ref<GameObject>& hand : play->handAnimObj) Show(hand, false);
        Show(play->circleObj, false);
    }
    // Must follow the hiding of the hands above, or the hand it shows for the tutorial would
    // vanish again.
    if (board == 0) TutorialCheck();
    if (play)
        if (GameObject* props = play->gamePlayProps.get())
            if (auto* label = props->GetComponent<Text>()) {
                // Shape index 2 reads as "3 / " and the number of shapes per board, after the
                // board's name, or before it when the language runs right to left. Without a name
                // text only the count is written.
                const Text* name = board == 0   ? levelBegginerTxt.get()
                                   : board == 1 ? levelAdvanceTxt.get()
                                                : leveMasterTxt.get();
                const std::string count =
                    std::to_string(shapeNum + 1) + " / " + std::to_string(tangram::kShapesPerBoard);
                label->set_text(name ? (GlobalScript::RightToLeft() ? count + "   " + name->text()
                                                                    : name->text() + "   " + count)
                                     : count);
            }
    // Start from nothing placed, with every loose piece visible and every slot hidden, before the
    // next loop puts some in place.
    for (int i = 0; i < tangram::kPieces; ++i) {
        Show(trangramPieces[std::size_t(i)], true);
        Show(currentTranPieces[std::size_t(i)], false);
        if (GameObject* piece = trangramPieces[std::size_t(i)].get())
            if (auto* image = piece->GetComponent<Image>()) image->color = colour;
        Play::correctPieces[std::size_t(i)] = 0;
    }
    // Places the first totalVisibleTrans entries of randomNumbers. If it starts 4, 1 and two are
    // wanted, slots 4 and 1 appear, loose pieces 4 and 1 are hidden, and totalCorrectPieces
    // becomes 2. The entries must be distinct, or a piece would be counted twice.
    for (int j = 0; j < totalVisibleTrans && j < tangram::kPieces; ++j) {
        const int p = randomNumbers[std::size_t(j)];
        if (p < 0 || p >= tangram::kPieces) continue;
        if (GameObject* slot = currentTranPieces[std::size_t(p)].get()) {
            slot->SetActive(true);
            if (auto* image = slot->GetComponent<Image>()) image->color = colour;
        }
        Play::correctPieces[std::size_t(p)] = 1;
        Show(trangramPieces[std::size_t(p)], false);
        Play::totalCorrectPieces += 1;
    }
    // Called after the loop, so that the controller sees the pieces placed from the start.
    if (play) play->TotalCorrectPieceCount();
    // Where a script drops each piece on this shape.
    const std::size_t index = std::size_t(tangram::kShapesPerBoard * board + shapeNum);
    // A shape beyond the end of slotPivots leaves the marks where they were. Otherwise a mark sits
    // at the slot's pivot plus a quarter of kGrid on both axes plus the piece's own grip offset.
    if (index < slotPivots.size())
        for (int i = 0; i < tangram::kPieces; ++i)
            if (Transform* mark = slotMarks[std::size_t(i)].get()) {
                const Vector2 at = slotPivots[index][std::size_t(i)] +
                                   Vector2{tangram::kGrid / 4, tangram::kGrid / 4} +
                                   gripOffsets[std::size_t(i)];
                mark->set_localPosition({at.x, at.y, 0});
            }
    if (silhouette) silhouette->gameObject()->SetActive(true);
    Show(gamePlayPanel, true);
    Show(gamePlayUI, true);
    gameObject()->SetActive(false);
    Click();
    // The pieces take touches once the count-down has run.
    Show(countDownPanel, true);
}

// Also runs for the first board outside the tutorial, where it only switches the skip button off
// and the progress label on; the two are set to opposite states. Without a controller it does
// nothing.
void Levels_SevenBoardsOfSkills::TutorialCheck() {
    Play* play = Play::instance();
    if (!play) return;
    const bool tutorial = GamePlayUIController::tutorialBool;
    if (tutorial) {
        Show(play->handAnimObj[0], true);
        std::string line;
        if (GamesTranslationManager::game_Translation)
            line = GamesTranslationManager::game_Translation->games.gameInfo.tutorialstatment1_12;
        // Covers both missing translations and an empty entry, so the tutorial does not start
        // without a guide line.
        if (line.empty()) line = "Drag the pieces to cover the shape.";
        if (Text* t = play->guideText.get()) {
            if (GlobalScript::RightToLeft())
                ArabicLineFixer::instance()->SetArabicText(t, line, 8);
            else
                t->set_text(line);
        }
    }
    Show(play->skipButton, tutorial);
    Show(play->gamePlayProps, !tutorial);
}

// Leaves a finished shape for a grid, on the same board or the one BoardAfterShape picks. It does
// not write the unlocked count; OpenLevel reads whatever PlayerPrefs holds by then. Without a
// controller the shape counts as 0 stars.
void Levels_SevenBoardsOfSkills::UnlockingNextLevel() {
    if (currentLevel >= 0 && currentLevel < tangram::kBoards && currentShapeNum >= 0 &&
        currentShapeNum < tangram::kShapesPerBoard) {
        const LevelShapes& l = levels[std::size_t(currentLevel)];
        if (Transform* t = l.gamePlay_shapes[std::size_t(currentShapeNum)].get())
            t->gameObject()->SetActive(false);
        Show(l.levelBGround[std::size_t(currentShapeNum)], false);
    }
    Play* play = Play::instance();
    const int stars = play ? play->totalStar : 0;
    // Worked out before this object is shown again, because OnEnable overwrites unlockedLevels
    // with the total.
    const int next = tangram::BoardAfterShape(currentLevel, currentShapeNum, unlockedLevels, stars);
    // On a change of board the old grid is closed and the list is scrolled back to its top, so the
    // new board starts with its first shapes in view.
    if (next != currentLevel) {
        if (Transform* grid = levelPanel[std::size_t(currentLevel)].get())
            grid->gameObject()->SetActive(false);
        currentLevel = next;
        if (ScrollRect* scroll = levelSelectionScroll.get())
            scroll->set_verticalNormalizedPosition(1.0f);
    }
    // A shape's end returns to its board's grid: a replay flag still set would start it again.
    GamePlayUIController::levelReplayBool = false;
    gameObject()->SetActive(true);
    Play::correctPieces.fill(0);
    Show(gamePlayPanel, false);
    // Comes after SetActive, so that this grid is what stays on screen whatever OnEnable has done.
    OpenLevel(currentLevel);
}

// Must run before UnlockingNextLevel, which may move currentLevel to another board, so the stars
// would go to the wrong shape. The rating is stored without comparing it with the earlier one.
void Levels_SevenBoardsOfSkills::StarsDataSaving() {
    const int index = tangram::kShapesPerBoard * currentLevel + currentShapeNum;
    if (index < 0 || index >= tangram::kLevels) return;
    if (Play* play = Play::instance())
        PlayerPrefs::SetInt(levelPerformancePP[std::size_t(index)], play->totalStar);
}

// The button's counterpart of Escape in Update: an open grid is closed first, and only a press
// without one leads to the main menu. It looks at every grid, not just that of currentLevel, so it
// does not depend on that index being right.
void Levels_SevenBoardsOfSkills::Back() {
    bool anyGrid = false;
    for (const Ref<Transform>& grid : levelPanel)
        anyGrid = anyGrid || (grid && grid->gameObject()->activeSelf());
    if (anyGrid && levelSelectionPanel && levelSelectionPanel->activeSelf()) {
        for (const Ref<Transform>& grid : levelPanel)
            if (grid) grid->gameObject()->SetActive(false);
        Show(levelSelectionPanel, false);
    } else {
        gameObject()->SetActive(false);
        Show(mainMenu, true);
    }
    Click();
}

}  // namespace kq
