// Car parking's scene: the shell with its two-minute clock; over the lot the level caption, the
// turn's car, the hint button and the traffic-light bar with a lamp per colour; the ten lots
// (levels 8 to 10 with angled bays), the 32 car pictures the lots draw from, the tap marks, the
// level sign and the turn's end sign; the tutorial's own level-1 lot with its dotted frames.
#include "games/memory/car_parking/Scene.h"

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/car_parking/CarAnimationsController.h"
#include "games/memory/car_parking/CarParkingRules.h"
#include "games/memory/car_parking/CarsParkingPlacement.h"
#include "games/memory/car_parking/EnableTrafficLightAnimation.h"
#include "games/memory/car_parking/TutorialCarsParkingPlacement.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kSignInk{1, 1, 1, 1};
// The colours of the car pictures, in the game's colour order, then the two never asked for.
const char* kCarNames[parking::kCarColours] = {"green", "blue",   "red",    "white",
                                               "black", "yellow", "orange", "purple"};

// Names passed here leave out the folder: "smoke" loads "car_parking/smoke". They have to match
// the names under which the picture set registers its drawings.
SpritePtr Picture(const std::string& name) {
    return Sprites::Load("car_parking/" + name);
}

// The position in the returned list is the game's colour index, so entry 0 is green and entry 5 is
// yellow. The loop stops at kTargetColours, which keeps the orange and purple decoys from being
// asked for.
std::vector<SpritePtr> TargetCars() {
    std::vector<SpritePtr> cars;
    for (int c = 0; c < parking::kTargetColours; ++c)
        cars.push_back(Picture(std::string("car_") + kCarNames[c]));
    return cars;
}

// Scales x and y from 1 up to `peak` at half of `length` and back to 1. With a peak of 1.25 and a
// length of 0.4, the picture is largest at 0.2 seconds and back to its own size at 0.4.
AnimationClipPtr ScalePulse(const std::string& name, float peak, float length) {
    AnimationClipPtr clip = AnimationClip::Create(name, WrapMode::Once);
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->SetCurve("", axis,
                       AnimationCurve::LinearKeys({{0, 1}, {length / 2, peak}, {length, 1}}));
    return clip;
}

// The clip is registered under its own name, so code that plays it by name must use exactly the
// name given to ScalePulse.
Animation* AddClip(GameObject* go, const AnimationClipPtr& clip) {
    auto* anim = go->AddComponent<Animation>();
    // Without this the pulse could run as soon as the object is shown, rather than when a car is
    // found.
    anim->playAutomatically = false;
    anim->AddClip(clip, clip->name);
    return anim;
}

// A puff that swells and fades where a car was found.
Prefab SmokePrefab() {
    // The prefab is a function, so each call builds a new puff with its own clip. It has no parent
    // yet; the caller has to place it.
    return [] {
        RectTransform* rect = ui::CreateRect("CarSmoke", nullptr, {150, 112});
        Image* image = rect->gameObject()->AddComponent<Image>();
        image->sprite = Picture("smoke");
        // The puff lies over the spaces, so it must not catch taps meant for them.
        image->raycastTarget = false;
        // Clamped at its last keys, the puff stays at scale 1.2 and alpha 0.2 after 0.45 seconds.
        // Nothing in the clip removes it.
        AnimationClipPtr clip = AnimationClip::Create("Puff", WrapMode::ClampForever);
        for (const char* axis : {"localScale.x", "localScale.y"})
            clip->SetCurve("", axis, AnimationCurve::LinearKeys({{0, 0.4f}, {0.45f, 1.2f}}));
        clip->SetCurve("", "color.a", AnimationCurve::LinearKeys({{0, 1}, {0.45f, 0.2f}}));
        auto* anim = rect->gameObject()->AddComponent<Animation>();
        anim->AddClip(clip, clip->name);
        anim->clip = clip;
        anim->playAutomatically = true;
        return rect->gameObject();
    };
}

// One lot: its rows of bays.
struct Row {
    // Centre of the row, measured up from the middle of the 1080 by 1920 layout, so lower rows
    // have negative values.
    float y;
    int count;
    bool kerbAbove;  // the bay's closed end is at its top
    float angle;     // degrees about z
};
struct Lot {
    Vector2 bay;
    // Distance between the centres of neighbouring bays, not the gap between them: bays 210 wide
    // at a spacing of 240 leave 30 free.
    float spacing;
    std::vector<Row> rows;
};

// The lots of levels 1 to 10 (levels 8 to 10 park at an angle).
std::vector<Lot> Lots() {
    // Rows are paired back to back at their kerbs. Here the upper row ends at -65 - 165 = -230 and
    // the lower one begins at -395 + 165 = -230, so a change to the bay height needs new row
    // positions too.
    const Lot eight{{210, 330}, 240, {{-65, 4, false, 0}, {-395, 4, true, 0}}};
    const Lot twelve{{165, 290}, 175, {{-85, 6, false, 0}, {-375, 6, true, 0}}};
    const Lot twentyFour{
        {160, 255},
        170,
        {{307, 6, false, 0}, {52, 6, true, 0}, {-493, 6, false, 0}, {-748, 6, true, 0}}};
    // The last row has no partner. Its bays reach down to -830 - 115 = -945, just inside the
    // bottom edge at -960.
    const Lot thirty{{150, 230},
                     170,
                     {{370, 6, false, 0},
                      {140, 6, true, 0},
                      {-230, 6, false, 0},
                      {-460, 6, true, 0},
                      {-830, 6, false, 0}}};
    const Lot thirtyAngled{{140, 215},
                           170,
                           {{375, 6, false, -20},
                            {125, 6, true, -20},
                            {-150, 6, false, -20},
                            {-400, 6, true, -20},
                            {-700, 6, false, -20}}};
    // Neighbouring rows lean in opposite directions, and the sign of `a` mirrors the whole lot,
    // which is how levels 9 and 10 differ.
    auto thirtyTwo = [](float a) {
        return Lot{
            {112, 210},
            128,
            {{350, 8, false, a}, {100, 8, true, -a}, {-300, 8, false, a}, {-550, 8, true, -a}}};
    };
    // Indexed by level - 1, with 8, 8, 12, 12, 24, 24, 30, 30, 32 and 32 spaces. BuildBoard reads
    // it without a bounds check, so it needs at least kLevels entries, and no lot may have more
    // than kMaxSpaces spaces.
    return {eight,      eight,  twelve,       twelve,        twentyFour,
            twentyFour, thirty, thirtyAngled, thirtyTwo(20), thirtyTwo(-20)};
}

// Plain pointers into the objects just built, used only to carry them from BuildBoard to the
// wiring. What must last is copied into Ref fields there.
struct Board {
    Transform* levels = nullptr;
    Transform* cars = nullptr;
    Transform* marks = nullptr;
    std::vector<GameObject*> lines;  // each lot's painted lines
    // The buttons of all the lots built, one lot after another, so an index here is not a space
    // number beyond the first lot.
    std::vector<Button*> spaces;
    std::vector<Image*> lamps;
    GameObject* bar = nullptr;
    Image* target = nullptr;
    Text* caption = nullptr;
    Text* count = nullptr;
    Button* hint = nullptr;
    GameObject* levelPanel = nullptr;
    Text* levelPanelText = nullptr;
    Image* turnEnd = nullptr;
};

// A lot's bays: the painted lines first (child 0), then the space buttons (the last child).
void BuildLot(Transform* levelsRoot, const std::string& prefix, int index, const Lot& lot,
              const AnimationClipPtr& zoom, Board& b) {
    const std::string name = prefix + "Lot" + std::to_string(index + 1);
    Transform* layout = ui::CreateRect(name, levelsRoot, {1080, 1920});
    Transform* lines = ui::CreateRect(name + "Lines", layout, {1080, 1920});
    Transform* spaces = ui::CreateRect(name + "Spaces", layout, {1080, 1920});
    const SpritePtr bay = Picture("bay");
    // Counts on across the rows, from left to right and in the order the rows are listed. In the
    // eight-space lot the first row holds spaces 0 to 3 and the second 4 to 7.
    int s = 0;
    for (const Row& row : lot.rows) {
        for (int c = 0; c < row.count; ++c, ++s) {
            // Centres the row on x = 0: four bays at a spacing of 240 stand at -360, -120, 120 and
            // 360.
            const Vector2 at{(float(c) - float(row.count - 1) / 2) * lot.spacing, row.y};
            Image* paint =
                ui::CreatePicture(lines, name + "Bay" + std::to_string(s), bay, lot.bay, at);
            // The bay picture has its kerb at the top, so a row with the kerb below is turned by a
            // further 180 degrees; an angle of -20 then becomes 160.
            paint->transform()->set_localEulerAngles({0, 0, row.angle + (row.kerbAbove ? 0 : 180)});
            // Smaller than the bay, so that a car fits between the painted lines: a 210 by 330 bay
            // gets a 184 by 300 button.
            Button* space = ui::CreateButton(spaces, name + "Space" + std::to_string(s), "",
                                             {lot.bay.x - 26, lot.bay.y - 30}, at, Color::white());
            space->transition = Selectable::Transition::None;
            // Only the slant is applied, not the half turn of the bay, so cars in rows with the
            // kerb below are not turned upside down.
            space->transform()->set_localEulerAngles({0, 0, row.angle});
            if (Transform* label = space->transform()->Find("Text"))
                Object::Destroy(label->gameObject());
            auto* image = space->gameObject()->GetComponent<Image>();
            image->preserveAspect = true;
            image->sprite = nullptr;
            // An empty space is fully transparent rather than inactive, so its button stays in
            // place. The game gives it a sprite and makes it visible when a car is parked there.
            image->color = {1, 1, 1, 0};
            AddClip(space->gameObject(), zoom);
            b.spaces.push_back(space);
        }
    }
    // Lines and layout are hidden separately: showing the layout for a level does not yet show its
    // painted lines, which have to be switched on as well.
    lines->gameObject()->SetActive(false);
    b.lines.push_back(lines->gameObject());
    layout->gameObject()->SetActive(false);
}

// The lot and the controls over it: `top` is the y of the caption's row, the asphalt reaches
// from `lotTop` to the bottom of the screen.
Board BuildBoard(Transform* area, const std::string& prefix, float top, float lotTop,
                 bool allLots) {
    Board b;
    // The height and centre put the lower edge at -960 whatever `lotTop` is. For 500 the picture
    // is 1460 high and centred at -230, so it spans -960 to 500.
    ui::CreatePicture(area, prefix + "Asphalt", Picture("asphalt"), {1080, lotTop + 960},
                      {0, (lotTop - 960) / 2});
    const AnimationClipPtr zoom = ScalePulse("ZoomIn", 1.25f, 0.4f);
    // The cars the lots draw from: space s shows child s.
    b.cars = ui::CreateRect(prefix + "CarPictures", area, {10, 10});
    for (int s = 0; s < parking::kMaxSpaces; ++s)
        ui::CreatePicture(
            b.cars, prefix + "CarPicture" + std::to_string(s),
            Picture(std::string("car_") + kCarNames[parking::PictureColourOfSpace(s)]), {10, 10},
            {});
    // These pictures serve only as a store of sprites, which is why they are hidden and their size
    // does not matter.
    b.cars->gameObject()->SetActive(false);
    b.levels = ui::CreateRect(prefix + "Levels", area, {1080, 1920});
    const std::vector<Lot> lots = Lots();
    for (int k = 0; k < (allLots ? parking::kLevels : 1); ++k)
        BuildLot(b.levels, prefix, k, lots[size_t(k)], zoom, b);
    b.marks = ui::CreateRect(prefix + "TapMarks", area, {10, 10});
    for (int i = 0; i < parking::kMaxSpaces; ++i) {
        Image* mark = ui::CreatePicture(b.marks, prefix + "TapMark" + std::to_string(i),
                                        Picture("tap_mark"), {110, 110}, {});
        mark->color = {1, 1, 1, 0};
    }
    // Caption, the turn's car and the hint button; the bar with its lamps below them.
    b.caption =
        ui::CreateLabel(area, prefix + "LevelCaption", "", 50, {330, 90}, {-360, top}, kInk);
    b.caption->fontStyle = FontStyle::Bold;
    b.target = ui::CreatePicture(area, prefix + "TargetCar", nullptr, {84, 154}, {20, top});
    b.target->preserveAspect = true;
    // The car is drawn nose up; turned on its side, it takes up 154 across and 84 down, which
    // suits the caption's row.
    b.target->transform()->set_localEulerAngles({0, 0, -90});
    b.hint =
        ui::CreateButton(area, prefix + "HintButton", "", {150, 150}, {430, top}, Color::white());
    if (Transform* label = b.hint->transform()->Find("Text")) Object::Destroy(label->gameObject());
    Image* bar = ui::CreatePicture(area, prefix + "TrafficLightBar", Picture("light_bar"),
                                   {780, 121}, {0, top - 125});
    b.bar = bar->gameObject();
    const AnimationClipPtr blink = ScalePulse("LampBlink", 1.3f, 0.5f);
    for (int c = 0; c < parking::kTargetColours; ++c) {
        // The positions follow the sockets drawn in the bar. The first is at 90 of 900, which at a
        // width of 780 is 78 from the left edge, or -312 from the centre; the step of 144 becomes
        // 124.8. Redrawing or resizing the bar means working these out again.
        Image* lamp = ui::CreatePicture(bar->transform(), prefix + "Lamp" + std::to_string(c),
                                        Picture(std::string("lamp_") + kCarNames[c]), {86, 86},
                                        {-312.0f + 124.8f * float(c), 4});
        lamp->color = {1, 1, 1, 0};
        AddClip(lamp->gameObject(), blink);
        b.lamps.push_back(lamp);
    }
    // A child of the bar, like the lamps, so it can take a lamp's position directly and is hidden
    // together with the bar.
    b.count = ui::CreateLabel(bar->transform(), prefix + "FindCarText", "", 54, {86, 86}, {}, kInk);
    b.count->fontStyle = FontStyle::Bold;
    // The level sign and the turn's end sign over the lot.
    Image* sign = ui::CreatePicture(area, prefix + "LevelStartPanel", Picture("level_sign"),
                                    {600, 360}, {0, 260});
    b.levelPanel = sign->gameObject();
    b.levelPanelText = ui::CreateLabel(sign->transform(), prefix + "LevelPanelText", "", 80,
                                       {520, 200}, {0, 40}, kSignInk);
    b.levelPanelText->fontStyle = FontStyle::Bold;
    b.levelPanel->SetActive(false);
    b.turnEnd =
        ui::CreatePicture(area, prefix + "TurnEnd", Picture("turn_end"), {240, 240}, {0, -230});
    b.turnEnd->color = {1, 1, 1, 0};
    return b;
}

// A template because Result and HintButton belong to the play and the tutorial classes, not to the
// ParkingLot they share. Call it once per game, since lamps and listeners are appended.
template <class Game>
void WireGame(Game* game, const Board& b) {
    game->carObjectParent = Ref<Transform>(b.cars);
    game->responseImageParent = Ref<Transform>(b.marks);
    game->levels = Ref<Transform>(b.levels);
    game->toBeSelectedSprites = TargetCars();
    for (Image* lamp : b.lamps) game->carColorDisplay.emplace_back(lamp);
    // Must equal the name of the clip that BuildBoard adds to the lamps.
    game->trafficLightAnim = "LampBlink";
    // A separate clip from the one on the space buttons, so keep its name, peak and length the
    // same as in BuildBoard.
    game->zoomInAnim = ScalePulse("ZoomIn", 1.25f, 0.4f);
    game->selectSpriteImage = Ref<Image>(b.target);
    game->responseImage = Ref<Image>(b.turnEnd);
    game->levelStartPanel = Ref<GameObject>(b.levelPanel);
    game->levelPanelText = Ref<Text>(b.levelPanelText);
    game->currentLevelText = Ref<Text>(b.caption);
    game->findCarText = Ref<Text>(b.count);
    game->hintButtonImage = Ref<Image>(b.hint->gameObject()->GetComponent<Image>());
    game->threeHintSprite = Picture("hint_three");
    game->twoHintSprite = Picture("hint_two");
    game->oneHintSprite = Picture("hint_one");
    game->pointsHintSprite = Picture("hint_points");
    game->disableHintSprite = Picture("hint_disabled");
    game->carSmoke = SmokePrefab();
    Ref<Game> ref(game);
    for (Button* space : b.spaces) {
        Ref<Image> image(space->gameObject()->GetComponent<Image>());
        // The listener passes the button's image rather than a number, because each lot has its
        // own space 0; SpaceOf finds the number within the shown layout. The reference is checked
        // first, so a tap after the game object is gone does nothing.
        space->onClick.AddListener([ref, image] {
            if (Game* g = ref.get()) g->Result(image.get());
        });
    }
    kit::Bind(b.hint, game, &Game::HintButton);
}

void BuildPlay(const GameShell& shell) {
    Transform* area = shell.playArea;
    // Under the gameplay panel: created when the count-down ends, after the user's data arrived.
    GameObject* holder = ui::CreateRect("CarsParkingPlacement", area, {10, 10})->gameObject();
    // Kept inactive while components are added and wired, so they do not start with empty
    // references. Activating the holder must stay the last step.
    holder->SetActive(false);
    const Board b = BuildBoard(area, "", 700, 500, true);
    auto* game = holder->AddComponent<CarsParkingPlacement>();
    WireGame(game, b);
    game->hintButtonImage->sprite = game->threeHintSprite;
    game->scoreText = Ref<Text>(shell.scorer->scoreText.get());
    game->carDisplaySound = AudioClips::Get("carFound");
    game->wrongSouod = AudioClips::Get("wrong");
    b.bar->SetActive(false);
    auto* effects = holder->AddComponent<CarAnimationsController>();
    effects->cpp = Ref<CarsParkingPlacement>(game);
    // One entry per lot in level order, so entry k holds the lines of level k + 1.
    for (GameObject* lines : b.lines) effects->parkingLotLines.emplace_back(lines);
    holder->AddComponent<EnableTrafficLightAnimation>()->trafficLightBar = Ref<GameObject>(b.bar);
    holder->SetActive(true);
}

void BuildTutorial(const GameShell& shell) {
    Transform* area = shell.tutorialArea;
    GameObject* holder =
        ui::CreateRect("TutorialCarsParkingPlacement", area, {10, 10})->gameObject();
    holder->SetActive(false);
    // The controls sit 200 lower than in play and only the first lot is built. The bays keep their
    // positions, since those do not depend on `top` or `lotTop`.
    const Board b = BuildBoard(area, "Tutorial", 500, 300, false);
    auto* t = holder->AddComponent<TutorialCarsParkingPlacement>();
    WireGame(t, b);
    t->hintButtonImage->sprite = t->twoHintSprite;
    t->hintButton = Ref<GameObject>(b.hint->gameObject());
    t->trafficLightBar = Ref<GameObject>(b.bar);
    t->parkingLotLines = Ref<GameObject>(b.lines.front());
    for (size_t f = 0; f < t->dottedRect.size(); ++f) {
        // All frames start hidden at the centre, so the tutorial has to move them onto spaces. At
        // 200 by 320 a frame goes just round the 184 by 300 button of the level-1 lot.
        Image* frame = ui::CreatePicture(area, "TutorialDottedFrame" + std::to_string(f),
                                         Picture("dotted_frame"), {200, 320}, {});
        frame->gameObject()->SetActive(false);
        t->dottedRect[f] = Ref<GameObject>(frame->gameObject());
    }
    t->tutorialText = Ref<Text>(shell.guideText);
    Text* hintLine =
        ui::CreateLabel(area, "TutorialHintText", "", 44, {1000, 110}, {0, 240}, kSignInk);
    hintLine->fontStyle = FontStyle::Bold;
    t->hintText = Ref<Text>(hintLine);
    t->comment = "Tap the two framed spaces where those cars stood.";
    t->carDisplayClip = AudioClips::Get("carFound");
    t->wrongClickedSound = AudioClips::Get("wrong");
    t->tutorialPlayObject = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndObject = Ref<GameObject>(shell.tutorialEndPanel);
    holder->SetActive(true);
}

}  // namespace

// The shell has to come first, because it supplies the play and tutorial areas, the score text and
// the panels that the two builders attach to.
void BuildCarParkingScene() {
    GameShellOptions options;
    options.gameId = 2;
    options.tutorialPP = "TutorialCarParking";
    options.highestScorePP = "CarParkingHighScore";
    options.correctAnswersPP = "CarParkingCorrectAnswers";
    options.gameTranslationPP = "CarParkingTranslation";
    options.basicScoreIncrement = 100;
    options.levelBonusIndex = 2;  // each deal sets it to the level's number of cars to find
    options.gameTotalLevels = parking::kLevels;
    options.clockMinutes = 2;
    options.background = {0.56f, 0.76f, 0.45f, 1};
    GameShell shell = BuildGameShell(options);
    BuildPlay(shell);
    BuildTutorial(shell);
}

// Only hands over the builder; no scene is made until it is called. The number must agree with
// options.gameId.
GameRegistration games::car_parking() {
    return {2, BuildCarParkingScene};
}

}  // namespace kq
