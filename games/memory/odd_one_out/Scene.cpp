// Odd one out's scene: the shell with its clock, a 4 x 4 board of pieces, the play's own lives and
// the burst where one goes, the level splash, the tutorial's board of seven and the start panel's
// demo board of five.
#include "games/memory/odd_one_out/Scene.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "framework/AnswerMark.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/LifeIcons.h"
#include "framework/Timer.h"
#include "games/memory/odd_one_out/MainMenuODD.h"
#include "games/memory/odd_one_out/OddManager.h"
#include "games/memory/odd_one_out/OddStarter.h"
#include "games/memory/odd_one_out/PieceODD.h"
#include "games/memory/odd_one_out/TutorialODD.h"

namespace kq {

namespace {

// Must match the number of pictures drawn for each family, since the names run from _0 to _5.
constexpr int kFamilySize = 6;
// The distance between the centres of neighbouring places. Cells are 20 smaller, which leaves a
// gap of 20 between them.
constexpr float kCell = 235;

SpritePtr Picture(const std::string& name) {
    return Sprites::Load("odd_one_out/" + name);
}

// The position in the list is the number in the picture's name, so the indices that the rules draw
// can be used on this list directly.
std::vector<SpritePtr> Family(const std::string& name) {
    std::vector<SpritePtr> list;
    for (int k = 0; k < kFamilySize; ++k) list.push_back(Picture(name + "_" + std::to_string(k)));
    return list;
}

// A place on a board; child 0 its piece (hidden until laid out), a tap target unless `plain`.
Ref<Transform> Place(Transform* board, const std::string& prefix, int k, Vector2 at, bool plain) {
    // The cell picture is a sibling of the place, not its child. The piece must be child 0 of the
    // place, because the tutorial reaches it with GetChild(0).
    Image* cell = ui::CreateImage(board, prefix + "Cell" + std::to_string(k), Color::white(),
                                  {kCell - 20, kCell - 20}, at, Picture("cell"));
    cell->raycastTarget = false;
    RectTransform* place =
        ui::CreateRect(prefix + "Place" + std::to_string(k), board, {kCell - 20, kCell - 20}, at);
    Image* piece =
        ui::CreateImage(place, prefix + "Piece" + std::to_string(k), Color::white(), {140, 140});
    // A plain piece gets neither Button nor PieceODD, so it cannot be tapped and has no Appearing
    // to call: whoever lays it out must show it by other means.
    if (plain) {
        piece->raycastTarget = false;
    } else {
        piece->gameObject()->AddComponent<Button>();
        piece->gameObject()->AddComponent<PieceODD>();
    }
    piece->gameObject()->SetActive(false);
    return Ref<Transform>(place);
}

// A board picture with `rows` x 4 places (the last row may hold fewer), `count` in all.
std::vector<Ref<Transform>> Board(Transform* parent, const std::string& prefix, int count,
                                  Vector2 centre, bool plain) {
    // Rounds up, so a part-filled row counts: 5 and 7 places take two rows, 16 take four.
    const int rows = (count + 3) / 4;
    Image* board =
        ui::CreateImage(parent, prefix + "Board", Color::white(),
                        {4 * kCell + 60, float(rows) * kCell + 60}, centre, Picture("board"));
    board->raycastTarget = false;
    board->preserveAspect = false;
    std::vector<Ref<Transform>> places;
    for (int k = 0; k < count; ++k) {
        const int row = k / 4, col = k % 4;
        // Only the last row can be short, and it is centred by its own number of places. With 7
        // places the second row holds three, at x = -235, 0 and 235. With 5 it holds one, at 0.
        const int inRow = row == rows - 1 ? count - 4 * row : 4;
        const float x = (float(col) - float(inRow - 1) / 2) * kCell;
        // Row 0 gets the largest y and the rows are balanced around the board's centre: two rows
        // stand at 117.5 and -117.5.
        const float y = (float(rows - 1) / 2 - float(row)) * kCell;
        places.push_back(Place(board->transform(), prefix, k, {x, y}, plain));
    }
    return places;
}

Transform* Hand(Transform* parent, const std::string& name) {
    Image* hand = ui::CreateImage(parent, name, Color::white(), {110, 110}, {}, Picture("hand"));
    // The hand is laid over the piece to be tapped, so it must not take the tap itself.
    hand->raycastTarget = false;
    hand->gameObject()->SetActive(false);
    return hand->transform();
}

void BuildDemo(const GameShell& shell) {
    // Below the start panel's labels and buttons, small.
    RectTransform* area = ui::CreateRect("OddDemo", shell.startArea, {1000, 600}, {0, -760});
    // Shrinks the whole demo at once, so Board can use its normal measures: the 1000 x 530 board
    // of five comes out 550 wide.
    area->set_localScale({0.55f, 0.55f, 1});
    auto* demo = area->gameObject()->AddComponent<MainMenuODD>();
    demo->elementsPlaces = Board(area, "Demo", 5, {0, 0}, true);
    demo->blueSprites = Family("blue");
    demo->yellowSprites = Family("yellow");
    demo->greenSprites = Family("green");
    // Equal to the number of places built above; change the two together.
    demo->totalElements = 5;
    demo->hand = Ref<Transform>(Hand(area, "DemoHand"));
    demo->rightWrongTemplate = AnswerMark::Template({150, 150});
    demo->correctImg = shell.scorer->correctSprite;
    demo->correctClip = AudioClips::Get("correct");
}

void BuildTutorial(const GameShell& shell) {
    Transform* area = shell.tutorialArea;
    GameObject* holder = ui::CreateRect("TutorialODD", area, {1080, 1920})->gameObject();
    ui::Stretch(static_cast<RectTransform*>(holder->transform()));
    auto* t = holder->AddComponent<TutorialODD>();
    // Built with tappable pieces, unlike the demo's board. The seven places match totalElements
    // below, which GuideSplit shares out as one odd piece, three of B and three of C.
    t->elementsPlaces = Board(holder->transform(), "Tutorial", 7, {0, 60}, false);
    t->blueSprites = Family("blue");
    t->yellowSprites = Family("yellow");
    t->greenSprites = Family("green");
    t->totalElements = 7;
    // SetAttempt counts this down before each layout, so 5 means five attempts, of which the first
    // two get the hand.
    t->totalAttempt = 5;
    t->rightWrongTemplate = AnswerMark::Template({150, 150});
    t->correctImg = shell.scorer->correctSprite;
    t->wrongImg = shell.scorer->wrongSprite;
    t->InstructionText = Ref<Text>(shell.guideText);
    // The tutorial hands both panels to the scorer's end coroutine after the last attempt.
    t->tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);
    t->correctClip = AudioClips::Get("correct");
    t->wrongClip = AudioClips::Get("wrong");
    t->hand = Ref<Transform>(Hand(holder->transform(), "TutorialHand"));
}

}  // namespace

void BuildOddOneOutScene() {
    GameShellOptions options;
    options.gameId = 21;
    options.tutorialPP = "TutorialOddOneOut";
    options.highestScorePP = "OddOneOutHighScore";
    options.correctAnswersPP = "OddOneOutCorrectAnswers";
    options.gameTranslationPP = "OddOneOutTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1000;  // no last level: the service keeps levels up to 1000
    options.clockMinutes = 1;        // set per level by the game
    options.clockSeconds = 30;
    options.background = {0.98f, 0.93f, 0.86f, 1};
    // Comes first, because everything below hangs on the shell's areas or takes its scorer, timer
    // and panels.
    GameShell shell = BuildGameShell(options);
    Transform* area = shell.playArea;

    // The demo's objects come before the play's.
    BuildDemo(shell);

    // The manager lives outside the panels: it takes the server's reply before the play shows.
    GameObject* managerObject = GameObject::Create("OddManager");
    auto* m = managerObject->AddComponent<OddManager>();
    // Sixteen places make four full rows on a 1000 x 1000 board.
    m->elementsPlaces = Board(area, "", 16, {0, -20}, false);
    m->blueSprites = Family("blue");
    m->yellowSprites = Family("yellow");
    m->greenSprites = Family("green");
    // Every family must hold the three pictures an attempt draws.
    for (const auto* family : {&m->blueSprites, &m->yellowSprites, &m->greenSprites})
        if (family->size() < 3) Debug::LogError("odd one out: a colour family has < 3 pictures");
    m->rightWrongTemplate = AnswerMark::Template({150, 150});
    m->correctImg = shell.scorer->correctSprite;
    m->wrongImg = shell.scorer->wrongSprite;
    m->GamePlayPanel = Ref<Transform>(area);
    m->timer = Ref<Timer>(shell.timer);
    RectTransform* lives = ui::CreateRect("LifeParent", area, {500, 80}, {0, 720});
    // One heart for each life, read from the manager so that the row follows maxLife. The hearts
    // stand 80 apart from x = -160, so five of them reach 160 and are centred; another number
    // needs a new starting x.
    for (int i = 0; i < m->maxLife; ++i) {
        Image* heart = ui::CreateImage(lives, "OddLife" + std::to_string(i), Color::white(),
                                       {70, 70}, {-160.0f + 80.0f * float(i), 0}, Picture("heart"));
        heart->raycastTarget = false;
    }
    m->lifeParent = Ref<Transform>(lives);
    // Given the same position as the row of hearts, so move both together.
    m->lifeDestoryPS = Ref<Image>(CreateLifeBurst(area, Picture("burst"), {0, 720}));

    auto* splash = BuildLevelSplash<LevelLoadingODD>(area, "LevelLoadingODD");
    splash->LoadingTimer = 2.0f;
    m->levelLoadingODD = Ref<LevelLoadingODD>(splash);
    // The starter calls StartGame from OnEnable, so it is added only after the manager has its
    // places, pictures, lives and splash.
    shell.gamePlayPanel->AddComponent<OddStarter>();

    BuildTutorial(shell);
}

GameRegistration games::odd_one_out() {
    // The same number as options.gameId above; the two must stay equal.
    return {21, BuildOddOneOutScene};
}

}  // namespace kq
