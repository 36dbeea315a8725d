// The treasure islands scene: the shell with its map as the level-selection panel (14 chests on a
// scrolling sea), the play board (five slots, six tiles, the solution scroll, submit and next,
// the island's chest and the boat) and the tutorial's own board with its highlight frame.
#include "games/numbers/treasure_islands/Scene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/text/LanguageDirection.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/treasure_islands/NumberMatch.h"
#include "games/numbers/treasure_islands/SequenceOccpiedCheck.h"
#include "games/numbers/treasure_islands/TreasureIslandLevels.h"
#include "games/numbers/treasure_islands/TreasureIslandsController.h"
#include "games/numbers/treasure_islands/TreasureTexts.h"
#include "games/numbers/treasure_islands/TutorialTreasureIslandsController.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

// Builds the whole scene in code: the shell, two boards, the map and the texts. BuildBoard makes
// the objects and returns them in a Board; the caller then adds the controller, the counter and
// the submit button, and LinkBoard hands everything to the controller, so it has to run after
// those. BuildMap works alone on the shell's level-selection area. The button callbacks keep Refs
// and test them at each tap, so a tap after the target is gone does nothing.
const Color kInk{0.24f, 0.14f, 0.06f, 1};
const Color kGreen{0.2f, 0.62f, 0.32f, 1};
const Color kOrange{0.95f, 0.55f, 0.15f, 1};
const Color kBlue{0.13f, 0.42f, 0.7f, 1};
// Slots are put on this layer and tiles are not, so a tile's queries find neither itself nor other
// tiles.
constexpr int kSeqLayer = 9;
// A slot spacing of 110 thus shows as 176 canvas units and the drop radius of 35 as 56.
constexpr float kBoardScale = 1.6f;  // the board's units (slot spacing 110, drop radius 35)

SpritePtr Picture(const std::string& name) {
    return Sprites::Load("treasure_islands/scene/" + name);
}

Image* Picture(Transform* parent, const std::string& name, const std::string& picture, Vector2 size,
               Vector2 at) {
    return ui::CreatePicture(parent, name, Picture(picture), size, at);
}

Text* Label(Transform* parent, const std::string& name, int size, Vector2 box, Vector2 at,
            Color color = kInk, TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = ui::CreateLabel(parent, name, "", size, box, at, color);
    t->alignment = align;
    return t;
}

// A trigger box can be found by queries and reports contacts, but does not push other bodies.
void Trigger(GameObject* go, Vector2 size) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->set_size(size);
    box->set_isTrigger(true);
}

// "PropsIn": the boat sails in at each round. "ChestPulse": the newest unlocked chest breathes.
void AddClip(GameObject* go, const std::string& name, WrapMode mode,
             std::vector<std::pair<std::string, std::vector<std::pair<float, float>>>> curves) {
    // A second clip joins the component already there, as SolutionIn and SolutionShake do on the
    // solution panel. Automatic play is off, so a clip runs only when asked for.
    auto* anim = go->GetComponent<Animation>();
    if (!anim) {
        anim = go->AddComponent<Animation>();
        anim->playAutomatically = false;
    }
    AnimationClipPtr clip = AnimationClip::Create(name, mode);
    // Each key is a time in seconds and a value, joined by straight lines.
    for (auto& [property, keys] : curves)
        clip->SetCurve("", property, AnimationCurve::LinearKeys(keys));
    anim->AddClip(clip, name);
}

// Carries the built objects to LinkBoard without owning them. counter, submit and blocker are
// still null when BuildBoard returns.
struct Board {
    RectTransform* root = nullptr;
    Image* chest = nullptr;
    GameObject* boat = nullptr;
    Text* counter = nullptr;
    GameObject* keys[2] = {nullptr, nullptr};
    Button* submit = nullptr;
    GameObject* blocker = nullptr;
    GameObject* solution = nullptr;
    Transform* row = nullptr;
    std::vector<GameObject*> slots;
    GameObject* options = nullptr;
    std::vector<NumberMatch*> tiles;
};

// One board (the play's or the tutorial's): `p` prefixes its object names.
Board BuildBoard(Transform* area, const std::string& p, SpritePtr blank, SpritePtr filled) {
    Board b;
    // Siblings are drawn in the order they are made, so the sea comes first and the solution
    // panel, made last, covers the tiles.
    Picture(area, p + "Sea", "sea", {1080, 1920}, {0, 0});
    Picture(area, p + "Island", "island", {560, 340}, {0, 430});
    b.chest = ui::CreateImage(area, p + "TreasureChest", Color::white(), {230, 230}, {20, 500},
                              Sprites::Load("treasure_islands/chest/0"));
    b.chest->raycastTarget = false;
    b.boat = Picture(area, p + "Boat", "boat", {250, 210}, {-330, 360})->gameObject();
    // The boat is 250 wide, so at -760 its right edge is at -635, beyond the canvas edge at -540.
    // The last key equals the x the boat is built at; move the boat and both numbers have to
    // change.
    AddClip(b.boat, "PropsIn", WrapMode::ClampForever,
            {{"localPosition.x", {{0, -760}, {0.6f, -330}}}});
    for (int i = 0; i < 2; ++i)
        b.keys[i] = Picture(area, p + "AttemptKey" + std::to_string(i), "key", {90, 90},
                            {380.0f + 95.0f * float(i), 330})
                        ->gameObject();

    // The board: slots above, tiles below, in one space so that distances are board units.
    b.root = ui::CreateRect(p + "Board", area, {660, 520}, {0, -120});
    // Children keep unscaled positions, while the board's width of 660 becomes 1056 and still fits
    // the canvas width of 1080.
    b.root->set_localScale({kBoardScale, kBoardScale, 1});
    // The row moves to its place for 3, 4 or 5 terms inside a holder that sets its height.
    RectTransform* holder = ui::CreateRect(p + "SequenceRow", b.root, {560, 110}, {0, 110});
    RectTransform* row = ui::CreateRect(p + "Sequences", holder, {560, 110}, {0, 0});
    b.row = row;
    for (int i = 0; i < treasure::kMaxTerms; ++i) {
        const std::string n = std::to_string(i);
        // The first three slots stand at -110, 0 and 110, centred for three terms. The others
        // follow at 220 and 330, so four terms are centred by moving the row 55 to the left and
        // five by moving it 110.
        Image* slot = ui::CreateImage(row, p + "Slot" + n, Color::white(), {100, 100},
                                      {110.0f * float(i - 1), 0}, filled);
        slot->raycastTarget = false;
        GameObject* go = slot->gameObject();
        go->layer = kSeqLayer;
        // Tiles react only to slots tagged "ne", so a slot accepts no drop until its tag is
        // changed.
        go->tag = "e";
        Trigger(go, {100, 100});
        go->AddComponent<SequenceOccpiedCheck>();
        Label(slot->transform(), p + "SlotText" + n, 40, {100, 90}, {0, 2});
        b.slots.push_back(go);
    }
    RectTransform* options = ui::CreateRect(p + "Options", b.root, {660, 300}, {0, -100});
    b.options = options->gameObject();
    for (int i = 0; i < treasure::kMaxTiles; ++i) {
        const std::string n = std::to_string(i);
        // Tiles fill rows of three: tile 4 has column 1 and row 1, which puts it at (0, -60).
        Image* tile =
            ui::CreateImage(options, p + "Tile" + n, Color::white(), {100, 100},
                            {120.0f * float(i % 3 - 1), 60.0f - 120.0f * float(i / 3)}, blank);
        GameObject* go = tile->gameObject();
        go->tag = "be";
        // This box is not what finds the slots: NumberMatch queries with the tile's rectangle and
        // only passes this collider on in the enter and exit calls.
        Trigger(go, {90, 90});
        Label(tile->transform(), p + "TileText" + n, 40, {100, 90}, {0, 2});
        // Added after the label, so that the Text its Awake searches for is already among the
        // children.
        b.tiles.push_back(go->AddComponent<NumberMatch>());
    }

    // The solution scroll over the tiles' place (row i: child i; its value under child 0).
    Image* panel = ui::CreateImage(area, p + "SolutionPanel", Color::white(), {720, 620}, {0, -330},
                                   Picture("scroll"));
    b.solution = panel->gameObject();
    for (int i = 0; i < treasure::kMaxTerms; ++i) {
        const std::string n = std::to_string(i);
        RectTransform* r = ui::CreateRect(p + "SolutionRow" + n, panel->transform(), {620, 96},
                                          {0, 200.0f - 100.0f * float(i)});
        // Made before the equation label to keep its place as child 0; anything added to the row
        // belongs after it.
        RectTransform* holder = ui::CreateRect(p + "SolutionValue" + n, r, {150, 88}, {-200, 0});
        Picture(holder, p + "SolutionPicture" + n, "slot_filled", {150, 84}, {0, 0});
        Label(holder, p + "SolutionValueText" + n, 40, {150, 84}, {0, 2});
        Label(r, p + "SolutionEquation" + n, 42, {420, 88}, {90, 0}, kInk, TextAnchor::MiddleLeft);
    }
    AddClip(b.solution, "SolutionIn", WrapMode::ClampForever,
            {{"localScale.x", {{0, 0.6f}, {0.25f, 1}}}, {"localScale.y", {{0, 0.6f}, {0.25f, 1}}}});
    // The shake sets the x position itself, so it starts and ends at 0, the x the panel is built
    // at. A panel placed elsewhere would jump to the middle.
    AddClip(b.solution, "SolutionShake", WrapMode::ClampForever,
            {{"localPosition.x", {{0, 0}, {0.06f, -24}, {0.12f, 24}, {0.18f, -12}, {0.24f, 0}}}});
    // Hidden until a solution is due, which leaves the tiles beneath it free to take the pointer.
    b.solution->SetActive(false);
    return b;
}

// Serves both controllers; Round has to be a kind of TreasureRound, since the tiles keep it as
// one. Pointers are copied as they stand, so a counter or blocker set in the Board afterwards
// would not reach the controller.
template <class Round>
void LinkBoard(Round* r, const Board& b, SpritePtr blank, SpritePtr filled,
               const std::vector<SpritePtr>& frames) {
    r->board = b.root;
    r->sequences = b.row;
    // Slots are appended, so linking the same controller twice would list each slot twice.
    for (GameObject* s : b.slots) r->sequenceObject.push_back(s);
    r->options = b.options;
    r->responseParent = b.solution;
    r->responseAnswerAnim = b.solution->GetComponent<Animation>();
    r->animImage = b.chest;
    r->animSprite = frames;
    r->gamePlayProps = b.boat;
    r->gamePlayAnim = b.boat->GetComponent<Animation>();
    r->optionKey = {Ref<GameObject>(b.keys[0]), Ref<GameObject>(b.keys[1])};
    r->slideSound = AudioClips::Get("slide");
    r->buttonAudioSource = b.root->gameObject();
    r->submitDummybutton = b.blocker;
    r->trailText = b.counter;
    r->blankSprite = blank;
    r->orangeSprite = filled;
    for (NumberMatch* t : b.tiles) {
        // Without a round a tile ignores its contacts and goes home at every drop.
        t->round = Ref<TreasureRound>(r);
        t->orangeColorSprite = filled;
    }
}

// Submit (and its blocker) of a board.
template <class Round>
void AddSubmit(Board& b, Transform* area, const std::string& p, Round* r, Vector2 at) {
    Ref<Round> ref(r);
    b.submit = kit::Action(p + "SubmitButton", area, "\u2714", kGreen,
                           kit::Spot::Centre(at, {300, 130}), [ref] {
                               if (Round* c = ref.get()) c->Submit();
                           });
    // Same size and place as the button and made after it, so while active it dims the button and
    // takes its taps.
    Image* blocker =
        ui::CreateImage(area, p + "SubmitBlocker", {0.3f, 0.3f, 0.3f, 0.55f}, {300, 130}, at);
    b.blocker = blocker->gameObject();
    b.blocker->SetActive(false);
}

// The map: a tall sea with 14 islands, chest 1 at the bottom, locks drawn over the chests.
TreasureIslandLevels* BuildMap(const GameShell& shell, Text*& title) {
    Transform* area = shell.levelSelectionArea;
    // Level 14 stands 220 + 13 * 250 = 3470 above the bottom of the content, which leaves 230 up
    // to its top at 3700. More levels or a larger step need taller content.
    constexpr float kContent = 3700, kView = 1700, kStep = 250;
    ScrollRect* scroll =
        ui::CreateScrollView(area, "TreasureMap", {1080, kView}, {0, -110}, {1080, kContent});
    scroll->horizontal = false;
    // Clamped keeps a drag from pulling the sea past its ends, where the background would show.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    if (auto* bg = scroll->gameObject()->GetComponent<Image>())
        bg->color = {0.06f, 0.42f, 0.62f, 1};
    Transform* content = scroll->content.get();
    Picture(content, "MapSea", "sea", {1080, kContent}, {0, 0});
    // The layers share one size and centre, so a level's position is valid in each of them. Their
    // order puts islands lowest, then chests, then locks.
    auto layer = [&](const std::string& name) {
        return ui::CreateRect(name, content, {1080, kContent}, {0, 0});
    };
    RectTransform* islands = layer("MapIslands");
    Image* shine = Picture(islands, "GoldShine", "shine", {320, 140}, {0, 0});
    AddClip(shine->gameObject(), "ShinePulse", WrapMode::Loop,
            {{"alpha", {{0, 0.45f}, {0.8f, 1}, {1.6f, 0.45f}}}});
    RectTransform* chests = layer("LevelChests");
    RectTransform* locks = layer("LevelLocks");
    auto* map = shell.levelSelectionPanel->AddComponent<TreasureIslandLevels>();
    Ref<TreasureIslandLevels> ref(map);
    const float xs[4] = {-230, 0, 230, 0};
    for (int level = 1; level <= treasure::kLevels; ++level) {
        const std::string n = std::to_string(level);
        // Positions count from the content's centre, with the columns repeating every four levels.
        // Level 1 is at (-230, -1630); level 6 takes xs[1] and -1850 + 220 + 1250, so it is at (0,
        // -380).
        const Vector2 at{xs[(level - 1) % 4], -kContent / 2 + 220 + kStep * float(level - 1)};
        Picture(islands, "MapIsland" + n, "island", {360, 220}, {at.x, at.y - 50});
        // The level is captured by value, so each chest keeps its own number after the loop moves
        // on.
        Button* chest = kit::Action("LevelChest" + n, chests, "", Color::white(),
                                    kit::Spot::Centre(at, {190, 190}), [ref, level] {
                                        if (TreasureIslandLevels* m = ref.get())
                                            m->TreasureIslandLevel(level);
                                    });
        if (auto* image = chest->gameObject()->GetComponent<Image>())
            image->sprite = Sprites::Load("treasure_islands/chest/0");
        // Done before the chest's own label is made, so the text found and switched off here is
        // the one that came with the button.
        if (Text* old = chest->gameObject()->GetComponentInChildren<Text>(true))
            old->gameObject()->SetActive(false);
        // The chest's label comes first among its children.
        Text* label = Label(chest->transform(), "LevelChestText" + n, 38, {300, 56}, {0, -118},
                            Color::white());
        label->transform()->SetAsFirstSibling();
        AddClip(chest->gameObject(), "ChestPulse", WrapMode::Loop,
                {{"localScale.x", {{0, 1}, {0.5f, 1.1f}, {1, 1}}},
                 {"localScale.y", {{0, 1}, {0.5f, 1.1f}, {1, 1}}}});
        // The lock takes the tap: a locked chest cannot be picked.
        Image* lock = ui::CreateImage(locks, "LevelLock" + n, Color::white(), {190, 190}, at);
        // Almost invisible, yet still an image that catches the pointer; the padlock the player
        // sees is its child.
        lock->color = {1, 1, 1, 0.01f};
        Picture(lock->transform(), "LevelLockPicture" + n, "lock", {100, 118}, {0, 10});
        // Uses the same offset as the chest's label, so the caption keeps its place when the lock
        // is taken away.
        Text* lockLabel = Label(lock->transform(), "LevelLockText" + n, 38, {300, 56}, {0, -118},
                                {0.85f, 0.9f, 1, 1});
        lockLabel->transform()->SetAsFirstSibling();
    }
    // The back button stands where reading starts.
    const float side = text::LanguageRightToLeft() ? -1.0f : 1.0f;
    title = Label(area, "MapTitle", 64, {760, 110}, {60 * side, 850}, Color::white());
    Button* back = kit::Action("MapBackButton", area, "", kBlue,
                               kit::Spot::Centre({-440 * side, 850}, {130, 110}), [ref] {
                                   if (TreasureIslandLevels* m = ref.get()) m->Back();
                               });
    kit::ArrowOn(back, "ui/arrow_back", Color::white(), 70);
    map->mainMenuPanel = shell.startPanel;
    map->countDownPanel = shell.countDownPanel;
    map->tutorialPanel = shell.tutorialPanel;
    // Chests and locks were added one per level in rising order, so level n is child n - 1 under
    // both parents. Other children put among them would shift that match.
    map->levelImageParent = chests;
    map->locksParent = locks;
    map->normalBoxSprite = Sprites::Load("treasure_islands/chest_open/chest_open");
    map->buttonAudioSource = shell.levelSelectionPanel;
    map->buttonSound = AudioClips::Get("button");
    map->goldShine = shine->transform();
    map->gameScrollRect = scroll;
    return map;
}

}  // namespace

void BuildTreasureIslandsScene() {
    // Tiles ask for their mask by this name, so it has to be given to the slots' layer before they
    // query; otherwise their drops would find no slot.
    LayerMask::SetLayerName(kSeqLayer, "9-Seq");
    GameShellOptions options;
    options.gameId = 23;
    options.tutorialPP = "TutorialTreasure";
    options.highestScorePP = "TreasureHighScore";
    options.correctAnswersPP = "TreasureCorrectAnswers";
    options.gameTranslationPP = "TreasureTranslation";
    options.basicScoreIncrement = 200;
    options.levelBonusIndex = 9;
    // The same constant drives the map's loop, so the shell and the map agree on the number of
    // levels.
    options.gameTotalLevels = treasure::kLevels;
    options.saveLevels = true;
    options.gameLevels = "treasureIslandLevels";
    options.trainingLevelPP = "training_treasure_level";
    options.levelsPanelBool = true;
    options.levelSelectionPanel = true;
    options.multilevelReplayBool = true;
    options.background = {0.2f, 0.62f, 0.8f, 1};
    // Comes before the boards and the map, because the areas and panels they are attached to are
    // made here.
    GameShell shell = BuildGameShell(options);

    const SpritePtr blank = Picture("slot_blank");
    const SpritePtr filled = Picture("slot_filled");
    const std::vector<SpritePtr> frames = Sprites::LoadAll("treasure_islands/chest");

    // --- The play ---
    Transform* area = shell.playArea;
    Board play = BuildBoard(area, "", blank, filled);
    auto* game = play.root->gameObject()->AddComponent<TreasureIslandsController>();
    Text* roundText = Label(area, "RoundText", 48, {420, 80}, {-280, 700}, Color::white(),
                            TextAnchor::MiddleLeft);
    // Kept in the Board, unlike roundText, because LinkBoard passes it on as trailText.
    play.counter = Label(area, "RoundCounter", 48, {420, 80}, {280, 700}, Color::white(),
                         TextAnchor::MiddleRight);
    AddSubmit(play, area, "", game, {-200, -760});
    Ref<TreasureIslandsController> gameRef(game);
    Button* next = kit::Action("NextButton", area, "", kOrange,
                               kit::Spot::Centre({200, -760}, {300, 130}), [gameRef] {
                                   if (TreasureIslandsController* g = gameRef.get()) g->Next();
                               });
    kit::ArrowOn(next, "ui/arrow_next", Color::white(), 80);
    LinkBoard(game, play, blank, filled, frames);
    game->roundText = roundText;
    game->nextButton = next->gameObject();

    // --- The tutorial: its own board; its next button sits on its solution scroll ---
    Transform* tarea = shell.tutorialArea;
    Board tut = BuildBoard(tarea, "Tutorial", blank, filled);
    auto* tutorial = tut.root->gameObject()->AddComponent<TutorialTreasureIslandsController>();
    tut.counter = Label(tarea, "TutorialRoundCounter", 48, {200, 80}, {-400, 650}, Color::white());
    AddSubmit(tut, tarea, "Tutorial", tutorial, {0, -760});
    Ref<TutorialTreasureIslandsController> tutRef(tutorial);
    // As a child of the scroll it appears and disappears with it. It is added after the solution
    // rows, so they keep child places 0 to 4.
    Button* tutorialNext = kit::Action("TutorialNextButton", tut.solution->transform(), "", kOrange,
                                       kit::Spot::Centre({0, -350}, {260, 110}), [tutRef] {
                                           if (TutorialTreasureIslandsController* t = tutRef.get())
                                               t->Next();
                                       });
    kit::ArrowOn(tutorialNext, "ui/arrow_next", Color::white(), 70);
    LinkBoard(tutorial, tut, blank, filled, frames);
    // Lives in the board's space and is made after the tiles, so it is drawn over them. At 124 it
    // leaves a margin of 12 on each side of a 100-wide tile.
    Image* frame = Picture(tut.root, "TutorialHighlight", "highlight", {124, 124}, {0, 0});
    tutorial->rectangleObj = frame->gameObject();
    frame->gameObject()->SetActive(false);
    tutorial->tutorialPlayPanel = shell.tutorialPanel;
    tutorial->tutorialEndPanel = shell.tutorialEndPanel;
    tutorial->guideText = shell.guideText;

    // --- The map, and the texts ---
    Text* mapTitle = nullptr;
    TreasureIslandLevels* map = BuildMap(shell, mapTitle);
    GameObject* textsObject = GameObject::Create("TreasureTexts");
    auto* texts = textsObject->AddComponent<TreasureTexts>();
    // Found by name, so this has to follow the shell's building; if the object is missing, the
    // reference is left unset.
    if (auto* name = GameObject::Find("GameName")) texts->gameNameText = name->GetComponent<Text>();
    if (auto* end = GameObject::Find("TutorialEndStatement"))
        texts->tutorialEndStatement = end->GetComponent<Text>();
    texts->mapTitle = mapTitle;
    texts->play = game;
    texts->map = map;
}

// Hands over the builder without running it. The id is the one set as options.gameId, and the two
// have to change together.
GameRegistration games::treasure_islands() {
    return {23, BuildTreasureIslandsScene};
}

}  // namespace kq
