// The calculation-search scene: the shell with its start panel waiting for play (and the demo
// on it), the operation pop-up, the seven board containers with the texts around them, the
// segments over them, the hint button, the level splash, and the tutorial's fixed board with
// its hand.
#include "games/numbers/calculation_search/Scene.h"

#include <string>
#include <vector>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "framework/GamePlayUIController.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/Timer.h"
#include "games/numbers/calculation_search/BoardRules.h"
#include "games/numbers/calculation_search/CalculationSearchManager.h"
#include "games/numbers/calculation_search/CanvasLine.h"
#include "games/numbers/calculation_search/LevelGenerator.h"
#include "games/numbers/calculation_search/LineScript.h"
#include "games/numbers/calculation_search/MainMenuPlayBox.h"
#include "games/numbers/calculation_search/NumController.h"
#include "games/numbers/calculation_search/OperationSelection.h"
#include "games/numbers/calculation_search/TutorialCalculationSearch.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {

// Assembles the scene's objects and wires them together; play itself runs in the components
// attached here. BuildCalculationSearchScene builds the shell first, since the rest hangs from its
// panels, then the manager object, which carries the manager, the generator and the line script.
// The demo, the tutorial and the generator's numPrefab all make their cells with MakeCell.
// Callbacks reach their component through a Ref and check it before use.
const Color kInk{0.12f, 0.16f, 0.27f, 1};
const Color kCellInk{0.13f, 0.2f, 0.38f, 1};

SpritePtr Picture(const std::string& name, int w, int h) {
    return Sprites::Load("calculation_search/" + name, w, h);
}

// Traced equations' colours, translucent so that the numbers show through.
std::vector<Color> LineColors() {
    return {{0.93f, 0.26f, 0.26f, 0.62f}, {0.98f, 0.6f, 0.1f, 0.62f},  {0.18f, 0.7f, 0.34f, 0.62f},
            {0.2f, 0.5f, 0.95f, 0.62f},   {0.66f, 0.3f, 0.86f, 0.62f}, {0.08f, 0.7f, 0.72f, 0.62f}};
}

// The side of a board of n in reference pixels: the 9 x 9 board spans 990 of the 1080.
float BoardSide(int n) {
    static const float sides[] = {600, 720, 850, 900, 945, 960, 990};
    // The table starts at n = 3, so n - 3 is the index: 5 gives sides[2] = 850. The clamp gives a
    // smaller or larger n the nearest end of the table.
    return sides[std::max(0, std::min(6, n - 3))];
}

// One cell: the tile and its number (numbers are never mirrored or shaped).
NumController* MakeCell(Transform* parent, float pitch, const std::string& name = "Cell") {
    // The remaining 12% is the gap between neighbours: at a pitch of 110 the tile is 96.8 wide and
    // 13.2 stays free.
    const float side = pitch * 0.88f;
    Image* tile =
        ui::CreateImage(parent, name, Color::white(), {side, side}, {}, Picture("cell", 200, 200));
    tile->raycastTarget = false;
    // The number scales with the pitch and is cut to a whole size: 110 gives 46, 220 gives 92. The
    // label is empty until set_Num writes it.
    Text* label = ui::CreateText(tile->transform(), "NumText", "", int(pitch * 0.42f), {side, side},
                                 {0, 4}, kCellInk);
    label->alignment = TextAnchor::MiddleCenter;
    label->fontStyle = FontStyle::Bold;
    label->raycastTarget = false;
    auto* cell = tile->gameObject()->AddComponent<NumController>();
    cell->numText = Ref<Text>(label);
    cell->face = Ref<Image>(tile);
    return cell;
}

Text* Line(Transform* parent, const std::string& name, int size, Vector2 box, Vector2 at,
           Color color = kInk) {
    return ui::CreateLabel(parent, name, "", size, box, at, color);
}

// The operation pop-up: the instruction and four cards, each a badge and its word.
OperationSelection* BuildOperationPopup(Transform* root, Ref<CalculationSearchManager> manager) {
    Image* screen =
        ui::CreateImage(root, "OperationSelectionScreen", {0.05f, 0.1f, 0.2f, 0.82f}, {1080, 1920});
    ui::Stretch(screen->rectTransform());
    auto* pop = screen->gameObject()->AddComponent<OperationSelection>();
    Image* card = ui::CreateImage(
        screen->transform(), "OperationCard", {0.98f, 0.96f, 0.9f, 1}, {960, 1100}, {0, 0},
        Sprites::Generate(
            {SpriteShape::RoundedRect, {0.98f, 0.96f, 0.9f, 1}, "", Color::white(), 320, 360, 6}));
    card->raycastTarget = true;
    Text* instruction =
        Line(card->transform(), "OperationInstructionText", 56, {880, 180}, {0, 430});
    // This wording and the words in `ops` stay only where OperationSelection finds no translation
    // for their keys.
    instruction->set_text("Find two numbers closest to");
    RectTransform* box = ui::CreateRect("OperationBox", card->transform(), {880, 800}, {0, -80});
    struct Op {
        const char* sign;
        const char* button;
        const char* picture;
        const char* word;
        Vector2 at;
    };
    // The order is tied to the assignments at the end: words[0] goes to SumText and words[3] to
    // DivideText. Reordering the cards without changing those would give a card another
    // operation's word.
    const Op ops[] = {{"+", "SumButton", "op_sum", "sum", {-215, 190}},
                      {"-", "SubtractButton", "op_subtract", "difference", {215, 190}},
                      {"*", "MultiplyButton", "op_multiply", "product", {-215, -200}},
                      {"/", "DivideButton", "op_divide", "quotient", {215, -200}}};
    Ref<OperationSelection> popRef(pop);
    Text* words[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Op& op = ops[i];
        Image* face = ui::CreateImage(box, op.button, Color::white(), {400, 360}, op.at,
                                      Sprites::Generate({SpriteShape::RoundedRect, Color::white(),
                                                         "", Color::white(), 200, 180, 5}));
        auto* button = face->gameObject()->AddComponent<Button>();
        button->targetGraphic = face;
        // Copied into the closure, since `op` refers to an array that is gone when the button is
        // pressed.
        const std::string sign = op.sign;
        button->onClick.AddListener([popRef, sign] {
            if (OperationSelection* p = popRef.get()) p->SelectOperation(sign);
        });
        // The word is the first child: it grows in last.
        words[i] =
            Line(face->transform(), std::string(op.button) + "Text", 50, {380, 90}, {0, -125});
        words[i]->set_text(op.word);
        Image* badge =
            ui::CreateImage(face->transform(), std::string(op.button) + "Icon", Color::white(),
                            {190, 190}, {0, 40}, Picture(op.picture, 200, 200));
        badge->raycastTarget = false;
    }
    // The box, not the card: OperationSelection scales this object's children one by one as
    // buttons, so it must hold nothing else.
    pop->PopupBox = Ref<Transform>(box);
    pop->InstructionText = Ref<Text>(instruction);
    pop->SumText = Ref<Text>(words[0]);
    pop->SubstractText = Ref<Text>(words[1]);
    pop->MultiplyText = Ref<Text>(words[2]);
    pop->DivideText = Ref<Text>(words[3]);
    screen->gameObject()->SetActive(false);
    (void)manager;
    return pop;
}

// The start panel's demo: a pictured 3 x 3 board; a first segment, then one equation drawn as
// two segments in one colour (2 + 6 = 8).
void BuildDemo(Transform* startArea) {
    // The area is three pitches of 110 wide, so the grid fills it exactly and the 360 plate shows
    // 15 around it.
    RectTransform* area = ui::CreateRect("CalcDemo", startArea, {330, 330}, {0, -760});
    Image* plate = ui::CreateImage(area, "DemoBoard", Color::white(), {360, 360}, {},
                                   Picture("demo_board", 400, 400));
    plate->raycastTarget = false;
    const int numbers[9] = {4, 3, 7, 2, 6, 8, 9, 1, 5};
    std::vector<Transform*> cells;
    for (int i = 0; i < 9; ++i) {
        NumController* cell = MakeCell(area, 110, "DemoCell" + std::to_string(i));
        // Row by row, centred on the middle cell, y upwards: i = 5 is row 1, column 2, placed at
        // (110, 0).
        cell->transform()->set_localPosition(
            {float(i % 3 - 1) * 110.0f, float(1 - i / 3) * 110.0f, 0});
        cell->set_Num(numbers[i]);
        cells.push_back(cell->transform());
    }
    // Created after the plate and cells, so as a later sibling it draws over them.
    RectTransform* lines = ui::CreateRect("DemoLines", area, {330, 330});
    auto* demo = area->gameObject()->AddComponent<MainMenuPlayBox>();
    demo->audioClipHighlight = AudioClips::Get("highlight");
    // Cell indices: 0 to 1 is the loose first segment (4 to 3), then 3 to 4 and 4 to 5 share cell
    // 4 and trace 2, 6, 8. MainMenuPlayBox gives segments 1 and 2 one colour, so the equation must
    // stay in those two slots.
    const int from[3] = {0, 3, 4}, to[3] = {1, 4, 5};
    for (int s = 0; s < 3; ++s) {
        LineRenderer* l = CreateCanvasLine("DemoLine" + std::to_string(s), lines);
        l->set_widths(0.22f);
        l->numCapVertices = 50;
        l->gameObject()->SetActive(false);
        demo->LineSList.push_back(
            {Ref<LineRenderer>(l),
             {Ref<Transform>(cells[size_t(from[s])]), Ref<Transform>(cells[size_t(to[s])])}});
    }
}

// The tutorial's fixed board, its segments' layer and the hand.
void BuildTutorial(const GameShell& shell, CalculationSearchManager* manager) {
    Transform* area = shell.tutorialArea;
    const calc::TutorialBoard board = calc::MakeTutorialBoard();
    const float side = 660, pitch = side / 3;
    RectTransform* holder = ui::CreateRect("TutorialBoard", area, {side, side}, {0, -80});
    Image* plate = ui::CreateImage(holder, "TutorialPlate", Color::white(), {side + 60, side + 60},
                                   {}, Picture("tutorial_board", 400, 400));
    plate->raycastTarget = false;
    auto* tutorial = shell.tutorialPanel->AddComponent<TutorialCalculationSearch>();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            NumController* cell = MakeCell(holder, pitch, calc::CellName(r, c));
            cell->transform()->set_localPosition(
                {float(c - 1) * pitch, float(1 - r) * pitch, -200});
            cell->set_Num(board.num[size_t(r * 3 + c)]);
            cell->placed = true;
            // Filled row by row, so cell (r, c) is numList[r * 3 + c]; the hand's path and the
            // segments below index it that way.
            tutorial->numList.push_back(Ref<NumController>(cell));
        }
    RectTransform* lines = ui::CreateRect("TutorialLines", area, {side, side}, {0, -80});
    // Turns each equation's cell names into transforms for the hand: row 2, column 1 gives
    // numList[7]. A name that does not parse is left out, which shortens that path.
    for (const auto& combi : board.handCombiList) {
        TutorialCalculationSearch::TutoCombi t;
        for (const std::string& name : combi) {
            const auto rc = calc::ParseCellName(name);
            if (rc)
                t.posObjs.push_back(Ref<Transform>(
                    tutorial->numList[size_t(rc->first * 3 + rc->second)]->transform()));
        }
        tutorial->handCombiList.push_back(t);
    }
    // The self-drawing demonstration's segments along the two equations (started by no code).
    const int segs[3][2] = {{0, 1}, {3, 7}, {7, 8}};
    // Segments 1 and 2 meet in cell 7 and take the same colour, marking them as one equation;
    // segment 0 has its own.
    const Color colours[3] = {LineColors()[0], LineColors()[3], LineColors()[3]};
    for (int s = 0; s < 3; ++s) {
        LineRenderer* l = CreateCanvasLine("TutorialDemoLine" + std::to_string(s), lines);
        l->set_widths(0.18f);
        l->numCapVertices = 50;
        l->gameObject()->SetActive(false);
        tutorial->LineSList.push_back(
            {Ref<LineRenderer>(l),
             {Ref<Transform>(tutorial->numList[size_t(segs[s][0])]->transform()),
              Ref<Transform>(tutorial->numList[size_t(segs[s][1])]->transform())},
             colours[s]});
    }
    Image* hand = ui::CreateImage(area, "TutorialHand", Color::white(), {120, 120}, {},
                                  Picture("hand", 120, 120));
    hand->raycastTarget = false;
    // The pivot sits near the picture's upper edge, at mid-width, so placing the hand on a cell
    // leaves most of the picture below that point.
    hand->rectTransform()->set_pivot({0.5f, 0.95f});
    hand->gameObject()->SetActive(false);
    tutorial->hand = Ref<Transform>(hand->transform());
    tutorial->needTotalCombination = 2;
    tutorial->tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    tutorial->tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);
    tutorial->InstructionText = Ref<Text>(shell.guideText);
    tutorial->linesParent = Ref<Transform>(lines);
    (void)manager;
}

}  // namespace

void BuildCalculationSearchScene() {
    GameShellOptions options;
    options.gameId = 15;
    options.tutorialPP = "TutorialC";
    options.highestScorePP = "CalcSearchHighScore";
    options.correctAnswersPP = "CalcSearchCorrectAnswers";
    options.gameTranslationPP = "CalcSearchTranslation";
    options.basicScoreIncrement = 100;
    options.levelBonusIndex = 4;
    options.levelBonusPoints = 500;
    options.gameTotalLevels = 1;  // the service keeps no levels of this game
    options.clockMinutes = 3;     // set per level by the game
    options.clockSeconds = 0;
    options.background = {0.95f, 0.93f, 0.87f, 1};
    GameShell shell = BuildGameShell(options);
    Transform* root = shell.canvas->transform();
    Transform* area = shell.playArea;

    GameObject* managerObject = GameObject::Create("CalculationSearchManager");
    auto* m = managerObject->AddComponent<CalculationSearchManager>();
    // Callbacks take this copy instead of `m`, so a press after the manager's destruction finds
    // null rather than a dangling pointer.
    Ref<CalculationSearchManager> mgr(m);
    // Set while building, because LineScript and MainMenuPlayBox copy the list in their Start; a
    // later change would not reach them.
    m->lineColors = LineColors();
    m->LevelNum = 1;
    m->totalHint = 3;
    m->audioClipHighlight = AudioClips::Get("highlight");
    m->mainMenuPanel = Ref<GameObject>(shell.startPanel);
    m->tutorialScreen = Ref<GameObject>(shell.tutorialPanel);
    m->gameOverScreen = Ref<GameObject>(shell.scoreBoardPanel);
    m->countDownScreen = Ref<GameObject>(shell.countDownPanel);
    m->pauseScreen = Ref<GameObject>(shell.pausePanel);
    m->GamePlayPanel = Ref<GameObject>(shell.gamePlayPanel);
    m->timer = Ref<Timer>(shell.timer);
    shell.controller->playAction = [mgr] {
        if (CalculationSearchManager* c = mgr.get()) c->ClickTOPlay();
    };

    BuildDemo(shell.startArea);

    // The board: its containers, the texts above and below, and the segments over it.
    RectTransform* boardArea = ui::CreateRect("BoardArea", area, {1080, 1200}, {0, -40});
    auto* generator = managerObject->AddComponent<LevelGenerator>();
    // One hidden container for each board size, pushed in ascending order, so the board of n is
    // AllPlayBox[n - 3]: n = 7 is index 4.
    for (int n = 3; n <= 9; ++n) {
        const float side = BoardSide(n);
        RectTransform* box =
            ui::CreateRect("PlayBox" + std::to_string(n), boardArea, {side, side}, {});
        Image* plate = ui::CreateImage(box, "BoardPlate", Color::white(), {side + 50, side + 50},
                                       {}, Picture("board", 400, 400));
        plate->raycastTarget = false;
        box->gameObject()->SetActive(false);
        generator->AllPlayBox.push_back(Ref<RectTransform>(box));
    }
    // Divides the board's side into n pitches: n = 4 gives 720 / 4 = 180, n = 9 gives 990 / 9 =
    // 110. The lambda captures nothing, so the generator may keep it for as long as it lives.
    generator->numPrefab = [](Transform* container, int n) {
        return MakeCell(container, BoardSide(n) / float(n));
    };
    RectTransform* instructionParent =
        ui::CreateRect("InstructionParent", boardArea, {1000, 130}, {0, 560});
    Text* instruction = Line(instructionParent, "InstructionText", 50, {1000, 130}, {});
    // Just under the largest board: its cell area reaches down to -495 (half of 990), and the
    // label, shifted by -45 with a height of 90, has its top edge at -500.
    RectTransform* combinationParent =
        ui::CreateRect("CombinationParent", boardArea, {1000, 90}, {0, -500});
    Text* combination = Line(combinationParent, "CombinationText", 46, {1000, 90}, {0, -45});
    // The generator gets the parents and the manager the labels inside them, so a text's place and
    // its wording can change independently.
    generator->InstructionParent = Ref<RectTransform>(instructionParent);
    generator->CombinationParent = Ref<RectTransform>(combinationParent);
    m->InstructionText = Ref<Text>(instruction);
    m->CombinationText = Ref<Text>(combination);

    // Made after all the containers so that segments draw over the plates and numbers, whose
    // digits show through the translucent colours.
    RectTransform* lines = ui::CreateRect("Lines", boardArea, {1080, 1200});
    auto* lineScript = managerObject->AddComponent<LineScript>();
    lineScript->linesParent = Ref<Transform>(lines);
    // Replaces the class's default of 0.16 before any segment is made; NewSegment reads it for
    // each one.
    lineScript->lineWidth = 0.3f;
    m->lineScript = Ref<LineScript>(lineScript);

    // The hint button under the board, with its free count or price.
    Image* hintFace = ui::CreateImage(area, "HintButton", Color::white(), {180, 180}, {380, -790},
                                      Picture("hint_0", 200, 200));
    auto* hintButton = hintFace->gameObject()->AddComponent<Button>();
    hintButton->targetGraphic = hintFace;
    hintButton->onClick.AddListener([mgr] {
        if (CalculationSearchManager* c = mgr.get()) c->ClickToHint();
    });
    Text* hintCount = Line(hintFace->transform(), "HintCountText", 40, {120, 56}, {-110, 60});
    // The index carries the meaning: 0 free, 1 affordable, 2 out of reach. The button's face
    // starts as hint_0.
    for (int k = 0; k < 3; ++k)
        m->hintBtnSprites.push_back(Picture("hint_" + std::to_string(k), 200, 200));
    m->imgHintBtn = Ref<Image>(hintFace);
    m->hintCountText = Ref<Text>(hintCount);

    // Over the play (and under the pause panel): the operation pop-up and the level splash.
    const int above = shell.gamePlayPanel->transform()->GetSiblingIndex() + 1;
    OperationSelection* pop = BuildOperationPopup(root, mgr);
    // With the play panel at sibling 4, the pop-up goes to 5 and the splash to 6, pushing later
    // panels up. The splash therefore covers the pop-up when both show.
    pop->transform()->SetSiblingIndex(above);
    m->OperationSelectionScreen = Ref<GameObject>(pop->gameObject());
    auto* splash = BuildLevelSplash<LevelLoadingHandler>(root, "LevelLoadingScreen");
    splash->transform()->SetSiblingIndex(above + 1);
    splash->LoadingTimer = 1.5f;
    // A function rather than a number, so that the splash gets LevelNum as it stands when asked,
    // not the 1 it holds now; with no manager it yields 1.
    splash->levelNumberSource = [mgr] {
        const CalculationSearchManager* c = mgr.get();
        return c ? c->LevelNum : 1;
    };
    m->levelLoadingHandler = Ref<LevelLoadingHandler>(splash);

    BuildTutorial(shell, m);
}

GameRegistration games::calculation_search() {
    // Hands over the builder itself, under the same id as options.gameId; nothing is built until
    // it is called.
    return {15, BuildCalculationSearchScene};
}

}  // namespace kq
