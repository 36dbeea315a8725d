// Pick the letters' scene: the shell with its 1:30 clock, the play's five lives and the burst where
// one goes, a shelf of six target slots over a tray of 26 letter tiles (a fixed scramble of the
// alphabet, so the letters have to be looked for), the tier splash, and the tutorial's own slots
// and tiles with a hand by each of the first six letters.
#include "games/memory/pick_the_letters/Scene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "framework/AnswerMark.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/LifeIcons.h"
#include "framework/Timer.h"
#include "games/memory/pick_the_letters/PickLettersRules.h"
#include "games/memory/pick_the_letters/PickLettersStarter.h"
#include "games/memory/pick_the_letters/PickTheLetterGameManager.h"
#include "games/memory/pick_the_letters/TutorialPickTheLetters.h"

namespace kq {

namespace {

constexpr Color kInk{0.29f, 0.17f, 0.07f, 1};
constexpr Color kSlotInk{1.0f, 0.93f, 0.7f, 1};
constexpr int kColumns = 6;
constexpr float kTileSize = 130, kColumnStep = 158, kRowStep = 160;

SpritePtr Picture(const std::string& name) {
    return Sprites::Load("pick_the_letters/" + name);
}

// Where letter i's tile lies on the tray: cell kScramble[i] of a 6 x 5 grid whose last row holds
// two cells in the middle. The order mixes the alphabet so that neighbours are not in sequence.
constexpr std::array<int, letters::kLetterCount> kScramble = {
    13, 2, 20, 7, 24, 16, 0, 10, 22, 5, 18, 3, 12, 25, 8, 15, 1, 21, 11, 6, 19, 4, 14, 23, 9, 17};

Vector2 CellAt(int cell, float centreY) {
    const int row = cell / kColumns, col = cell % kColumns;
    const int inRow = row == 4 ? 2 : kColumns;
    const float x = (float(col) - float(inRow - 1) / 2) * kColumnStep;
    const float y = centreY + (2.0f - float(row)) * kRowStep;
    return {x, y};
}

struct Board {
    std::vector<Ref<GameObject>> tiles, slots;
    std::vector<Ref<Text>> tileTexts, slotTexts;
};

// A letter tile (its button calls `onTap` with its label), hidden and at scale 0.
Ref<Text> Tile(Transform* parent, const std::string& name, int letter, Vector2 at,
               std::function<void(Text*)> onTap, Board& board) {
    Image* tile = ui::CreateImage(parent, name + letters::Letter(letter), Color::white(),
                                  {kTileSize, kTileSize}, at, Picture("tile"));
    auto* button = tile->gameObject()->AddComponent<Button>();
    Text* label =
        ui::CreateLabel(tile->transform(), name + "Text_" + letters::Letter(letter),
                        letters::Letter(letter), 76, {kTileSize, kTileSize}, {0, 6}, kInk);
    label->fontStyle = FontStyle::Bold;
    Ref<Text> ref(label);
    button->onClick.AddListener([ref, onTap] {
        if (ref) onTap(ref.get());
    });
    tile->transform()->set_localScale({0, 0, 1});
    tile->gameObject()->SetActive(false);
    board.tiles.push_back(Ref<GameObject>(tile->gameObject()));
    board.tileTexts.push_back(ref);
    return ref;
}

// The shelf of six slots, each with its letter label, hidden and at scale 0.
void Slots(Transform* parent, const std::string& prefix, float y, Board& board) {
    ui::CreatePicture(parent, prefix + "Shelf", Picture("shelf"), {1000, 240}, {0, y});
    for (int i = 0; i < letters::kSlotCount; ++i) {
        const float x = (float(i) - 2.5f) * 160.0f;
        Image* slot = ui::CreatePicture(parent, prefix + "LetterSlot" + std::to_string(i),
                                        Picture("slot"), {140, 168}, {x, y + 8});
        Text* label =
            ui::CreateLabel(slot->transform(), prefix + "LetterSlotText" + std::to_string(i), "",
                            84, {140, 150}, {0, -6}, kSlotInk);
        label->fontStyle = FontStyle::Bold;
        slot->transform()->set_localScale({0, 0, 1});
        slot->gameObject()->SetActive(false);
        board.slots.push_back(Ref<GameObject>(slot->gameObject()));
        board.slotTexts.push_back(Ref<Text>(label));
    }
}

void BuildPlay(const GameShell& shell, const GameShellOptions& options) {
    Transform* area = shell.playArea;
    GameObject* holder = GameObject::Create("PickTheLetterGameManager");
    auto* m = holder->AddComponent<PickTheLetterGameManager>();
    m->timer = Ref<Timer>(shell.timer);
    m->_defaultAnswerImage = Picture("tile");
    m->_selectedAnswerImage = Picture("tile_found");
    m->_rightWrongTemplate = AnswerMark::Template({120, 120});
    m->_correctImage = shell.scorer->correctSprite;
    m->_wrongImage = shell.scorer->wrongSprite;

    RectTransform* lives = ui::CreateRect("LifeParent", area, {500, 80}, {0, 720});
    for (int i = 0; i < m->life; ++i)
        ui::CreatePicture(lives, "LetterLife" + std::to_string(i), Picture("heart"), {70, 70},
                          {-160.0f + 80.0f * float(i), 0});
    m->lifeParent = Ref<Transform>(lives);
    m->lifeDestoryPS = Ref<Image>(CreateLifeBurst(area, Picture("burst"), {0, 720}));

    Board board;
    Slots(area, "", 470, board);
    ui::CreatePicture(area, "LetterTray", Picture("tray"), {1000, 860}, {0, -260});
    Ref<PickTheLetterGameManager> ref(m);
    for (int letter = 0; letter < letters::kLetterCount; ++letter)
        Tile(
            area, "LetterTile_", letter, CellAt(kScramble[size_t(letter)], -260),
            [ref](Text* label) {
                if (ref) ref->CheckAnswer(label);
            },
            board);
    m->_answerLetters = board.tiles;
    m->_answerLetterText = board.tileTexts;
    m->_questionLetters = board.slots;
    m->_questionLetterText = board.slotTexts;

    auto* splash = BuildLevelSplash<LevelLoadingPickLetters>(area, "LevelLoadingPickLetters");
    splash->LoadingTimer = 2.0f;
    m->_levelLoadingPickLetters = Ref<LevelLoadingPickLetters>(splash);
    shell.gamePlayPanel->AddComponent<PickLettersStarter>()->manager = ref;
    (void)options;
}

void BuildTutorial(const GameShell& shell) {
    Transform* area = shell.tutorialArea;
    GameObject* holder = ui::CreateRect("TutorialPickTheLetters", area, {1080, 1920})->gameObject();
    ui::Stretch(static_cast<RectTransform*>(holder->transform()));
    Transform* root = holder->transform();
    // Made inactive first so that its first frame comes after the scene is wired.
    holder->SetActive(false);
    auto* t = holder->AddComponent<TutorialPickTheLetters>();
    t->_defaultAnswerImage = Picture("tile");
    t->_selectedAnswerImage = Picture("tile_found");
    t->_rightWrongTemplate = AnswerMark::Template({120, 120});
    t->_correctImage = shell.scorer->correctSprite;
    t->_wrongImage = shell.scorer->wrongSprite;
    t->_instructionText = Ref<Text>(shell.guideText);
    Transform* guideBox = shell.guideText->transform()->parent();
    Text* wrong = ui::CreateLabel(guideBox, "TutorialWrongText", "", 46, {960, 190}, {},
                                  {0.78f, 0.16f, 0.16f, 1});
    wrong->transform()->set_localScale({0, 0, 1});
    t->_wrongAtemptText = Ref<Text>(wrong);
    t->_tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    t->_tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);

    Board board;
    Slots(root, "Tutorial", 430, board);
    ui::CreatePicture(root, "TutorialLetterTray", Picture("tray"), {1000, 860}, {0, -300});
    Ref<TutorialPickTheLetters> ref(t);
    auto tap = [ref](Text* label) {
        if (ref) ref->CheckAnswer(label);
    };
    for (int letter = 0; letter < letters::kLetterCount; ++letter) {
        const Vector2 at = CellAt(kScramble[size_t(letter)], -300);
        if (letter >= letters::kSlotCount) {
            Tile(root, "TutorialLetterTile_", letter, at, tap, board);
            continue;
        }
        // The first six letters stand in a position with their hand.
        RectTransform* position = ui::CreateRect("TutorialPosition_" + letters::Letter(letter),
                                                 root, {kTileSize, kTileSize}, at);
        Tile(position, "TutorialLetterTile_", letter, {0, 0}, tap, board);
        Image* hand = ui::CreatePicture(position, "TutorialHand_" + letters::Letter(letter),
                                        Picture("hand"), {100, 100}, {42, -62});
        hand->gameObject()->SetActive(false);
        t->_answerButtonsPositions.push_back(Ref<Transform>(position));
        t->_hintHands.push_back(Ref<GameObject>(hand->gameObject()));
    }
    t->_answerLetters = board.tiles;
    t->_answerLetterText = board.tileTexts;
    t->_questionLetters = board.slots;
    t->_questionLetterText = board.slotTexts;
    holder->SetActive(true);
}

}  // namespace

void BuildPickTheLettersScene() {
    GameShellOptions options;
    options.gameId = 22;
    options.tutorialPP = "TutorialPickLetters";
    options.highestScorePP = "PickLettersHighScore";
    options.correctAnswersPP = "PickLettersCorrectAnswers";
    options.gameTranslationPP = "PickLettersTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1000;  // no last level: the service keeps levels up to 1000
    options.clockMinutes = 1;        // the game sets 1:30 when the play starts
    options.clockSeconds = 30;
    options.background = {0.93f, 0.97f, 0.9f, 1};
    GameShell shell = BuildGameShell(options);
    BuildPlay(shell, options);
    BuildTutorial(shell);
}

GameRegistration games::pick_the_letters() {
    return {22, BuildPickTheLettersScene};
}

}  // namespace kq
