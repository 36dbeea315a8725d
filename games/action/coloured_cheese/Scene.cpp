// The coloured cheese scene: the shell, the play world (three track tiles, the last background
// with the home, the mouse, the spawner and its templates, the crumbs), the HUD's level, hearts
// and bonus clock, the level splash, the tutorial's track and panel, and the start panel's demo.
#include "games/action/coloured_cheese/Scene.h"

#include <climits>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/GamePlayUIController.h"
#include "framework/GameShell.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/PanelWorldLink.h"
#include "games/action/coloured_cheese/BackgroundHandler.h"
#include "games/action/coloured_cheese/BonusLevelTimerCC.h"
#include "games/action/coloured_cheese/CameraFollow.h"
#include "games/action/coloured_cheese/CheeseHandler.h"
#include "games/action/coloured_cheese/CheeseRules.h"
#include "games/action/coloured_cheese/CheeseSpawner.h"
#include "games/action/coloured_cheese/ColorPortionHandler.h"
#include "games/action/coloured_cheese/ColoredCheeseManager.h"
#include "games/action/coloured_cheese/ColoredCheeseTutorial.h"
#include "games/action/coloured_cheese/DestroyObjectCC.h"
#include "games/action/coloured_cheese/GameStartAction.h"
#include "games/action/coloured_cheese/HomeMiceHandler.h"
#include "games/action/coloured_cheese/LevelLoadingCC.h"
#include "games/action/coloured_cheese/MiceBodyHandler.h"
#include "games/action/coloured_cheese/MiceHandler.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

// Builds the whole game scene in code and wires it together, leaving play itself to the components
// it adds. BuildColouredCheeseScene makes the shell and the manager first, then hands both to the
// builders for mouse, spawner, HUD, tutorial and demo, which store references to what they make in
// the manager, the mouse handler and the tutorial handler. The small helpers above them make
// single objects, and the Prefab ones return functions that make a new object at each call. Order
// counts: lanes and colour records must be in the manager before the tutorial is built, and the
// mouse must exist before the camera and the HUD take it.
const Color kGold{1.0f, 0.82f, 0.25f, 1};
const Color kInk{0.16f, 0.1f, 0.05f, 1};
constexpr float kTrackOffset = 10.0f;  // a tile is recycled this far behind the mouse
constexpr float kLeftBehind = 4.0f;    // track objects go this far behind the mouse

// One colour of the game. The name must match a colour name in Pictures.cpp, in lower case,
// because picture names such as "cheese_blue" and "mouse_blue_0" and the animation name "Run_Blue"
// are all put together from it.
struct ColourRecord {
    MiceAndCheesType type;
    const char* name;  // picture and animation names
    // The feet colour is the picture's own colour at 0.8 alpha: brown #7a4a1c gives 122/255 =
    // 0.48, 74/255 = 0.29 and 28/255 = 0.11. The crumbs use a lighter tint, so a change of hue
    // means changing both here and the hex value in Pictures.cpp.
    Color crumbs, feet;
};
// In the order the levels bring them in.
const ColourRecord kColours[] = {
    {MiceAndCheesType::Brown, "brown", {0.6f, 0.4f, 0.2f, 1}, {0.48f, 0.29f, 0.11f, 0.8f}},
    {MiceAndCheesType::Blue, "blue", {0.45f, 0.65f, 1.0f, 1}, {0.23f, 0.49f, 0.87f, 0.8f}},
    {MiceAndCheesType::Green, "green", {0.4f, 0.85f, 0.45f, 1}, {0.24f, 0.68f, 0.28f, 0.8f}},
    {MiceAndCheesType::Orange, "orange", {1.0f, 0.7f, 0.3f, 1}, {1.0f, 0.58f, 0.15f, 0.8f}},
    {MiceAndCheesType::Purple, "purple", {0.75f, 0.5f, 0.95f, 1}, {0.6f, 0.32f, 0.85f, 0.8f}},
    {MiceAndCheesType::Red, "red", {1.0f, 0.35f, 0.3f, 1}, {0.93f, 0.16f, 0.16f, 0.8f}},
};

// Shifts the first letter by the distance between 'a' and 'A', so "blue" becomes "Blue". The input
// must start with a lower-case ASCII letter, as the colour names do; anything else would turn into
// an unrelated character. An empty string comes back unchanged.
std::string Capital(const std::string& s) {
    std::string out = s;
    if (!out.empty()) out[0] = char(out[0] - 'a' + 'A');
    return out;
}

// Takes the size in world units and asks for 100 pixels a unit, so 1.3 by 0.84 loads at 130 by 84
// pixels. The conversion to int cuts off any fraction.
SpritePtr Pic(const std::string& name, float width, float height) {
    return Sprites::Load("coloured_cheese/" + name, int(width * 100), int(height * 100));
}

GameObject* WorldObject(const std::string& name, Transform* parent, Vector3 at,
                        const std::string& tag = "Untagged") {
    GameObject* go = GameObject::Create(name, parent);
    go->tag = tag;
    // Set after the parent is given and in world space, so `at` means the same point whatever the
    // parent's own position is.
    go->transform()->set_position(at);
    return go;
}

// A higher order draws in front. The scene uses -20 for the track, -4 for the home, 1 for
// footprints, 2 for obstacles and portions, 3 for cheeses, 5 for the mouse, 6 for crumbs and 8 for
// the tutorial arrow; a new object has to fit into that ladder. The sprite may be null when a
// colour is chosen later.
SpriteRenderer* Picture(GameObject* go, SpritePtr sprite, int order) {
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
}

// The box reports contact without blocking, so the mouse runs through whatever it touches and its
// handler decides what follows.
BoxCollider2D* Trigger(GameObject* go, Vector2 size) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->set_size(size);
    box->set_isTrigger(true);
    return box;
}

// For track objects other than cheeses: a cheese gets the same distance through its own
// CheeseHandler instead.
void LeftBehind(GameObject* go) {
    go->AddComponent<DestroyObjectCC>()->offset = kLeftBehind;
}

// The running animation of a colour: four frames looped, a footprint event at each stride.
AnimationClipPtr RunClip(const std::string& colour) {
    auto clip = AnimationClip::Create("Run_" + Capital(colour), WrapMode::Loop);
    std::vector<SpritePtr> frames;
    for (int f = 0; f < 4; ++f)
        frames.push_back(Pic("mouse_" + colour + "_" + std::to_string(f), 1.3f, 0.84f));
    // Four frames at 10 a second last 0.4 seconds, the length set below. If the frame count or the
    // rate changes, the length and the event times have to follow.
    clip->SetSpriteFrames("", frames, 10);
    clip->set_length(0.4f);
    // The two events lie 0.2 seconds apart, half of the 0.4 second loop, so the footprints stay
    // evenly spaced across repeats too.
    clip->AddEvent({0.05f, "GenerateFeetFrontLeg"});
    clip->AddEvent({0.25f, "GenerateFeetBackLeg"});
    return clip;
}

// Turns the colour table into the records that the manager and the tutorial use. The order is kept
// and matters: BuildTutorial takes index 0 as brown and index 1 as blue.
std::vector<CheeseData> ColourRecords() {
    std::vector<CheeseData> out;
    for (const ColourRecord& c : kColours) {
        CheeseData d;
        d.miceAndCheesType = c.type;
        d.sprite = Pic(std::string("cheese_") + c.name, 0.8f, 0.67f);
        d.particalColor = c.crumbs;
        d.footColor = c.feet;
        d.colorPortionSprite = Pic(std::string("portion_") + c.name, 0.8f, 3.6f);
        d.micSprite = Pic(std::string("mouse_") + c.name + "_0", 1.3f, 0.84f);
        d.miceTraped = Pic(std::string("mouse_") + c.name + "_trapped", 1.3f, 0.84f);
        // Must be spelled exactly as the state names that BuildMouse adds to the animator
        // controller; both come from "Run_" and Capital, so "green" gives "Run_Green" in both
        // places.
        d.miceRunningAnimation = "Run_" + Capital(c.name);
        out.push_back(d);
    }
    return out;
}

// The cheese is made without a picture, a parent or a colour. The caller has to supply them, as
// BuildTutorial does with SetParent, set_position and SetData.
Prefab CheesePrefab() {
    return [] {
        GameObject* go = GameObject::Create("Cheese");
        go->tag = "Cheese";
        Picture(go, nullptr, 3);
        Trigger(go, {0.6f, 0.5f});
        go->AddComponent<CheeseHandler>()->offset = kLeftBehind;
        return go;
    };
}

// `name` is both the object's name and its picture's name, while `tag` tells the obstacles apart
// on contact. The trigger is smaller than the picture, so brushing the edge does not count: a hole
// 0.95 wide has a trigger 0.4 wide, and with the mouse's 0.9 wide box they meet once the centres
// are 0.65 apart.
Prefab ObstaclePrefab(const std::string& name, const std::string& tag, float w, float h,
                      Vector2 trigger) {
    // Captures by copy, because the function is called long after these parameters are gone.
    return [=] {
        GameObject* go = GameObject::Create(name);
        go->tag = tag;
        Picture(go, Pic(name, w, h), 2);
        Trigger(go, trigger);
        LeftBehind(go);
        return go;
    };
}

Prefab PortionPrefab() {
    return [] {
        GameObject* go = GameObject::Create("ColorPortion");
        go->tag = "colorPortion";
        // No sprite yet: it belongs to the colour, and whoever places the portion sets it together
        // with the colour record.
        Picture(go, nullptr, 2);
        // As tall as the three lanes: no lane passes it by.
        Trigger(go, {0.3f, 3.6f});
        go->AddComponent<ColorPortionHandler>();
        LeftBehind(go);
        return go;
    };
}

Prefab FootPrefab() {
    return [] {
        GameObject* go = GameObject::Create("Foot");
        // Order 1 keeps prints above the track but under everything that lies or runs on it. There
        // is no trigger, so the mouse cannot touch its own prints.
        Picture(go, Pic("foot", 0.16f, 0.16f), 1);
        return go;
    };
}

// Makes a burst that stays silent until it is played. All `count` particles leave at time 0 and
// live 0.5 seconds, so they are gone before the 0.6 second duration ends. The same system serves
// for eaten cheese and, tinted red by the caller, for lost hearts.
ParticleSystem* Crumbs(const std::string& name, Transform* parent, int count) {
    GameObject* go = WorldObject(name, parent, {0, 0, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->bursts = {{0, count}};
    ps->duration = 0.6f;
    ps->startLifetime = 0.5f;
    ps->startSpeed = 3.0f;
    ps->startSize = 0.14f;
    ps->gravityModifier = 0.6f;
    ps->sprite = Pic("crumb", 0.14f, 0.14f);
    ps->sortingOrder = 6;
    return ps;
}

// One tile of the track: a picture 15.58 units long.
GameObject* Tile(const std::string& name, Transform* parent, float x) {
    GameObject* go = WorldObject(name, parent, {x, 0, 0});
    // Drawn 15.6 units wide while tiles stand 15.58 apart, so neighbours overlap by 0.02 and no
    // gap shows between them.
    Picture(go, Pic("track", 15.6f, 10.0f), -20);
    return go;
}

// The last background: a tile with the home; the trigger the mouse reaches comes with the home,
// two units before its door, wherever the track's end puts it.
Prefab LastBackground(float homeX) {
    return [homeX] {
        GameObject* go = GameObject::Create("lastBg");
        Picture(go, Pic("track", 15.6f, 10.0f), -20);
        GameObject* home = GameObject::Create("home", go->transform());
        home->transform()->set_localPosition({homeX, 0, 0});
        GameObject* picture = GameObject::Create("homePicture", home->transform());
        // The picture is 2.2 units tall, so raising its centre by 0.55 puts its foot at -0.55,
        // just below the middle lane at 0.
        picture->transform()->set_localPosition({0, 0.55f, 0});
        Picture(picture, Pic("home", 1.9f, 2.2f), -4);
        GameObject* mark = GameObject::Create("lastBgTrigger", home->transform());
        mark->tag = "lastBg";
        mark->transform()->set_localPosition({cheese::kHomeTriggerBeforeHome, 0, 0});
        // Ten units tall, the full height of a tile, so the mouse meets it from any lane.
        Trigger(mark, {0.2f, 10});
        return go;
    };
}

// Splits the mouse in two: the outer object carries the rigid body, trigger and MiceHandler, while
// the child "MiceBody" carries the picture, animator and footprints. The handler's references are
// filled in at the end, once the child exists.
GameObject* BuildMouse(Transform* world, ColoredCheeseManager* m) {
    GameObject* mouse = WorldObject("Mice", world, {0, 0, 0}, "Player");
    mouse->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
    Trigger(mouse, {0.9f, 0.5f});
    auto* h = mouse->AddComponent<MiceHandler>();
    GameObject* body = GameObject::Create("MiceBody", mouse->transform());
    Picture(body, Pic("mouse_brown_0", 1.3f, 0.84f), 5);
    auto controller = AnimatorController::Create("MouseRun");
    // One state for each colour, so a colour change only needs another state name, the one stored
    // in the colour's record.
    for (const ColourRecord& c : kColours)
        controller->AddState(std::string("Run_") + Capital(c.name), RunClip(c.name));
    auto* animator = body->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller;
    auto* feet = body->AddComponent<MiceBodyHandler>();
    feet->feetPrefab = FootPrefab();
    GameObject* foot = GameObject::Create("Foot", body->transform());
    // Where prints appear: a little behind the centre and near the bottom edge, since the picture
    // is 0.84 tall and reaches 0.42 below its middle.
    foot->transform()->set_localPosition({-0.2f, -0.4f, 0});
    feet->foot = Ref<Transform>(foot->transform());
    h->animator = Ref<Animator>(animator);
    h->body = Ref<GameObject>(body);
    h->mouseTrap = Pic("mousetrap_sprung", 0.9f, 0.7f);
    // These three repeat the defaults in MiceHandler.h, and the values here win; tuning the header
    // alone changes nothing in this scene.
    h->initialSpeed = 2.5f;
    h->increaseSpeed = 1.5f;
    h->tutorialSpeed = 2.0f;
    m->player = Ref<GameObject>(mouse);
    // Despite its name this field holds the mouse's transform, not the MiceHandler component.
    m->miceHandler = Ref<Transform>(mouse->transform());
    return mouse;
}

void BuildSpawner(Transform* world, ColoredCheeseManager* m) {
    GameObject* go = WorldObject("CheeseSpawner", world, {});
    auto* s = go->AddComponent<CheeseSpawner>();
    s->firstCheeseX = 6;
    s->initialSpaceBetweenTwoCheese = 4.5f;
    s->spaceBetweenTwoCheese = 4.0f;
    s->maxTimeForGenChees = 0.1f;
    s->cheesePrefab = CheesePrefab();
    s->cookiePrefab = ObstaclePrefab("cookie", "cookie", 0.7f, 0.7f, {0.5f, 0.5f});
    s->colorPortionPrefab = PortionPrefab();
    // Picture and trigger sizes are written out again in BuildTutorial. Change both together, or
    // the lesson's obstacles will behave differently from those in play.
    s->Obstarcles = {{ObstaclePrefab("hole", "hole", 0.95f, 0.58f, {0.4f, 0.4f}), false},
                     {ObstaclePrefab("mousetrap", "mousetrap", 0.9f, 0.7f, {0.6f, 0.4f}), false},
                     {ObstaclePrefab("pepper", "pepper", 0.8f, 0.53f, {0.55f, 0.4f}), true}};
    GameObject* portions = WorldObject("colorPortionParent", world, {});
    s->colorPortionParent = Ref<Transform>(portions->transform());
    m->cheeseSpawner = Ref<CheeseSpawner>(s);
}

// Fills in references on both sides: the manager gets the level text, clock, jump button and
// splash, and the mouse gets its hearts. It therefore needs a mouse that is already built.
void BuildHud(ColoredCheeseManager* m, MiceHandler* mouse, const GameShell& shell) {
    Transform* area = shell.playArea;
    Image* badge =
        ui::CreateImage(area, "LevelBadge", {0.16f, 0.1f, 0.05f, 0.7f}, {150, 110}, {430, 620},
                        Sprites::Generate({SpriteShape::RoundedRect, Color::white(), "",
                                           Color::white(), 150, 110, 0}));
    // Display pieces here and in the tutorial and demo refuse touches, so they do not get in the
    // way of swipes and buttons.
    badge->raycastTarget = false;
    Text* level = ui::CreateText(badge->transform(), "LevelText", "1", 64, {150, 110}, {}, kGold);
    level->alignment = TextAnchor::MiddleCenter;
    level->raycastTarget = false;
    m->LevelText = Ref<Text>(level);
    // The hearts show over the play and over the tutorial (whose lives never go), under every
    // panel that comes after those two.
    RectTransform* bar = ui::CreateRect("LifeBar", shell.canvas->transform(), {1080, 1920});
    ui::Stretch(bar);
    // Right after the tutorial panel in sibling order, which draws the bar over that panel and
    // under the later ones.
    bar->SetSiblingIndex(shell.tutorialPanel->transform()->GetSiblingIndex() + 1);
    PanelWorldLink::Link(bar->gameObject(), {shell.gamePlayPanel, shell.tutorialPanel},
                         shell.controller->gameObject());
    RectTransform* hearts = ui::CreateRect("lifeParent", bar, {520, 100}, {-200, 620});
    // One heart for each of the five lives MiceHandler starts with; keep the two numbers equal.
    // They stand 100 apart around the middle, at x = -200, -100, 0, 100 and 200.
    for (int i = 0; i < 5; ++i) {
        Image* heart =
            ui::CreateImage(hearts, "Heart" + std::to_string(i), Color::white(), {84, 76},
                            {-200.0f + 100.0f * float(i), 0}, Pic("heart", 0.84f, 0.76f));
        heart->raycastTarget = false;
    }
    mouse->lifeParent = Ref<Transform>(hearts);

    // The bonus level's clock, shown through bonus levels.
    Image* clock = ui::CreateImage(area, "BonusClock", Color::white(), {110, 120}, {-420, 480},
                                   Pic("clock", 1.1f, 1.2f));
    clock->raycastTarget = false;
    Text* label = ui::CreateText(clock->transform(), "TimerText", "0 :10", 48, {240, 80}, {170, 0},
                                 Color::white());
    label->raycastTarget = false;
    auto* timer = clock->gameObject()->AddComponent<BonusLevelTimerCC>();
    timer->timerText = Ref<Text>(label);
    timer->clockTick = AudioClips::Get("tick");
    // Hidden only after its label and sound are set; the manager keeps the reference with which to
    // show it.
    clock->gameObject()->SetActive(false);
    m->bonusClock = Ref<GameObject>(clock->gameObject());

    // A developer control: to the next bonus level.
    Button* jump = kit::Action("JumpToLevel", area, "BONUS \u00BB", {1.0f, 0.55f, 0.2f, 1},
                               kit::Spot::At({1, 1}, {-110, -300}, {180, 90}),
                               [ref = Ref<ColoredCheeseManager>(m)] {
                                   // Holds a Ref and not a bare pointer, so a press after the
                                   // manager is gone does nothing.
                                   if (ColoredCheeseManager* c = ref.get()) c->JumpToLevel();
                               });
    m->jumpToLevelBtn = Ref<GameObject>(jump->gameObject());

    LevelLoadingCC* splash = BuildLevelSplash<LevelLoadingCC>(area);
    splash->LoadingTimer = 2.0f;
    m->levelLoading = Ref<LevelLoadingCC>(splash);
}

// The tutorial track and its panel.
void BuildTutorial(ColoredCheeseManager* m, Transform* world, const GameShell& shell,
                   const std::vector<CheeseData>& colours) {
    // The lesson's track lives in the play world, but its handler sits on the tutorial panel, so
    // the two are tied together by references. Each entry of TutorialTrack becomes one object at
    // its own x and lane.
    GameObject* content = WorldObject("cheeseTutorial", world, {});
    m->cheeseTutorial = Ref<GameObject>(content);
    auto* t = shell.tutorialPanel->AddComponent<ColoredCheeseTutorial>();
    m->tutorialHandler = Ref<ColoredCheeseTutorial>(t);
    t->tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);
    t->eatSound = AudioClips::Get("eat");
    // Lanes are looked up by index without a check, so each item's lane must be 0, 1 or 2 and the
    // manager's lanePos must already be filled.
    const std::vector<float>& lanes = m->lanePos;
    // Counts every item though only stops use the name, so a stop's number is its place in the
    // track: a stop that comes third is "Tutorial2_stopMice".
    int n = 0;
    for (const cheese::TrackItem& item : cheese::TutorialTrack()) {
        const Vector3 at{item.x, lanes[size_t(item.lane)], 0};
        const std::string name = "Tutorial" + std::to_string(n++);
        GameObject* go = nullptr;
        switch (item.kind) {
            case cheese::TrackKind::Stop:
                go = WorldObject(name + "_stopMice", content->transform(), at, "stopMice");
                // Ten units tall so that no lane avoids it: even centred on the top lane at 1.3 it
                // reaches down to -3.7, well past the bottom lane at -1.3.
                Trigger(go, {0.2f, 10});
                break;
            case cheese::TrackKind::OwnCheese:
            case cheese::TrackKind::WrongCheese:
            case cheese::TrackKind::NewCheese: {
                // The first pair of brackets makes the prefab function, the second calls it for
                // one cheese.
                go = CheesePrefab()();
                go->transform()->SetParent(content->transform(), false);
                go->transform()->set_position(at);
                // Own cheese takes index 0, brown, the colour the mouse starts with. Wrong and new
                // cheese both take index 1, blue, which is also the colour of the portion below:
                // the same cheese is wrong for a brown mouse and right for a blue one.
                const size_t c = item.kind == cheese::TrackKind::WrongCheese ? 1
                                 : item.kind == cheese::TrackKind::NewCheese ? 1
                                                                             : 0;
                go->GetComponent<CheeseHandler>()->SetData(colours[c]);
                break;
            }
            case cheese::TrackKind::Hole:
                // The handler keeps one reference for each kind of obstacle, so if the track held
                // two holes the later one would be remembered. The same goes for the pepper and
                // the trap.
                go = ObstaclePrefab("hole", "hole", 0.95f, 0.58f, {0.4f, 0.4f})();
                t->hole = Ref<Transform>(go->transform());
                break;
            case cheese::TrackKind::Pepper:
                go = ObstaclePrefab("pepper", "pepper", 0.8f, 0.53f, {0.55f, 0.4f})();
                t->pepper = Ref<Transform>(go->transform());
                break;
            case cheese::TrackKind::Trap:
                go = ObstaclePrefab("mousetrap", "mousetrap", 0.9f, 0.7f, {0.6f, 0.4f})();
                t->mouseTrap = Ref<Transform>(go->transform());
                break;
            case cheese::TrackKind::Portion: {
                go = PortionPrefab()();
                // The template has neither colour nor picture, so both are set here, from the same
                // record so that they agree.
                go->GetComponent<ColorPortionHandler>()->cheeseData = colours[1];
                go->GetComponent<SpriteRenderer>()->sprite = colours[1].colorPortionSprite;
                break;
            }
        }
        // Stops and cheeses were parented and placed in their cases; this catches the obstacles
        // and the portion, which come from their templates without a parent. A new kind needs a
        // case that sets `go`, since it is used here.
        if (go->transform()->parent() != content->transform()) {
            go->transform()->SetParent(content->transform(), false);
            // A portion goes to the middle lane whatever its item says. Its trigger is 3.6 tall,
            // so centred at 0 it spans -1.8 to 1.8 and covers all lanes; centred at 1.3 it would
            // end at -0.5 and miss a mouse in the bottom lane.
            go->transform()->set_position(
                item.kind == cheese::TrackKind::Portion ? Vector3{item.x, lanes[1], 0} : at);
        }
    }
    GameObject* arrow = WorldObject("TutorialArrow", content->transform(), {0, 0, 0});
    GameObject* bob = GameObject::Create("ArrowBob", arrow->transform());
    Picture(bob, Pic("arrow", 0.6f, 0.72f), 8);
    t->arrow = Ref<GameObject>(arrow);
    // Off until the tutorial runs, because it lies on the same lanes as the cheeses of normal
    // play.
    content->SetActive(false);

    Transform* area = shell.tutorialArea;
    // The tutorial writes its own lines over the play: the shell's guide box stays away.
    if (shell.guideText) shell.guideText->transform()->parent()->gameObject()->SetActive(false);
    Text* instruction =
        ui::CreateText(area, "instructionMessage", "", 58, {960, 300}, {0, 500}, kInk);
    instruction->alignment = TextAnchor::MiddleCenter;
    instruction->raycastTarget = false;
    t->instructionMessage = Ref<Text>(instruction);
    // Both paths take the same spot, path1 pointing up and path2 down. The name is turned into a
    // std::string before it is compared, since comparing two character pointers would compare
    // addresses instead of text.
    for (auto [name, picture, y] :
         {std::tuple{"path1", "path_up", -120.0f}, std::tuple{"path2", "path_down", -120.0f}}) {
        Image* path = ui::CreateImage(area, name, Color::white(), {110, 260}, {-180, y},
                                      Pic(picture, 1.1f, 2.6f));
        path->raycastTarget = false;
        (std::string(name) == "path1" ? t->path1 : t->path2) = Ref<GameObject>(path->gameObject());
    }
    Image* hand = ui::CreateImage(area, "hand", Color::white(), {150, 150}, {0, -620},
                                  Pic("hand", 1.5f, 1.5f));
    hand->raycastTarget = false;
    t->hand = Ref<RectTransform>(hand->rectTransform());
}

// The start panel's demo: a strip of track at the bottom with a row of four cheeses, the mouse
// and its home.
void BuildDemo(ColoredCheeseManager* m, const GameShell& shell) {
    Transform* area = shell.demoArea;
    (void)m;
    // The demo's two lanes, 70 above and below the strip's centre at -710. Cheeses, mouse and
    // lanePos all use these values, so they stay in line.
    const float top = -640, bottom = -780;
    Image* strip =
        ui::CreateImage(area, "DemoTrack", {0.69f, 0.48f, 0.27f, 0.9f}, {1080, 300}, {0, -710});
    strip->raycastTarget = false;
    // Empty rectangles without pictures that only mark the two ends of the demo's run.
    RectTransform* right = ui::CreateRect("rightObj", area, {10, 10}, {420, -710});
    RectTransform* left = ui::CreateRect("leftObj", area, {10, 10}, {-420, -710});
    Image* home = ui::CreateImage(area, "DemoHome", Color::white(), {170, 200}, {-430, -690},
                                  Pic("home", 1.7f, 2.0f));
    home->raycastTarget = false;
    // The row stands at height 0, so a cheese's y inside it equals its lane's y. Its x of 420 is
    // added to each cheese's own: -440, -260, -80 and 100 put them at -20, 160, 340 and 520, in
    // alternating lanes from the top.
    RectTransform* row = ui::CreateRect("DemoCheeses", area, {10, 10}, {420, 0});
    const float xs[] = {-440, -260, -80, 100};
    for (int i = 0; i < 4; ++i) {
        Image* c =
            ui::CreateImage(row, "DemoCheese" + std::to_string(i), Color::white(), {90, 75},
                            {xs[i], i % 2 == 0 ? top : bottom}, Pic("cheese_brown", 0.9f, 0.75f));
        c->raycastTarget = false;
        c->gameObject()->tag = "Cheese";
    }
    Image* mouse = ui::CreateImage(area, "DemoMouse", Color::white(), {150, 97}, {-200, top},
                                   Pic("mouse_brown_0", 1.5f, 0.97f));
    mouse->raycastTarget = false;
    auto* d = mouse->gameObject()->AddComponent<HomeMiceHandler>();
    d->rightObj = Ref<RectTransform>(right);
    d->leftObj = Ref<RectTransform>(left);
    d->Cheeses = Ref<RectTransform>(row);
    d->lanePos = {top, bottom};
    d->home = Ref<RectTransform>(home->rectTransform());
    d->eatSound = AudioClips::Get("eat");
    d->crumbSprite = Pic("crumb", 0.3f, 0.3f);
    // The demo mouse is a UI image without an Animator, so its handler is given the four running
    // frames directly.
    for (int f = 0; f < 4; ++f)
        d->runFrames.push_back(Pic("mouse_brown_" + std::to_string(f), 1.5f, 0.97f));
    // Home first in the draw order, so that the mouse walks in front of it.
    home->transform()->SetAsLastSibling();
    mouse->transform()->SetAsLastSibling();
}

}  // namespace

// Puts the scene together. The shell comes first because the world, the areas and the panels used
// below belong to it.
void BuildColouredCheeseScene() {
    GameShellOptions options;
    // Must equal the id in the registration at the end of the file.
    options.gameId = 16;
    options.tutorialPP = "TutorialColouredCheese";
    options.highestScorePP = "ColouredCheeseHighScore";
    options.correctAnswersPP = "ColouredCheeseCorrectAnswers";
    options.gameTranslationPP = "ColouredCheeseTranslation";
    options.levelBonusIndex = 15;
    // An endless game: uploads never cap the level.
    options.gameTotalLevels = INT_MAX;
    options.startPanelColor = Color{0.2f, 0.12f, 0.05f, 0.78f};
    options.background = {0.36f, 0.25f, 0.16f, 1};
    options.onPlayStart = [] {
        // Looks the manager up when play starts, since it does not exist yet while these options
        // are filled in.
        if (ColoredCheeseManager* m = ColoredCheeseManager::Instance()) m->StartGame();
    };
    GameShell shell = BuildGameShell(options);
    Transform* world = shell.playWorld->transform();

    // The manager outside the play world: it wakes with the scene, in time for the server's
    // record.
    GameObject* managerObject = WorldObject("ColoredCheeseManager", nullptr, {});
    auto* m = managerObject->AddComponent<ColoredCheeseManager>();
    // From top to bottom, so index 1 is the middle lane, where MiceHandler starts. The track
    // picture has its grooves painted at these heights (130 pixels from the middle is 1.3 units),
    // so moving a lane means redrawing the track.
    m->lanePos = {1.3f, 0.0f, -1.3f};
    // Has to agree with the number of tiles the loop below makes.
    m->initialTotalBg = 3;
    m->diff2Bg = 15.58f;
    m->cheeseDatas = ColourRecords();
    m->tutorialBg = Pic("track_tutorial", 15.6f, 10.0f);

    GameObject* tiles = WorldObject("backgrounds", world, {});
    m->backgrounds = Ref<Transform>(tiles->transform());
    for (int i = 0; i < 3; ++i) {
        GameObject* tile =
            Tile("bg" + std::to_string(i), tiles->transform(), m->diff2Bg * float(i));
        tile->AddComponent<BackgroundHandler>()->offset = kTrackOffset;
        // Overwritten on each pass, so it ends as the rightmost tile, at 2 * 15.58 = 31.16, the
        // end from which the track continues.
        m->lastBgInLoop = Ref<Transform>(tile->transform());
    }
    m->lastBgPrefab = LastBackground(cheese::kHomeInLastTile);

    GameObject* mouse = BuildMouse(world, m);
    BuildSpawner(world, m);
    m->cheeseDestroy = Ref<ParticleSystem>(Crumbs("CheeseDestroy", world, 14));
    auto* mice = mouse->GetComponent<MiceHandler>();
    ParticleSystem* hearts = Crumbs("LifeDestroyPS", world, 10);
    hearts->startColor = {1, 0.3f, 0.35f, 1};
    mice->lifeDestoryPS = Ref<ParticleSystem>(hearts);

    if (Camera* cam = Camera::main()) {
        // Half the visible height: the view is 10 units tall, exactly the height of a track tile.
        cam->orthographicSize = 5;
        auto* follow = cam->gameObject()->AddComponent<CameraFollow>();
        follow->player = Ref<Transform>(mouse->transform());
        follow->xOffset = 1.8f;
    }

    BuildHud(m, mice, shell);
    BuildTutorial(m, world, shell, m->cheeseDatas);
    BuildDemo(m, shell);
    managerObject->AddComponent<GameStartAction>();
}

GameRegistration games::coloured_cheese() {
    return {16, BuildColouredCheeseScene};
}

}  // namespace kq
