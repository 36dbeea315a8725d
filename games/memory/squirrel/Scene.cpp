// The squirrel scene: the shell with a four-minute clock; the tree with the play's three bands of
// 15 puzzles and their exit markers, the level banner, the hint button and the blocker; the
// tutorial's own tree with its arrow, exit hands and tracing hand; the start panel's small demo
// tree. The puzzles come from assets/Squirrel/puzzles.json.
#include "games/memory/squirrel/Scene.h"

#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/squirrel/BranchInteraction.h"
#include "games/memory/squirrel/PeanutMovements.h"
#include "games/memory/squirrel/SquirrelController.h"
#include "games/memory/squirrel/SquirrelMainAnimController.h"
#include "games/memory/squirrel/SquirrelRules.h"
#include "games/memory/squirrel/TutorialSquirrelController.h"

namespace kq {

namespace {

using squirrel::Point;

// Takes the picture's name within the squirrel set and its canvas size as drawn in Pictures.cpp.
// The size on screen is given apart, where the picture is placed: the peanut loads at 60 x 40 but
// is shown at 54 x 36.
SpritePtr Picture(const std::string& name, int w, int h) {
    return Sprites::Load("squirrel/" + name, w, h);
}

const Color kInk{0.23f, 0.16f, 0.1f, 1};

// A missing file and one that does not parse are both logged and yield a default Content, so the
// caller needs no check and goes on to build the scene with whatever bands that holds.
squirrel::Content LoadContent() {
    const auto file = Resources::LoadText("Squirrel/puzzles");
    if (!file) {
        Debug::LogError("Squirrel: assets/Squirrel/puzzles.json is missing");
        return {};
    }
    std::string error;
    auto content = squirrel::ParseContent(file->text, &error);
    if (!content) {
        Debug::LogError("Squirrel: puzzles.json does not read: " + error);
        return {};
    }
    return *content;
}

// A trigger area on `go`, tagged.
void Area(GameObject* go, Vector2 size, const std::string& tag) {
    // The tag tells later code what was touched. This scene uses "peanut", "branch", "exit",
    // "Untagged" for a branch's pair, and a print's own kind.
    go->tag = tag;
    auto* box = go->AddComponent<BoxCollider2D>();
    box->set_size(size);
    // A trigger reports the overlap without blocking the peanut, which has to pass through prints
    // and into branches.
    box->set_isTrigger(true);
}

Vector2 V(Point p) {
    return {p.x, p.y};
}

// One branch at its cell: 0 the picture (its base on the cell, pointing the way), 1-4 leaves
// around it, 5 the pair that stores the turn, 6 the contact area that gives it.
void BuildBranch(Transform* group, const std::string& name, const squirrel::Branch& b, float cell) {
    // The root sits on the branch's cell, so everything below is placed relative to that cell.
    // SquirrelController addresses these children by index, so the picture must stay first and the
    // four leaves must follow it directly.
    RectTransform* root = ui::CreateRect(name, group, {cell, cell}, V(b.at));
    // The same formula as Branch() in Pictures.cpp: length 1 gives 96 and length 2 gives 168. If
    // the two differ, the picture is stretched and the pivot below misses the knot.
    const float w = 72.0f * float(b.len) + 24;
    Image* pic = ui::CreatePicture(
        root, name + "Pic", Picture(b.len == 2 ? "branch_2" : "branch_1", int(w), 60), {w, 60}, {});
    // The knot is drawn 14 from the left edge at mid height, so this pivot puts it on the cell and
    // makes the branch turn around it. For length 1 that is 14 / 96, about 0.146 of the width.
    static_cast<RectTransform*>(pic->transform())->set_pivot({14.0f / w, 0.5f});
    // The drawing points right at angle 0, so the stored turn can be used directly as the
    // rotation.
    pic->transform()->set_localEulerAngles({0, 0, b.turn});
    // Starts hidden: SquirrelAppear shows child 0, then hides it again after two seconds, and a
    // hint repeats that.
    pic->gameObject()->SetActive(false);
    // The four corners run clockwise from the upper left, each 22 from the cell's centre both
    // ways.
    const Vector2 leafAt[4] = {{-22, 22}, {22, 22}, {22, -22}, {-22, -22}};
    for (int k = 0; k < 4; ++k) {
        Image* leaf = ui::CreatePicture(root, name + "Leaf" + std::to_string(k + 1),
                                        Picture("leaf", 40, 24), {34, 20}, leafAt[k]);
        // The angles are 45, 135, 225 and 315, so each leaf lies across the line to the centre and
        // the four form a ring. The one at (-22, 22), for instance, is tilted by 45 degrees.
        leaf->transform()->set_localEulerAngles({0, 0, 45.0f + 90.0f * float(k)});
        // In the play these stay off except in the intermediate band, where SquirrelAppear
        // switches them on together with the branch.
        leaf->gameObject()->SetActive(false);
    }
    // The pair meets the peanut well before the contact area does (both less than a cell wide).
    RectTransform* pair = ui::CreateRect(name + "Pair", root, {56, 56});
    // The pair is turned like the picture, so its own rotation carries the direction in which this
    // branch points.
    pair->set_localEulerAngles({0, 0, b.turn});
    // Half the pair is 28 and half the peanut's area is 10, so head on they touch with the centres
    // 38 apart; the 12-wide core is touched at 16. That gap gives the turn time to be stored
    // before it is needed.
    Area(pair->gameObject(), {56, 56}, "Untagged");
    auto* turn = pair->gameObject()->AddComponent<BranchInteraction>();
    turn->pairCollider = Ref<GameObject>(pair->gameObject());
    // Just this small area carries the "branch" tag. Giving it to the pair too would let a tag
    // check take the early contact for the real one.
    Area(ui::CreateRect(name + "Core", root, {12, 12})->gameObject(), {12, 12}, "branch");
}

// Loaded once and shared by the puzzles of the demo, the play and the tutorial. LoadPuzzlePictures
// fills it by position, so a field moved here must be moved there as well.
struct PuzzlePictures {
    SpritePtr veil, squirrel, peanut, peanutFlying, shell, crumbs;
};

// One puzzle: 0 the prints, 1 the blind image, then the squirrel and the peanut (the guides'
// puzzles have them the other way round), 4 the branches. Returns the puzzle and its peanut.
std::pair<GameObject*, GameObject*> BuildPuzzle(Transform* parent, const std::string& name,
                                                const squirrel::Puzzle& p, float cell,
                                                bool guideOrder, const PuzzlePictures& pics,
                                                Transform* edge) {
    // The order in which the children are created is a contract: SquirrelAppear picks parts 1 to 4
    // by index and gives up on a puzzle with fewer than five. A new part therefore belongs after
    // the branches.
    RectTransform* puzzle = ui::CreateRect(name, parent, {936, 1080});
    RectTransform* prints = ui::CreateRect(name + "Prints", puzzle, {936, 1080});
    for (std::size_t k = 0; k < p.prints.size(); ++k) {
        // "basket" selects the broken shell; any other kind falls through to the crumbs.
        const bool basket = p.prints[k].kind == "basket";
        Image* print =
            ui::CreatePicture(prints, name + "Print" + std::to_string(k),
                              basket ? pics.shell : pics.crumbs, {34, 34}, V(p.prints[k].at));
        // The image is switched off rather than the object, so the print is invisible while its
        // trigger area can still be met by the peanut.
        print->set_enabled(false);
        // The kind from the puzzle data becomes the tag, so renaming a kind in the JSON also
        // changes what the peanut finds here.
        Area(print->gameObject(), {24, 24}, p.prints[k].kind);
    }
    Image* veil = ui::CreatePicture(puzzle, name + "Veil", pics.veil, {936, 1080}, {});
    veil->gameObject()->SetActive(false);
    // The squirrel and the peanut are built through two lambdas so that the calls further down can
    // decide which becomes child 2 and which child 3.
    auto squirrel = [&] {
        Image* s =
            ui::CreatePicture(puzzle, name + "Squirrel", pics.squirrel, {120, 120}, V(p.squirrel));
        s->gameObject()->SetActive(false);
    };
    GameObject* peanutObject = nullptr;
    auto peanut = [&] {
        Image* n = ui::CreatePicture(puzzle, name + "Peanut", pics.peanut, {54, 36}, V(p.peanut));
        peanutObject = n->gameObject();
        auto* body = peanutObject->AddComponent<Rigidbody2D>();
        // Kinematic, because the flight is driven by script and not by forces such as gravity.
        body->set_bodyType(RigidbodyType2D::Kinematic);
        // The contact area is 20 x 20, well inside the 54 x 36 picture, so contacts happen near
        // the peanut's centre and not at the shell's rim.
        Area(peanutObject, {20, 20}, "peanut");
        auto* m = peanutObject->AddComponent<PeanutMovements>();
        m->peanutDir = {p.dir.x, p.dir.y, 0};
        // The starting direction is kept in a second field, so it is still known if the current
        // direction changes during the flight.
        m->iniDir = m->peanutDir;
        m->startPeanutSprite = pics.peanut;
        m->peanantMovingBool = pics.peanutFlying;
        m->treeEdge = Ref<Transform>(edge);
        // Hidden last, after the fields are filled. In the play SquirrelAppear shows it once the
        // branches have gone.
        peanutObject->SetActive(false);
    };
    // The guides use peanut then squirrel, the play squirrel then peanut; SquirrelAppear would mix
    // up the two if a play puzzle were built with the guides' order.
    if (guideOrder) {
        peanut();
        squirrel();
    } else {
        squirrel();
        peanut();
    }
    RectTransform* branches = ui::CreateRect(name + "Branches", puzzle, {936, 1080});
    for (std::size_t k = 0; k < p.branches.size(); ++k)
        BuildBranch(branches, name + "Branch" + std::to_string(k), p.branches[k], cell);
    // The puzzle as a whole starts off, apart from the flags of its parts: both have to be on
    // before a part can be seen.
    puzzle->gameObject()->SetActive(false);
    // SetUpGuide needs the peanut to record its start. The play ignores the pair and finds its
    // puzzles through the parent's children.
    return {puzzle->gameObject(), peanutObject};
}

// The exit markers of a band, in order; a tap on marker i calls press(i).
Transform* BuildMarkers(Transform* parent, const std::string& name,
                        const std::vector<Point>& markers, const SpritePtr& picture,
                        const std::function<void(int)>& press) {
    // Child i of this root is marker i. LookUpBand reads the children in that order, so the index
    // passed to press is the same one ExitReached compares with.
    RectTransform* root = ui::CreateRect(name + "Markers", parent, {936, 1080});
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // The marker itself is a clear 110 x 110 square that takes the taps, a little larger than
        // its 96 x 96 face. The peanut's contact area on it is much smaller, 32 x 32.
        Image* hit = ui::CreateImage(root, name + "Marker" + std::to_string(i), Color::clear(),
                                     {110, 110}, V(markers[i]));
        Area(hit->gameObject(), {32, 32}, "exit");
        auto* button = hit->gameObject()->AddComponent<Button>();
        const int index = int(i);
        // Both captures are copies: the listener outlives this call, while the press argument may
        // be a temporary and the loop counter moves on.
        button->onClick.AddListener([press, index] { press(index); });
        // The face must be the marker's first child, since LookUpBand takes child 0 as the image
        // whose sprite shows the choice.
        ui::CreatePicture(hit->transform(), name + "Marker" + std::to_string(i) + "Face", picture,
                          {96, 96}, {});
    }
    return root;
}

// The catch around the tree, outside every marker: a flight that gets there met none.
Transform* BuildEdge(Transform* board, const std::string& name) {
    RectTransform* edge = ui::CreateRect(name + "Edge", board, {936, 1080});
    // The bars are 40 thick, so their inner sides lie at 580 above and below and at 520 left and
    // right, outside the board's 540 and 468. At 1240 long they reach 620 both ways and overlap at
    // the corners, leaving no gap for a diagonal flight.
    const struct {
        const char* side;
        Vector2 at, size;
    } sides[4] = {{"Top", {0, 600}, {1240, 40}},
                  {"Bottom", {0, -600}, {1240, 40}},
                  {"Left", {-540, 0}, {40, 1240}},
                  {"Right", {540, 0}, {40, 1240}}};
    // Tagged like a marker, so leaving the tree also counts as reaching an exit. ExitReached does
    // not find these bars among the band's markers and judges them with index -1.
    for (const auto& s : sides)
        Area(ui::CreateRect(name + "Edge" + s.side, edge, s.size, s.at)->gameObject(), s.size,
             "exit");
    return edge;
}

PuzzlePictures LoadPuzzlePictures() {
    return {Picture("veil", 936, 1080),     Picture("squirrel", 160, 160),
            Picture("peanut", 60, 40),      Picture("peanut_flying", 90, 40),
            Picture("print_shell", 36, 36), Picture("print_crumbs", 36, 36)};
}

// A board of one band set (the tutorial's or the demo's): the tree, the puzzles, the markers.
struct GuideBoard {
    RectTransform* board = nullptr;
    // The band object holds both the puzzles' parent and the markers, so the two can be switched
    // off together, or the puzzles alone with the markers left in view.
    GameObject* grandParent = nullptr;
    GameObject* parent = nullptr;
    Transform* markers = nullptr;
    // Parallel lists: entry k of both belongs to the same puzzle, which SetUpGuide relies on.
    std::vector<GameObject*> puzzles, peanuts;
};

GuideBoard BuildGuideBoard(Transform* area, const std::string& name, const squirrel::Band& band,
                           float cell, const PuzzlePictures& pics, const SpritePtr& marker,
                           const std::function<void(int)>& press) {
    GuideBoard g;
    // The board is moved to its centre as a whole, so puzzle, marker and edge positions can be
    // given relative to the middle of the tree.
    g.board = ui::CreateRect(name + "Board", area, {936, 1080}, V(squirrel::kBoardCentre));
    ui::CreatePicture(g.board, name + "Tree", Picture("tree", 936, 1080), {936, 1080}, {});
    // The edge hangs on the board and not on the band, and has to exist before the puzzles,
    // because each peanut is handed a reference to it.
    Transform* edge = BuildEdge(g.board, name);
    g.grandParent = ui::CreateRect(name + "Band", g.board, {936, 1080})->gameObject();
    g.parent =
        ui::CreateRect(name + "Puzzles", g.grandParent->transform(), {936, 1080})->gameObject();
    for (std::size_t k = 0; k < band.puzzles.size(); ++k) {
        auto [puzzle, peanut] = BuildPuzzle(g.parent->transform(), name + std::to_string(k),
                                            band.puzzles[k], cell, true, pics, edge);
        g.puzzles.push_back(puzzle);
        g.peanuts.push_back(peanut);
    }
    g.markers = BuildMarkers(g.grandParent->transform(), name, band.markers, marker, press);
    return g;
}

// What the tutorial and the demo take of their board.
void SetUpGuide(SquirrelGuide* guide, const GuideBoard& g, const SpritePtr& normal,
                const SpritePtr& pressed) {
    guide->easyLevelsGrandParent = Ref<GameObject>(g.grandParent);
    guide->easyLevelsParent = Ref<GameObject>(g.parent);
    guide->easyMarkersParent = Ref<Transform>(g.markers);
    // At most three puzzles are wired, and fewer if the content holds fewer; the slots beyond that
    // stay as they were.
    for (std::size_t k = 0; k < 3 && k < g.puzzles.size(); ++k) {
        // Child 0 is the group of prints.
        guide->marks[k] = Ref<Transform>(g.puzzles[k]->transform()->GetChild(0));
        // The peanut's start, as a place of its own.
        RectTransform* start =
            ui::CreateRect(g.puzzles[k]->name + "Start", g.puzzles[k]->transform(), {10, 10});
        // The world position is copied while the peanut still rests at its start, because the
        // peanut itself moves away. The new object becomes child 5, behind the parts, so their
        // indices do not shift.
        start->set_position(g.peanuts[k]->transform()->position());
        guide->peanutIniPos[k] = Ref<Transform>(start);
    }
    guide->normalImage = normal;
    guide->pressedImage = pressed;
    // Entry 0 is the sound for branches appearing and entry 1 the one for branches vanishing; the
    // play fills its own pair in the same order.
    guide->obstacleShowSound = {AudioClips::Get("branchesShown"),
                                AudioClips::Get("branchesHidden")};
    guide->obstacleHitSound = AudioClips::Get("branchHit");
}

// A clear image that covers the area and catches taps before they reach what lies under it. The
// controllers switch it on and off to lock the input.
Image* Blocker(Transform* area, const std::string& name) {
    Image* block = ui::CreateImage(area, name, Color::clear(), {1080, 1920}, {});
    ui::Stretch(static_cast<RectTransform*>(block->transform()));
    return block;
}

void BuildDemo(const GameShell& shell, const squirrel::Content& content, const PuzzlePictures& pics,
               const SpritePtr& normal, const SpritePtr& pressed) {
    // Under the start panel's labels and buttons, small.
    RectTransform* area = ui::CreateRect("SquirrelDemo", shell.startArea, {1080, 1300}, {0, -760});
    // The board keeps its full-size coordinates and the scale shrinks everything under it: the
    // 1080 x 1300 area takes up 324 x 390.
    area->set_localScale({0.3f, 0.3f, 1});
    GameObject* holder = ui::CreateRect("SquirrelDemoPlayer", area, {10, 10})->gameObject();
    holder->SetActive(false);  // the fields are set before it wakes
    auto* demo = holder->AddComponent<SquirrelMainAnimController>();
    // The controller is looked up at the moment of the tap rather than captured, so a marker
    // tapped after the demo has gone does nothing.
    const GuideBoard g =
        BuildGuideBoard(area, "Demo", content.demo, content.cell, pics, normal, [](int x) {
            if (SquirrelMainAnimController* d = SquirrelMainAnimController::instance())
                d->ButtonPressed(x);
        });
    SetUpGuide(demo, g, normal, pressed);
    demo->blockImage = Ref<GameObject>(Blocker(area, "DemoBlock")->gameObject());
    Image* response = ui::CreateImage(area, "DemoResponse", {1, 1, 1, 0}, {260, 260}, {});
    // The answer image starts transparent and lies over the markers, so it must not take their
    // taps.
    response->raycastTarget = false;
    demo->responseImage = Ref<Image>(response);
    // Borrowed from the scorer, so the demo's tick looks like the one in the play.
    demo->correctSprite = shell.scorer->correctSprite;
    demo->generaicAnimClipName = "AnswerPop";
    demo->correctSound = AudioClips::Get("correct");
    // From here on the component may wake and read its fields, so anything it needs has to be set
    // above this line.
    holder->SetActive(true);
}

void BuildTutorial(const GameShell& shell, const squirrel::Content& content,
                   const PuzzlePictures& pics, const SpritePtr& normal, const SpritePtr& pressed) {
    Transform* area = shell.tutorialArea;
    GameObject* holder = ui::CreateRect("TutorialSquirrel", area, {10, 10})->gameObject();
    // Kept inactive until the last line of this function, for the same reason as in the demo.
    holder->SetActive(false);
    auto* t = holder->AddComponent<TutorialSquirrelController>();
    const GuideBoard g =
        BuildGuideBoard(area, "Tutorial", content.tutorial, content.cell, pics, normal, [](int x) {
            if (TutorialSquirrelController* tut = TutorialSquirrelController::instance())
                tut->ButtonPressed(x);
        });
    SetUpGuide(t, g, normal, pressed);
    const SpritePtr hand = Picture("hand", 120, 120);
    for (std::size_t k = 0; k < 3 && k < content.tutorial.puzzles.size(); ++k) {
        const squirrel::Puzzle& p = content.tutorial.puzzles[k];
        // The arrow is 96 high and centred 110 above the squirrel, so its lower edge is at 62,
        // just over the top of the 120-high squirrel at 60.
        Image* arrow = ui::CreatePicture(g.board, "TutorialArrow" + std::to_string(k),
                                         Picture("arrow", 80, 120), {64, 96},
                                         {p.squirrel.x, p.squirrel.y + 110});
        arrow->gameObject()->SetActive(false);
        t->startArrow[k] = Ref<GameObject>(arrow->gameObject());
        // The hand under the right exit, pointing up at it (from inside the tree).
        Point exit{};
        // An answer outside the marker list leaves the default point, so bad data cannot read past
        // the end of the vector.
        if (p.answer >= 0 && std::size_t(p.answer) < content.tutorial.markers.size())
            exit = content.tutorial.markers[std::size_t(p.answer)];
        // The hand is moved 60 towards the middle and 70 down. An exit at x = -300 puts it at
        // -240, one at x = 300 puts it at 240.
        Image* finish =
            ui::CreatePicture(g.board, "TutorialFinishHand" + std::to_string(k), hand, {100, 100},
                              {exit.x + (exit.x < 0 ? 60.0f : -60.0f), exit.y - 70});
        finish->gameObject()->SetActive(false);
        t->finishHand[k] = Ref<GameObject>(finish->gameObject());
    }
    // The tracing hand moves over the tutorial area itself; its fingertip is its pivot.
    Image* tracer =
        ui::CreatePicture(area, "TutorialHand", hand, {100, 100}, V(squirrel::kHandPath[0]));
    // On the 100 x 100 picture this is 30 from the left and 92 from the bottom. With the pivot
    // there, setting the hand's position places the fingertip itself on the path.
    static_cast<RectTransform*>(tracer->transform())->set_pivot({0.3f, 0.92f});
    tracer->gameObject()->SetActive(false);
    t->handNut = Ref<Image>(tracer);
    Image* response = ui::CreateImage(area, "TutorialResponse", {1, 1, 1, 0}, {260, 260}, {});
    response->raycastTarget = false;
    t->responseImage = Ref<Image>(response);
    t->blockImage = Ref<GameObject>(Blocker(area, "TutorialBlock")->gameObject());
    Image* panel = ui::CreatePicture(area, "TutorialLevelPanel", Picture("banner", 640, 130),
                                     {640, 130}, {0, 560});
    panel->gameObject()->SetActive(false);
    t->nextLevelPanel = Ref<GameObject>(panel->gameObject());
    t->nextLevelText = Ref<Text>(
        ui::CreateLabel(panel->transform(), "TutorialLevelText", "", 56, {520, 100}, {}, kInk));
    // These three belong to the shell; the tutorial refers to them and does not create its own.
    t->tutorialText = Ref<Text>(shell.guideText);
    t->tutorialEndPanel = Ref<GameObject>(shell.tutorialEndPanel);
    t->gamePlayPanel = Ref<GameObject>(shell.gamePlayPanel);
    holder->SetActive(true);
}

}  // namespace

void BuildSquirrelScene() {
    GameShellOptions options;
    // The same id as in the registration at the end of the file; the two must be changed together.
    options.gameId = 14;
    options.tutorialPP = "TutorialSquirrel";
    options.highestScorePP = "SquirrelHighScore";
    options.correctAnswersPP = "SquirrelCorrectAnswers";
    options.gameTranslationPP = "SquirrelTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1;  // no levels
    // Four minutes: a quick player (about a second to choose each exit) reaches the master band
    // and can play through all 45 puzzles; at two minutes no more than 26 fit.
    options.clockMinutes = 4;
    options.background = {0.76f, 0.9f, 0.98f, 1};
    GameShell shell = BuildGameShell(options);

    // A local is enough: the builders copy the values they need and the marker callbacks capture
    // nothing from it.
    const squirrel::Content content = LoadContent();
    const PuzzlePictures pics = LoadPuzzlePictures();
    const SpritePtr normal = Picture("marker", 100, 100);
    const SpritePtr pressed = Picture("marker_pressed", 100, 100);

    // The demo's objects come before the play's.
    BuildDemo(shell, content, pics, normal, pressed);

    // The play.
    Transform* area = shell.playArea;
    GameObject* controllerObject =
        ui::CreateRect("SquirrelController", area, {10, 10})->gameObject();
    // SquirrelController's Awake counts the puzzles and markers of the bands, so the object must
    // not wake until the loop below has built them and filled the references.
    controllerObject->SetActive(false);
    auto* game = controllerObject->AddComponent<SquirrelController>();
    RectTransform* board =
        ui::CreateRect("SquirrelBoard", area, {936, 1080}, V(squirrel::kBoardCentre));
    ui::CreatePicture(board, "Tree", Picture("tree", 936, 1080), {936, 1080}, {});
    Transform* edge = BuildEdge(board, "Play");
    // The order matches the band indices used by Band(b) and ByIndex(b): 0 easy, 1 intermediate, 2
    // master.
    const char* names[3] = {"Easy", "Inter", "Master"};
    for (int b = 0; b < 3; ++b) {
        SquirrelBand& band = game->Band(b);
        const squirrel::Band& data = content.ByIndex(b);
        GameObject* grand =
            ui::CreateRect(std::string(names[b]) + "Band", board, {936, 1080})->gameObject();
        // Nothing but puzzles may go under this parent, because LookUpBand takes every child as
        // one and uses the count as the band's length. The markers therefore sit beside it, under
        // the band.
        GameObject* parent =
            ui::CreateRect(std::string(names[b]) + "Puzzles", grand->transform(), {936, 1080})
                ->gameObject();
        for (std::size_t k = 0; k < data.puzzles.size(); ++k)
            BuildPuzzle(parent->transform(), names[b] + std::to_string(k), data.puzzles[k],
                        content.cell, false, pics, edge);
        band.markersParent = Ref<Transform>(
            BuildMarkers(grand->transform(), names[b], data.markers, normal, [](int x) {
                if (SquirrelController* c = SquirrelController::instance()) c->ButtonPressed(x);
            }));
        band.levelsGrandParent = Ref<GameObject>(grand);
        band.levelsParent = Ref<GameObject>(parent);
        // The easy band is in view first; later SquirrelAppear shows the band of the current
        // puzzle and hides the other two.
        grand->SetActive(b == 0);
    }
    game->normalSprite = normal;
    game->pressedSprite = pressed;
    game->obstacleShowSound = {AudioClips::Get("branchesShown"), AudioClips::Get("branchesHidden")};
    game->obstacleHitSound = AudioClips::Get("branchHit");

    Image* panel = ui::CreatePicture(area, "NextLevelPanel", Picture("banner", 640, 130),
                                     {640, 130}, {0, 650});
    panel->gameObject()->SetActive(false);
    game->nextLevelPanel = Ref<GameObject>(panel->gameObject());
    game->nextLevelText = Ref<Text>(
        ui::CreateLabel(panel->transform(), "NextLevelText", "", 56, {520, 100}, {}, kInk));

    // Starts grey and is given its real look by SetHintButton when the first puzzle's branches
    // have gone.
    Image* hint = ui::CreateImage(area, "HintButton", Color::white(), {150, 150}, {0, -770},
                                  Picture("hint_off", 160, 160));
    Button* hintButton = hint->gameObject()->AddComponent<Button>();
    hintButton->onClick.AddListener([] {
        if (SquirrelController* c = SquirrelController::instance()) c->HintButton();
    });
    game->hintBUttonImage = Ref<Image>(hint);
    // The text is a stand-by until SetHintButton writes the current price over it.
    game->hintPriceText =
        Ref<Text>(ui::CreateLabel(area, "HintPrice", "200", 40, {200, 50}, {0, -870}, kInk));
    game->hintNormalSprite = Picture("hint_1", 160, 160);
    game->hintNotAvailableSprite = Picture("hint_off", 160, 160);
    // Entry 0 is "hint_1". SetHintButton reads the list at the hint counter minus one, so the
    // order must not change.
    for (int k = 1; k <= 5; ++k)
        game->hintSprites.push_back(Picture("hint_" + std::to_string(k), 160, 160));

    // Over every control: up from the choice until the next puzzle's branches have gone.
    game->blockImage = Ref<GameObject>(Blocker(area, "BlockImage")->gameObject());
    // The bands, sprites, sounds and panels are in place by now, so the controller may wake and
    // start the first puzzle.
    controllerObject->SetActive(true);

    BuildTutorial(shell, content, pics, normal, pressed);
}

// Hands over the id with a pointer to the builder; no object is created until that function is
// called.
GameRegistration games::squirrel() {
    return {14, BuildSquirrelScene};
}

}  // namespace kq
