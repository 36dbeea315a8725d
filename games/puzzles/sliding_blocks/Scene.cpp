// The sliding-blocks scene: the shell, the 6 x 6 board with its exit, the controller on an object
// of its own (the tutorial and the play share it), undo and hint buttons, the level splash, the
// tutorial's puzzles and the start panel's demo.
#include "games/puzzles/sliding_blocks/Scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/Timer.h"
#include "games/puzzles/sliding_blocks/GameControllerUM.h"
#include "games/puzzles/sliding_blocks/GameStarterUM.h"
#include "games/puzzles/sliding_blocks/MainMenuHandlerUM.h"
#include "games/puzzles/sliding_blocks/SlidingPictures.h"
#include "games/puzzles/sliding_blocks/TutorialUM.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

const Color kInk{0.16f, 0.1f, 0.06f, 1};

// The tutorial's puzzles, solvable in 1, 2 and 3 slides; the last is the one to try alone.
const char* kTutorialPuzzles[] = {
    "0-2-1-2\n1-3-3-2\n1-0-0-2\n",
    "0-2-0-2\n1-1-3-2\n0-5-0-3\n1-3-5-3\n",
    "0-2-1-2\n1-0-3-3\n0-4-2-2\n",
};

// A world sprite of the board's frame (drawn under the blocks).
void WorldSprite(const std::string& name, const SpritePtr& sprite, Vector3 position, int order) {
    GameObject* go = GameObject::Create(name);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    go->transform()->set_position(position);
}

// The demo's three rectangles on the start panel: created before the play's objects.
void BuildDemo(Transform* startArea) {
    // A small board in the panel's lower right, clear of its labels and buttons.
    RectTransform* area = ui::CreateRect("SlidingDemo", startArea, {720, 720}, {360, -740});
    area->set_localScale({0.42f, 0.42f, 1});
    ui::CreateImage(area, "DemoBoard", Color::white(), {720, 720}, {}, sliding::pictures::Board())
        ->raycastTarget = false;
    // Vertical pieces are the horizontal picture turned a quarter.
    auto piece = [&](const std::string& name, bool vertical, bool player, Vector2 at) {
        Image* i = ui::CreateImage(area, name, Color::white(), {226, 113}, at,
                                   sliding::pictures::Block(player));
        i->raycastTarget = false;
        if (vertical) i->transform()->set_localEulerAngles({0, 0, 90});
        return static_cast<RectTransform*>(i->transform());
    };
    auto* demo = area->gameObject()->AddComponent<MainMenuHandlerUM>();
    demo->block_1 = Ref<RectTransform>(piece("block_1", false, true, {-230, 60}));
    demo->block_2 = Ref<RectTransform>(piece("block_2", true, false, {271, 180}));
    demo->block_3 = Ref<RectTransform>(piece("block_3", true, false, {127, 60}));
}

}  // namespace

void BuildSlidingBlocksScene() {
    GameShellOptions options;
    options.gameId = 18;
    options.tutorialPP = "TutorialSlidingBlocks";
    options.highestScorePP = "SlidingBlocksHighScore";
    options.correctAnswersPP = "SlidingBlocksCorrectAnswers";
    options.gameTranslationPP = "SlidingBlocksTranslation";
    options.basicScoreIncrement = 100;
    options.levelBonusIndex = 9;
    options.clockMinutes = 1;  // set per level by the game
    options.clockSeconds = 31;
    options.background = {0.96f, 0.9f, 0.78f, 1};
    // No last level: the service keeps levels up to 1000.
    options.gameTotalLevels = 1000;
    GameShell shell = BuildGameShell(options);
    Transform* area = shell.playArea;

    BuildDemo(shell.startArea);

    // The board: frame, exit, grid under the blocks.
    GameObject* controllerObject = GameObject::Create("GameControllerUM");
    auto* c = controllerObject->AddComponent<GameControllerUM>();
    const float cell = c->boxSize / 100.0f;
    WorldSprite("BoardFrame", sliding::pictures::Board(),
                {c->LeftTopPos.x + 3 * cell, c->LeftTopPos.y - 3 * cell, 2}, -2);
    WorldSprite("BoardExit", sliding::pictures::Exit(),
                {c->LeftTopPos.x + 6 * cell + 0.32f, c->LeftTopPos.y - 2.5f * cell, 2}, -1);

    c->PlayerSprite = sliding::pictures::Block(true);
    c->otherSprite = sliding::pictures::Block(false);
    c->HintSprite = sliding::pictures::HintMarker();
    c->handSprite = sliding::pictures::Hand();
    c->arrowSprite = sliding::pictures::Arrow();
    for (int k = 0; k < 5; ++k) c->hintIcons.push_back(sliding::pictures::HintButton(k));
    GameObject* arrow = GameObject::Create("HintArrow", controllerObject->transform());
    auto* arrowRenderer = arrow->AddComponent<SpriteRenderer>();
    arrowRenderer->sprite = c->arrowSprite;
    arrowRenderer->sortingOrder = 5;
    arrow->transform()->set_position({500, 500, 0});
    c->HintArrow = Ref<GameObject>(arrow);
    c->timer = Ref<Timer>(shell.timer);

    // Undo and hint under the board.
    Ref<GameControllerUM> ctl(c);
    Button* undo = kit::Action("UndoButton", area, "", Color::white(),
                               kit::Spot::Centre({-200, -640}, {200, 200}), [ctl] {
                                   if (GameControllerUM* g = ctl.get()) g->Undo();
                               });
    if (auto* img = undo->gameObject()->GetComponent<Image>())
        img->sprite = sliding::pictures::Undo();
    Button* hint = kit::Action("HintButton", area, "", Color::white(),
                               kit::Spot::Centre({200, -640}, {200, 200}), [ctl] {
                                   if (GameControllerUM* g = ctl.get()) g->ClickToHint();
                               });
    c->undoBtn = Ref<Button>(undo);
    c->hintBtn = Ref<Button>(hint);
    c->hintBtnImage = Ref<Image>(hint->gameObject()->GetComponent<Image>());
    // The bulb from the first frame on (the splash shows the buttons before the play sets them).
    c->hintBtnImage->sprite = c->hintIcons.front();
    Text* price =
        ui::CreateText(hint->transform(), "HintPriceText", "200", 44, {180, 60}, {0, -52}, kInk);
    price->alignment = TextAnchor::MiddleCenter;
    price->raycastTarget = false;
    c->hintPriceText = Ref<Text>(price);
    undo->set_interactable(false);

    // The level splash over the play.
    auto* loading = BuildLevelSplash<LevelLoadingUM>(area, "LevelLoadingUM");
    loading->LoadingTimer = 2.0f;
    c->levelLoadingUm = Ref<LevelLoadingUM>(loading);

    shell.gamePlayPanel->AddComponent<GameStarterUM>();

    // The tutorial: three puzzles on the same board, the instruction in the guide line.
    auto* tutorial = shell.tutorialPanel->AddComponent<TutorialUM>();
    for (const char* p : kTutorialPuzzles) tutorial->levelStr.push_back(p);
    tutorial->tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    tutorial->tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);
    tutorial->InstructionText = Ref<Text>(shell.guideText);
    c->tutorialUM = Ref<TutorialUM>(tutorial);
}

GameRegistration games::sliding_blocks() {
    return {18, BuildSlidingBlocksScene};
}

}  // namespace kq
