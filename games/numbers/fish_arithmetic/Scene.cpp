// The fish game's scene: the shell, 18 balloon fish on a sky over the sea, their released twins,
// the marks they meet, the keypad, the level bar, and the tutorial's set-up.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "framework/AccessGameTranslation.h"
#include "framework/GamePlayUIController.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/numbers/fish_arithmetic/BaloonAnimation.h"
#include "games/numbers/fish_arithmetic/FishAnimation.h"
#include "games/numbers/fish_arithmetic/FishGameManager.h"
#include "games/numbers/fish_arithmetic/FishMovement.h"
#include "games/numbers/fish_arithmetic/FishTutorialStarter.h"
#include "games/numbers/fish_arithmetic/FishUIController.h"
#include "games/numbers/fish_arithmetic/RandomNumberAssignment.h"
#include "games/numbers/fish_arithmetic/Scene.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

// Builds the scene in code and connects its parts. The shell comes first and supplies the play
// area, panels and shared texts; the backdrop, marks, manager, generator and pop layer follow. A
// loop then makes one fish, released twin, pop image and splash holder per slot, all filed under
// the same index i in the manager's and the pop layer's arrays. The keypad comes last and sends
// its answers to the manager.
const Color kInk{0.1f, 0.12f, 0.2f, 1};
// The balloon colours, as the pictures in assets/fish_arithmetic/ name them.
const char* const kBalloonColours[5] = {"yellow", "orange", "pink", "purple", "red"};

SpritePtr Picture(const std::string& name) {
    return Sprites::Load("fish_arithmetic/" + name);
}

// The frames of a picture sequence: name_0, name_1, ...
std::vector<SpritePtr> Frames(const std::string& name, int count) {
    std::vector<SpritePtr> frames;
    for (int k = 0; k < count; ++k) frames.push_back(Picture(name + "_" + std::to_string(k)));
    return frames;
}

// The colour of a slot's balloon, as its pop frames go (slot 11 is golden).
int ColourOf(int slot) {
    // The result indexes kBalloonColours, so it must stay 0 to 4. Slot 6 gives 0, yellow, while
    // slots 4, 10, 11 and 17 reach the default, red. The balloon picture of the golden slot
    // bypasses this table.
    switch (slot) {
        case 0:
        case 5:
        case 6:
        case 13:
            return 0;
        case 1:
        case 7:
        case 14:
            return 1;
        case 2:
        case 8:
        case 15:
            return 2;
        case 3:
        case 9:
        case 12:
        case 16:
            return 3;
        default:
            return 4;
    }
}

// A trigger mark the fish meet.
void Mark(Transform* parent, const std::string& name, const std::string& tag, Vector2 size,
          Vector2 position) {
    // A mark has no image, so it stays unseen. The collider does not take its size from the rect
    // here, which is why size is passed to both.
    RectTransform* rt = ui::CreateRect(name, parent, size, position);
    rt->gameObject()->tag = tag;
    auto* box = rt->gameObject()->AddComponent<BoxCollider2D>();
    box->set_size(size);
    box->set_isTrigger(true);
}

// Without gravity or rotation the object stays upright and moves only as it is told to. The marks
// carry no rigidbody, so the moving side brings one, and as a trigger it reports overlaps without
// being pushed.
void MovingBody(GameObject* go, Vector2 size) {
    auto* body = go->AddComponent<Rigidbody2D>();
    body->set_gravityScale(0.0f);
    body->set_freezeRotation(true);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->set_size(size);
    box->set_isTrigger(true);
}

Button* Key(Transform* parent, const std::string& name, const std::string& label, Vector2 size,
            Vector2 position, Color color, std::function<void()> onClick) {
    Button* b = kit::Action(name, parent, label, color, kit::Spot::Centre(position, size),
                            std::move(onClick));
    if (Text* t = b->gameObject()->GetComponentInChildren<Text>(true)) t->fontSize = 56;
    return b;
}

// The released fish's clips: "Fall" tips it nose down as it drops, "Swim" levels it out on the
// water and wags it as it swims off. Both hold their last frame.
void AddFishClips(GameObject* fish) {
    auto* anim = fish->AddComponent<Animation>();
    // Neither clip starts by itself; one has to be played by name.
    anim->playAutomatically = false;
    AnimationClipPtr fall = AnimationClip::Create("Fall", WrapMode::ClampForever);
    // "Body" is the name of the child image that the twin gets in the slot loop. Renaming it there
    // would leave both curves without a target.
    fall->SetCurve("Body", "localEulerAngles.z",
                   AnimationCurve::LinearKeys({{0, 0}, {0.25f, -70}}));
    AnimationClipPtr swim = AnimationClip::Create("Swim", WrapMode::ClampForever);
    // Starts at -70, where Fall ends, so changing clips makes no jump. The fish is level after 0.2
    // seconds, swings to 10, -10 and 6 degrees, and rests at 0 from 0.8 seconds on.
    swim->SetCurve("Body", "localEulerAngles.z",
                   AnimationCurve::LinearKeys(
                       {{0, -70}, {0.2f, 0}, {0.35f, 10}, {0.5f, -10}, {0.65f, 6}, {0.8f, 0}}));
    anim->AddClip(fall, "Fall");
    anim->AddClip(swim, "Swim");
}

}  // namespace

// The order of the steps matters: the shell provides the parent for everything else, and the
// manager must exist before the slot loop, which reads goldenBaloonIndex from it and fills its
// arrays.
void BuildFishArithmeticScene() {
    GameShellOptions options;
    // The same number as in the registration at the end; the two must agree.
    options.gameId = 1;
    options.tutorialPP = "TutorialFish";
    options.highestScorePP = "FishHighScore";
    options.correctAnswersPP = "FishCorrectAnswers";
    options.gameTranslationPP = "FishTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1;  // no levels to choose
    options.lives = 3;
    options.clockMinutes = 2;
    options.background = {0.62f, 0.85f, 0.98f, 1};
    GameShell shell = BuildGameShell(options);
    Transform* area = shell.playArea;

    // Sky, sea, level track.
    Image* sky =
        ui::CreateImage(area, "Sky", Color::white(), {1080, 900}, {0, 360}, Picture("sky"));
    sky->raycastTarget = false;
    // The sea's box starts at y -70 and the sky ends at -90. They overlap by 20 units because the
    // sea picture is clear above its waves.
    Image* sea =
        ui::CreateImage(area, "Sea", Color::white(), {1080, 240}, {0, -190}, Picture("sea"));
    sea->raycastTarget = false;
    Image* track = ui::CreateImage(area, "LevelTrack", {1, 1, 1, 0.6f}, {640, 24}, {0, 745});
    // A child of the track, so its x of 120 counts from the track's centre and it moves along with
    // the track.
    Image* marker = ui::CreateImage(track->transform(), "LevelBar", Color::white(), {56, 56},
                                    {120, 0}, Picture("level_star"));

    GameObject* managerObject = ui::CreateRect("FishGameManager", area, {10, 10})->gameObject();
    GameObject* popLayer = ui::CreateRect("Pops", area, {1080, 1920})->gameObject();
    ui::Stretch(static_cast<RectTransform*>(popLayer->transform()));

    // The marks: release the next fish, the far side, the tutorial stop, the sea's path.
    Mark(area, "NextFishMark", "NFT", {20, 760}, {-90, 380});
    // A fish's box is 170 wide and a mark's 20, so a fish coming from the left touches a mark 95
    // units before their centres meet: at x 555 for this one, -185 for the release mark and -295
    // for the tutorial stop.
    Mark(area, "FarSideMark", "e", {20, 760}, {650, 380});
    // Before the release mark: the stopped tutorial fish sends out no other fish until it pops.
    Mark(area, "TutorialStopMark", "MM", {20, 760}, {-200, 380});
    // The waterline in the sea picture lands near y -92, inside this mark's band of -100 to -80.
    // At 1400 the mark is wider than the 1080 picture, so a fish dropped anywhere across it meets
    // the water.
    Mark(area, "SeaSurface", "sea", {1400, 20}, {0, -90});
    Mark(area, "SeaFloorTurn", "fl", {1400, 20}, {0, -140});
    Mark(area, "SeaExit", "ne", {20, 240}, {650, -190});

    FishGameManager* manager = managerObject->AddComponent<FishGameManager>();
    auto* gen = managerObject->AddComponent<RandomNumberAssignment>();
    auto* pops = popLayer->AddComponent<BaloonAnimation>();
    manager->randomNumberAssignment = gen;
    manager->baloonAnimation = pops;
    manager->levelControlBar = marker->gameObject();
    manager->guideText = shell.guideText;
    manager->playTutorialPanel = shell.tutorialPanel;
    manager->endTutorialPanel = shell.tutorialEndPanel;
    for (Image* icon : shell.lifeIcons) manager->healthbarAnimImage.push_back(icon);
    // The counts here and below must match the frames the picture set makes: five for the heart,
    // four for the splash and each coloured pop, six for the golden pop.
    manager->fishHealthAnimSprite = Frames("heart_break", 5);
    manager->waterSplash = Frames("splash", 4);
    pops->yellowBalloonExplosionSprites = Frames("pop_yellow", 4);
    pops->orangeBalloonExplosionSprites = Frames("pop_orange", 4);
    pops->pinkBalloonExplosionSprites = Frames("pop_pink", 4);
    pops->purpleBalloonExplosionSprites = Frames("pop_purple", 4);
    pops->redBalloonExplosionSprites = Frames("pop_red", 4);
    pops->goldenBaloonExplosionSprite = Frames("pop_golden", 6);

    // Alpha 0 keeps the splash invisible at first. There is one image for the whole scene, and
    // every released twin below is given this same one.
    Image* splash = ui::CreateImage(area, "WaterSplash", {1, 1, 1, 0}, {160, 80}, {0, -270});
    // Slots take the three heights in turn through i % 3. At x -640 the right edge of a 170 wide
    // fish is at -555, still outside the picture's left edge at -540.
    const float lanes[3] = {560, 420, 280};
    for (int i = 0; i < fish::kSlots; ++i) {
        const bool golden = i == manager->goldenBaloonIndex;
        const Vector2 start{-640, lanes[i % 3]};
        RectTransform* root = ui::CreateRect("Fish" + std::to_string(i), area, {170, 300}, start);
        GameObject* go = root->gameObject();
        SpritePtr balloon =
            Picture(std::string("balloon_") + (golden ? "golden" : kBalloonColours[ColourOf(i)]));
        // Three kinds of fish take turns, the lanes' order shifted so neighbours differ.
        SpritePtr fishBody = Picture("fish_" + std::to_string((i + i / 3) % 3));
        Image* b = ui::CreateImage(root, "Balloon", Color::white(), {170, 170}, {0, 60}, balloon);
        b->raycastTarget = false;
        Image* body =
            ui::CreateImage(root, "FishBody", Color::white(), {150, 80}, {0, -100}, fishBody);
        body->raycastTarget = false;
        Text* problem = ui::CreateText(root, "Problem", "", 48, {160, 150}, {0, 60}, kInk);
        problem->alignment = TextAnchor::MiddleCenter;
        // After the sum: the generator finds it as the third child.
        Image* string = ui::CreateImage(root, "String", Color::white(), {20, 50}, {0, -42},
                                        Picture("balloon_string"));
        string->raycastTarget = false;
        // One box covers both the balloon, y -25 to 145, and the fish below it, y -140 to -60, so
        // the pair meets a mark as a single body.
        MovingBody(go, {170, 300});
        auto* mover = go->AddComponent<FishMovement>();
        mover->tutorialFishBool = i < 2;  // the tutorial's two fish stop at the mark
        mover->tutorialGuideText = shell.guideText;
        manager->fish[size_t(i)] = go;
        manager->iniPos[size_t(i)] = root->localPosition();
        // Only slot 0 starts active, so a single fish is out when the scene opens.
        go->SetActive(i == 0);

        // Its released twin, the pop image and the splash.
        RectTransform* swim = ui::CreateRect("SwimmingFish" + std::to_string(i), area, {150, 80});
        // Uses the same sprite as the fish on the balloon, so the released one looks like the one
        // that hung there.
        Image* swimBody = ui::CreateImage(swim, "Body", Color::white(), {150, 80}, {}, fishBody);
        swimBody->raycastTarget = false;
        MovingBody(swim->gameObject(), {150, 80});
        AddFishClips(swim->gameObject());
        auto* released = swim->gameObject()->AddComponent<FishAnimation>();
        // Points at the hanging body and not at the slot's root, whose centre lies 100 units
        // higher.
        released->fishPos = body->gameObject();
        released->waterSplashImage = splash;
        released->fishGameManager = manager;
        released->waterSplashClip = AudioClips::Get("splash");
        swim->gameObject()->SetActive(false);
        manager->swimingFish[size_t(i)] = swim->gameObject();
        // The pop image belongs to the pop layer and not to the fish, so switching the fish off
        // does not hide it. It too starts at alpha 0.
        Image* pop = ui::CreateImage(popLayer->transform(), "Pop" + std::to_string(i), {1, 1, 1, 0},
                                     {170, 170});
        pop->raycastTarget = false;
        pops->ExplodingBaloon[size_t(i)] = pop;
        GameObject* drops =
            ui::CreateRect("Splash" + std::to_string(i), area, {10, 10})->gameObject();
        drops->SetActive(false);
        manager->waterSplashGameObjects[size_t(i)] = drops;
    }

    // The keypad.
    Image* pad = ui::CreateImage(area, "Keypad", {0.96f, 0.98f, 1, 1}, {1080, 660}, {0, -630});
    Transform* p = pad->transform();
    Image* entryBox = ui::CreateImage(p, "EntryBox", {0.93f, 0.95f, 1, 1}, {640, 110}, {-180, 250});
    Text* entry = ui::CreateText(entryBox->transform(), "InputText", "", 72, {620, 110}, {}, kInk);
    entry->alignment = TextAnchor::MiddleCenter;
    // The manager and the keypad hold the same text, so a change made by one is what the other
    // reads.
    manager->inputText = entry;
    auto* keypad = pad->gameObject()->AddComponent<FishUIController>();
    keypad->inputText = entry;
    keypad->fishGameManager = manager;
    keypad->buttonPressClip = AudioClips::Get("key");
    Ref<FishUIController> kp(keypad);
    // Turns a keypad method into a click handler. The handler keeps its own copy of the Ref and
    // tests it on each click, so a key pressed after the keypad is gone does nothing.
    auto press = [kp](void (FishUIController::*fn)()) {
        return [kp, fn] {
            if (FishUIController* k = kp.get()) (k->*fn)();
        };
    };
    const Color keyBlue{0.25f, 0.45f, 0.8f, 1};
    // Listed by digit, so digits[d] types d. The loop below uses 1 to 9, and entry 0 goes to the
    // wide zero key.
    void (FishUIController::*digits[10])() = {
        &FishUIController::Button0, &FishUIController::Button1, &FishUIController::Button2,
        &FishUIController::Button3, &FishUIController::Button4, &FishUIController::Button5,
        &FishUIController::Button6, &FishUIController::Button7, &FishUIController::Button8,
        &FishUIController::Button9};
    for (int d = 1; d <= 9; ++d) {
        // The rows run downwards from 1 2 3. For d = 6 this gives row 1 and column 2, so the key
        // stands at x 100 (-330 + 430) and y -15 (115 - 130).
        const int row = (d - 1) / 3, col = (d - 1) % 3;
        Button* k = Key(p, "Key" + std::to_string(d), std::to_string(d), {200, 115},
                        {-330.0f + 215.0f * float(col), 115.0f - 130.0f * float(row)}, keyBlue,
                        press(digits[d]));
        manager->keypadAnim[size_t(d)] = k->gameObject();
    }
    // 630 is three keys of 200 plus two gaps of 15, and x -115 is the middle column, so the zero
    // key spans the digit block exactly.
    Button* zero = Key(p, "Key0", "0", {630, 115}, {-115, -275}, keyBlue, press(digits[0]));
    manager->keypadAnim[0] = zero->gameObject();
    Key(p, "BackSpaceButton", "\xE2\x8C\xAB", {200, 115}, {330, 115}, {0.55f, 0.55f, 0.6f, 1},
        press(&FishUIController::BackSpace));
    Key(p, "EraseButton", "C", {200, 115}, {330, -15}, {0.55f, 0.55f, 0.6f, 1},
        press(&FishUIController::Erase));
    Button* enter = Key(p, "EnterButton", "ENTER", {300, 110}, {370, 250}, {0.2f, 0.65f, 0.35f, 1},
                        press(&FishUIController::EnterButton));
    // Calls the same method as the first Enter, so the 0.2 second pause covers both. Its height of
    // 245 is two rows of 115 and the gap of 15 between them.
    Button* enter2 = Key(p, "EnterButton2", "ENTER", {200, 245}, {330, -210},
                         {0.2f, 0.65f, 0.35f, 1}, press(&FishUIController::EnterButton));
    // The digits fill places 0 to 9 by their value, so Enter takes place 10.
    manager->keypadAnim[10] = enter->gameObject();
    shell.texts->submitButtonText1 = enter->gameObject()->GetComponentInChildren<Text>(true);
    shell.texts->submitButtonText2 = enter2->gameObject()->GetComponentInChildren<Text>(true);

    // Sits on the tutorial panel itself, so its OnEnable runs when that panel is shown and
    // switches on the play panel given below.
    auto* starter = shell.tutorialPanel->AddComponent<FishTutorialStarter>();
    starter->gamePlayPanel = shell.gamePlayPanel;
}

GameRegistration games::fish_arithmetic() {
    return {1, BuildFishArithmeticScene};
}

}  // namespace kq
