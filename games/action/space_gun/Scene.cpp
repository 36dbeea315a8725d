// The space gun's scene: the shell, the play world (background, ground, walls, cannon, spawner,
// power balls, boss), the level bar and next-level button, the upgrade pop-up, the tutorial's
// panels and the start panel's self-playing demo.
#include "games/action/space_gun/Scene.h"

#include <climits>
#include <string>

#include "engine/anim/SpriteFrameAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/space_gun/Bullets.h"
#include "games/action/space_gun/BulletsContainer.h"
#include "games/action/space_gun/BulletsContainerMainMenu.h"
#include "games/action/space_gun/BulletsMainMenu.h"
#include "games/action/space_gun/BulletsUpgradeHandler.h"
#include "games/action/space_gun/CoinHandler.h"
#include "games/action/space_gun/ExtraGun.h"
#include "games/action/space_gun/FlyingScoope.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/MainMenuMeteor.h"
#include "games/action/space_gun/Meteor.h"
#include "games/action/space_gun/MeteorFissionable.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/Missile.h"
#include "games/action/space_gun/PowerBallsHandler.h"
#include "games/action/space_gun/ScreenSides.h"
#include "games/action/space_gun/SpacegunAction.h"
#include "games/action/space_gun/SpacegunMainMenu.h"
#include "games/action/space_gun/SpacegunManager.h"
#include "games/action/space_gun/SpriteNumber.h"
#include "games/action/space_gun/TutorialSpacegun.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

// Builds the space gun's objects in code and wires them together. BuildSpaceGunScene obtains a
// GameShell, then fills its demo world, play world and panels; the small helpers each attach a
// picture, a body or a collider. Functions that return a Prefab build nothing themselves: they
// return a lambda that makes a new object at each call, which the spawner, the handler and the
// manager keep for later. Links between objects are Ref fields set by hand, so an object must
// exist before another can point to it, and the manager is made before the contents of the play
// world.
const Color kInk{0.1f, 0.08f, 0.2f, 1};
const Color kGold{1.0f, 0.79f, 0.2f, 1};
const Color kPanel{0.1f, 0.12f, 0.3f, 0.95f};
const Color kBlue{0.24f, 0.55f, 1.0f, 1};
const Color kGreen{0.18f, 0.7f, 0.4f, 1};
const Color kOrange{1.0f, 0.55f, 0.2f, 1};

// The upper face of the ground's collider. The ground box, its picture and the boss's ground mark
// are placed from this value, so they move together when it changes.
constexpr float kGroundTop = -4.2f;
// Tied to the ground by the cannon's box: 1.15 high and shifted down by 0.22, it reaches from
// -3.045 to -4.195, just above the ground at -4.2. Moving one without the other leaves a gap under
// the cannon or sinks it.
constexpr float kCannonY = -3.4f;
// Shared by the cannon's and the escort's pools, the missiles and the demo's bullets, so that
// shots of every sort are given the same height.
constexpr float kReturnHeight = 5.6f;

// A picture of the set, drawn at the given size in world units.
SpritePtr Pic(const std::string& name, float width, float height) {
    // Asks for 100 pixels to a world unit, so a background of 7.2 by 12.8 units is loaded at 720
    // by 1280. The product is cut to a whole number, not rounded.
    return Sprites::Load("space_gun/" + name, int(width * 100), int(height * 100));
}

SpriteRenderer* Picture(GameObject* go, const std::string& name, float width, float height,
                        int order) {
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = Pic(name, width, height);
    r->sortingOrder = order;
    return r;
}

// The tag is how collision code recognises an object: PowerBall, for one, compares it with
// "cannon", "ground" and "wall". The position is in world space even when a parent is given.
GameObject* WorldObject(const std::string& name, Transform* parent, Vector3 at,
                        const std::string& tag = "Untagged") {
    GameObject* go = GameObject::Create(name, parent);
    go->tag = tag;
    go->transform()->set_position(at);
    return go;
}

// Gravity is off unless asked for, so that a dynamic body such as a meteor or a power ball hangs
// still until its script lets it fall.
Rigidbody2D* Body(GameObject* go, RigidbodyType2D type, float gravity = 0) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->set_bodyType(type);
    rb->set_gravityScale(gravity);
    return rb;
}

// A trigger reports an overlap without pushing back. That is why a power ball has to set its own
// velocity to bounce, while a solid coin comes to rest on the ground by physics alone.
BoxCollider2D* Box(GameObject* go, Vector2 size, bool trigger) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    return box;
}

CircleCollider2D* Circle(GameObject* go, float radius, bool trigger) {
    auto* c = go->AddComponent<CircleCollider2D>();
    c->set_radius(radius);
    c->set_isTrigger(trigger);
    return c;
}

// A blast of six frames over a third of a second.
Prefab BlastPrefab(float size) {
    // Captures the size by value, as the lambda is called long after this function has returned.
    return [size] {
        GameObject* go = GameObject::Create("Blast");
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sortingOrder = 8;
        auto* anim = go->AddComponent<SpriteFrameAnimator>();
        for (int f = 0; f < 6; ++f)
            anim->frames.push_back(Pic("blast_" + std::to_string(f), size, size));
        // Gives the renderer a picture from the start, before the animator has advanced.
        r->sprite = anim->frames.front();
        anim->framesPerSecond = 18;
        anim->loop = false;
        return go;
    };
}

// The meteor kinds: radius 0.25 to 0.6, 1 to 16 units; kind k > 1 splits into two of kind k - 1.
const float kRadius[] = {0.25f, 0.33f, 0.42f, 0.51f, 0.6f};
// Heavier kinds leave the ground faster. Like the arrays beside it, this is indexed by kind - 1.
const float kJump[] = {7.5f, 7.9f, 8.3f, 8.7f, 9.0f};
// Each kind is worth twice the one below, so a split keeps the total: a meteor of 16 units breaks
// into two of 8.
const int kUnits[] = {1, 2, 4, 8, 16};

// Kinds count from 1, and `kinds` must already hold the prefabs of the smaller ones. The lambda
// keeps its own copy of that list, so the caller may go on adding to the original. Kind 3, for
// example, gets radius 0.42 and 4 units, and splits into two of kinds[1], which is kind 2.
Prefab MeteorPrefab(int kind, const std::vector<Prefab>& kinds) {
    return [kind, kinds] {
        const float r = kRadius[kind - 1];
        GameObject* go = GameObject::Create("Meteor" + std::to_string(kind));
        Picture(go, "meteor_" + std::to_string(kind), 2 * r, 2 * r, 3);
        Rigidbody2D* rb = Body(go, RigidbodyType2D::Dynamic, 0);
        rb->set_angularDrag(0.05f);
        Circle(go, r, true);
        // The smallest kind has nothing to split into, so it gets the plain component and the
        // split list below is left alone.
        Meteor* m = kind > 1 ? go->AddComponent<MeteorFissionable>() : go->AddComponent<Meteor>();
        m->rb = Ref<Rigidbody2D>(rb);
        m->size = kUnits[kind - 1];
        m->jumpForce = kJump[kind - 1];
        // Entrances end within the cannon's reach (its x stops 1 unit inside the walls).
        m->offsetVal = 0.75f;
        m->ballBlastAnimPrefab = BlastPrefab(2.4f * r);
        if (kind > 1) m->splitsPrefabs = {kinds[size_t(kind - 2)], kinds[size_t(kind - 2)]};
        GameObject* label = GameObject::Create("HealthText", go->transform());
        auto* number = label->AddComponent<SpriteNumber>();
        // Scaled with the radius so that the number stays inside the picture: at radius 0.25 it
        // may be 0.425 wide on a meteor 0.5 across.
        number->glyphHeight = 1.25f * r;
        number->maxWidth = 1.7f * r;
        m->textHealth = Ref<SpriteNumber>(number);
        return go;
    };
}

Prefab CoinPrefab() {
    return [] {
        GameObject* go = GameObject::Create("Coin");
        Picture(go, "coin", 0.24f, 0.24f, 4);
        // The one prefab here that starts with gravity on. Together with the solid circle and free
        // rotation below, it lets a coin drop, bounce a little and roll along the ground.
        Rigidbody2D* rb = Body(go, RigidbodyType2D::Dynamic, 1);
        rb->set_freezeRotation(false);
        Circle(go, 0.12f, false)->set_bounciness(0.2f);
        go->AddComponent<CoinHandler>()->timeTotal = 3;
        return go;
    };
}

Prefab BulletPrefab() {
    return [] {
        GameObject* go = GameObject::Create("Bullet");
        go->tag = "bullet";
        Picture(go, "bullet", 0.06f, 0.2f, 2);
        // A bullet has a collider but no body; the kinematic body sits on the row that carries it,
        // so a row moves as one.
        Box(go, {0.06f, 0.2f}, true);
        return go;
    };
}

Prefab RowPrefab() {
    return [] {
        GameObject* go = GameObject::Create("BulletRow");
        go->tag = "bulletContainer";
        Body(go, RigidbodyType2D::Kinematic);
        auto* row = go->AddComponent<BulletsContainer>();
        // Calls BulletPrefab to obtain the maker and stores it; no bullet exists until the row
        // uses it.
        row->missilePrefab = BulletPrefab();
        row->spaceBetweenBullets = 0.18f;
        row->speed = 10;
        return go;
    };
}

Prefab DotPrefab() {
    return [] {
        GameObject* go = GameObject::Create("TrailDot");
        Picture(go, "trail_dot", 0.1f, 0.1f, 1);
        return go;
    };
}

Prefab MissilePrefab() {
    return [] {
        GameObject* go = GameObject::Create("Missile");
        go->tag = "missile";
        Picture(go, "missile", 0.18f, 0.42f, 5);
        // Kinematic, so neither gravity nor contacts move the missile and its path is left to its
        // script.
        Body(go, RigidbodyType2D::Kinematic);
        Box(go, {0.16f, 0.4f}, true);
        auto* m = go->AddComponent<Missile>();
        m->dotPrefab = DotPrefab();
        m->returnHeight = kReturnHeight;
        return go;
    };
}

// A volley pool that stands still at the cannon's height; rows leave from `muzzle`.
Bullets* Pool(const std::string& name, Transform* parent, Transform* muzzle, GameObject* flash) {
    // The pool hangs under the given parent and not under the muzzle, so rows in flight do not
    // follow the ship's sideways moves. `flash` may be null, as it is for the escort.
    GameObject* go = WorldObject(name, parent, {0, kCannonY, 0});
    auto* pool = go->AddComponent<Bullets>();
    pool->missileTransformPrefab = RowPrefab();
    pool->muzzle = Ref<Transform>(muzzle);
    pool->flash = Ref<GameObject>(flash);
    pool->returnHeight = kReturnHeight;
    return pool;
}

Prefab EscortPrefab(Transform* world) {
    // The lambda is stored in the handler and runs in the middle of play, so it holds the world
    // through a Ref and not through a bare pointer.
    Ref<Transform> parent(world);
    return [parent] {
        GameObject* go = GameObject::Create("ExtraGun");
        Picture(go, "escort", 0.56f, 0.56f, 4);
        Body(go, RigidbodyType2D::Kinematic);
        auto* e = go->AddComponent<ExtraGun>();
        e->Speed = 10;
        GameObject* muzzle = GameObject::Create("EscortMuzzle", go->transform());
        // The escort fires from a muzzle of its own, 0.3 above its centre, which moves with it as
        // a child.
        muzzle->transform()->set_localPosition({0, 0.3f, 0});
        e->bullets =
            Ref<Bullets>(Pool("EscortBullets", parent.get(), muzzle->transform(), nullptr));
        return go;
    };
}

struct BallKind {
    PowerBallType type;
    const char* picture;
};
// One entry for each PowerBallType; BuildSpaceGunScene turns them into the handler's templates. A
// new kind needs an entry here and a case in PowerBall::TakeEffect, or it will not be dealt or
// will do nothing.
const BallKind kBalls[] = {{PowerBallType::Pause, "ball_pause"},
                           {PowerBallType::SkipLevel, "ball_skip"},
                           {PowerBallType::EXPLOSION, "ball_explosion"},
                           {PowerBallType::DOUBLEBULLETS, "ball_double"},
                           {PowerBallType::Missile, "ball_missile"}};

// Copies the entry into the lambda. Its picture name points to a string literal, which lives as
// long as the program, so copying the pointer is enough.
Prefab PowerBallPrefab(const BallKind& kind) {
    return [kind] {
        GameObject* go = GameObject::Create(std::string("PowerBall_") + kind.picture);
        Picture(go, kind.picture, 0.6f, 0.6f, 4);
        Body(go, RigidbodyType2D::Dynamic, 0);
        // A trigger of half the picture's width: the ball overlaps the ground, walls and cannon,
        // and its own handler decides what follows.
        Circle(go, 0.3f, true);
        auto* b = go->AddComponent<PowerBall>();
        b->powerBallType = kind.type;
        b->jumpForce = 8;
        return go;
    };
}

// Ground and walls of a world (the play's or the demo's).
void GroundAndWalls(Transform* world, const std::string& prefix, ScreenSides* sides) {
    // The box is 1 high, so its centre lies 0.5 below kGroundTop to bring the upper face exactly
    // there.
    GameObject* ground = WorldObject(prefix + "Ground", world, {0, kGroundTop - 0.5f, 0}, "ground");
    Box(ground, {12, 1}, false);
    GameObject* groundPicture =
        WorldObject(prefix + "GroundPicture", world, {0, kGroundTop - 0.62f, 0});
    // The picture's upper edge is at -4.11, 0.09 above the collider, so things resting on the
    // ground appear slightly sunk into it.
    Picture(groundPicture, "ground", 6.4f, 1.42f, -5);
    // A wall 1 wide centred at 3.3 has its inner face at 2.8. At 30 high the walls reach up to 15,
    // far above where meteors and balls enter.
    GameObject* left = WorldObject(prefix + "LeftWall", world, {-3.3f, 0, 0}, "wall");
    Box(left, {1, 30}, false);
    GameObject* right = WorldObject(prefix + "RightWall", world, {3.3f, 0, 0}, "wall");
    Box(right, {1, 30}, false);
    // The demo passes null, as its cannon does not use the wall references.
    if (sides) {
        sides->leftWallCollider = Ref<Transform>(left->transform());
        sides->rightWallCollider = Ref<Transform>(right->transform());
    }
}

Text* Caption(Transform* parent, const std::string& name, const std::string& text, int size,
              Vector2 box, Vector2 at, Color color = Color::white()) {
    Text* t = ui::CreateText(parent, name, text, size, box, at, color);
    t->alignment = TextAnchor::MiddleCenter;
    // Captions lie over buttons and panels, so they must not take the touches meant for what is
    // beneath them.
    t->raycastTarget = false;
    return t;
}

// A button caption of a price over lines: the whole of it fits the button.
void FitCaption(Button* b) {
    if (Text* label = kit::LabelOf(b)) {
        label->fontSize = 40;
        // Best fit picks a size between 22 and 40, so a long price shrinks instead of spilling
        // over the edge.
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 22;
        label->resizeTextMaxSize = 40;
    }
}

// The level bar: anchored at the top, the two level numbers at its ends, the caption below.
void BuildLevelBar(SpacegunManager* m, Transform* area) {
    RectTransform* panel = ui::CreateRect("levelBarParent", area, {960, 300});
    ui::SetAnchors(panel, {0.5f, 1}, {0.5f, 1});
    panel->set_anchoredPosition({0, -350});
    m->levelBarParent = Ref<RectTransform>(panel);
    ui::CreateImage(panel, "levelBarBack", {0.08f, 0.08f, 0.2f, 0.8f}, {600, 48}, {0, 60})
        ->raycastTarget = false;
    Image* bar = ui::CreateImage(panel, "levelBar", kGold, {588, 36}, {0, 60});
    // A filled image shows a share of itself from the left: a fill of 0.25 draws 147 of the 588
    // pixels. The bar is 12 smaller than its back in both directions, which leaves a rim of 6 all
    // round.
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = Image::Left;
    bar->set_fillAmount(0);
    bar->raycastTarget = false;
    m->levelBar = Ref<Image>(bar);
    // Makes a numbered disc. At 360 from the middle with a radius of 55 its inner edge falls at
    // 305, just clear of the back's end at 300.
    auto end = [&](const std::string& name, float x) {
        Image* disc =
            ui::CreateImage(panel, name + "Disc", kBlue, {110, 110}, {x, 60},
                            Sprites::Generate({SpriteShape::Circle, kBlue, "", kInk, 128, 128, 6}));
        disc->raycastTarget = false;
        return Caption(disc->transform(), name, "1", 52, {110, 110}, {});
    };
    m->curruntLevelText = Ref<Text>(end("curruntLevelText", -360));
    m->nextLevelText = Ref<Text>(end("nextLevelText", 360));
    Text* d = Caption(panel, "description", "", 64, {960, 160}, {0, -60}, kGold);
    // The object stays active but has no size, so the text cannot be seen until something scales
    // it up.
    d->transform()->set_localScale(Vector3::zero());
    m->description = Ref<Text>(d);
}

void BuildNextLevelButton(SpacegunManager* m, Transform* area) {
    // The button's callback holds a Ref and checks it at each press, so a press after the manager
    // has gone does nothing.
    Ref<SpacegunManager> ref(m);
    Button* next = kit::Action("nextLevelBtn", area, "", kGreen,
                               kit::Spot::Centre({0, -200}, {640, 170}), [ref] {
                                   if (SpacegunManager* s = ref.get()) s->NewLevel();
                               });
    if (Text* label = kit::LabelOf(next)) {
        label->gameObject()->name = "TouchTonext";
        label->fontSize = 52;
        m->touchToNextText = Ref<Text>(label);
    }
    // Hidden after the label has been wired, so the manager's references are ready by the time it
    // shows the button.
    next->gameObject()->SetActive(false);
    m->nextLevelBtn = Ref<GameObject>(next->gameObject());

    // A developer control: to the next boss level. Hidden unless the program runs with
    // --dev-controls.
    Button* skip = kit::Action("CompleteForScoop", area, "BOSS \u00BB", kOrange,
                               kit::Spot::At({1, 1}, {-110, -280}, {180, 90}), [ref] {
                                   if (SpacegunManager* s = ref.get()) s->CompleteForScoop();
                               });
    m->completeForScoopBtn = Ref<GameObject>(skip->gameObject());
}

// The upgrade pop-up, on the gameplay panel outside the play area: it works while time stands.
BulletsUpgradeHandler* BuildUpgradePanel(SpacegunManager* m, Transform* panelParent) {
    Image* dim =
        ui::CreateImage(panelParent, "upgradePanel", {0.02f, 0.03f, 0.1f, 0.6f}, {1080, 1920});
    ui::Stretch(dim->rectTransform());
    GameObject* panel = dim->gameObject();
    // The handler sits on the same object as the dimmed backdrop, so switching that one object
    // hides the pop-up and its handler together.
    auto* u = panel->AddComponent<BulletsUpgradeHandler>();
    Image* pop = ui::CreateImage(panel->transform(), "popUp", kPanel, {900, 1000});
    u->popUp = Ref<Transform>(pop->transform());
    Text* message = Caption(pop->transform(), "message", "", 46, {840, 120}, {0, 420}, kGold);
    message->gameObject()->SetActive(false);
    u->message = Ref<Text>(message);
    Ref<BulletsUpgradeHandler> ref(u);
    // Builds one upgrade line: title, icon and buy button. `y` sets the line's place, with the
    // title 120 above it and the other two 20 below; for y = 220 that gives 340 and 200. `buy` is
    // the handler's method to call, so both lines share this code.
    auto row = [&](const std::string& title, const std::string& button, float y,
                   const std::string& icon, void (BulletsUpgradeHandler::*buy)()) {
        Text* t = Caption(pop->transform(), title, "", 44, {820, 80}, {0, y + 120});
        Image* pic = ui::CreateImage(pop->transform(), title + "Icon", Color::white(), {150, 150},
                                     {-290, y - 20}, Pic(icon, 1.5f, 1.5f));
        pic->raycastTarget = false;
        Button* b = kit::Action(button, pop->transform(), "", kGreen,
                                kit::Spot::Centre({110, y - 20}, {480, 170}), [ref, buy] {
                                    if (BulletsUpgradeHandler* h = ref.get()) (h->*buy)();
                                });
        FitCaption(b);
        return std::pair<Text*, Button*>{t, b};
    };
    // Titles and button captions are created empty here; the handler receives references to them
    // below and can write the current values.
    auto [powerTitle, power] =
        row("powerLable", "upgraePowerBtn", 220, "bullet", &BulletsUpgradeHandler::UpgradePower);
    auto [speedTitle, speed] =
        row("speedLable", "upgraeSpeedBtn", -180, "missile", &BulletsUpgradeHandler::UpgradeSpeed);
    u->powerLable = Ref<Text>(powerTitle);
    u->speedLable = Ref<Text>(speedTitle);
    u->upgraePowerBtn = Ref<Button>(power);
    u->upgraeSpeedBtn = Ref<Button>(speed);
    Button* close = kit::Action("closeBtn", pop->transform(), "\u2715", {0.85f, 0.25f, 0.3f, 1},
                                kit::Spot::Centre({380, 430}, {110, 110}), [ref] {
                                    if (BulletsUpgradeHandler* h = ref.get()) h->ClosePanel();
                                });
    u->closeBtn = Ref<GameObject>(close->gameObject());
    panel->SetActive(false);
    m->upgradePanel = Ref<GameObject>(panel);
    return u;
}

void BuildTutorial(SpacegunManager* m, const GameShell& shell) {
    Transform* area = shell.tutorialArea;
    // The tutorial writes its own lines over the play: the shell's guide box stays away.
    if (shell.guideText) shell.guideText->transform()->parent()->gameObject()->SetActive(false);
    auto* t = shell.tutorialPanel->AddComponent<TutorialSpacegun>();
    t->tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);
    Ref<TutorialSpacegun> ref(t);
    // The upgrade, power, speed and next buttons share this callback. A press does not say which
    // button it came from, so what it means depends on the step the tutorial has reached.
    auto step = [ref] {
        if (TutorialSpacegun* s = ref.get()) s->CheckTutorialComleted();
    };

    // The opening panel, three seconds.
    Image* opening =
        ui::CreateImage(area, "InstructionPanel", {0.02f, 0.03f, 0.12f, 0.7f}, {1080, 1920});
    ui::Stretch(opening->rectTransform());
    t->InstructionPanel = Ref<GameObject>(opening->gameObject());
    t->swipeToShootLable = Ref<Text>(
        Caption(opening->transform(), "swipeToShootLable", "", 64, {960, 200}, {0, 200}, kGold));
    Image* hint = ui::CreateImage(opening->transform(), "SwipeHand", Color::white(), {160, 190},
                                  {0, -150}, Pic("hand", 1.2f, 1.4f));
    hint->raycastTarget = false;
    t->TouchToContinue =
        Ref<Text>(Caption(opening->transform(), "TouchToContinue", "", 48, {900, 100}, {0, -420}));

    // The upgrade button that appears after the first meteor.
    GameObject* holder =
        ui::CreateRect("upgradeBtnParent", area, {260, 160}, {360, -560})->gameObject();
    kit::Action("tutorialUpgradeButton", holder->transform(), "\u25B2", kOrange,
                kit::Spot::Centre({}, {240, 140}), step);
    // The holder is switched off rather than the button, and it is the holder that the tutorial
    // gets a reference to.
    holder->SetActive(false);
    t->upgradeBtnParent = Ref<GameObject>(holder);

    // The tutorial's own upgrade panel.
    Image* panel = ui::CreateImage(area, "tutorialUpgradePanel", kPanel, {900, 1100}, {0, 60});
    t->upgradeMessage = Ref<Text>(
        Caption(panel->transform(), "upgradeMessage", "", 44, {840, 220}, {0, 400}, kGold));
    t->powerLable =
        Ref<Text>(Caption(panel->transform(), "tutorialPowerLable", "", 44, {820, 80}, {0, 230}));
    t->powerBtn = Ref<Button>(kit::Action("powerBtn", panel->transform(), "", kGreen,
                                          kit::Spot::Centre({0, 120}, {520, 160}), step));
    FitCaption(t->powerBtn.get());
    t->speedLable =
        Ref<Text>(Caption(panel->transform(), "tutorialSpeedLable", "", 44, {820, 80}, {0, -50}));
    t->speedBtn = Ref<Button>(kit::Action("speedBtn", panel->transform(), "", kGreen,
                                          kit::Spot::Centre({0, -160}, {520, 160}), step));
    FitCaption(t->speedBtn.get());
    Button* next = kit::Action("nextStepBtn", panel->transform(), "\u00BB", kBlue,
                               kit::Spot::Centre({0, -400}, {300, 130}), step);
    // The next button starts hidden inside a panel that is itself hidden, so both have to be
    // switched on before it can be seen.
    next->gameObject()->SetActive(false);
    t->nextStepBtn = Ref<GameObject>(next->gameObject());
    panel->gameObject()->SetActive(false);
    t->upgradePanel = Ref<GameObject>(panel->gameObject());

    // The pointing hand (its child bobs) and the power-ball explanations.
    RectTransform* hand = ui::CreateRect("hand", area, {160, 190}, {0, 0});
    // Two nested rectangles keep two movements apart: the outer one is placed at a target, the
    // inner one moves relative to it. The offset of 60 downwards keeps the picture below the spot
    // it points at.
    RectTransform* bob = ui::CreateRect("handBob", hand, {160, 190}, {0, -60});
    ui::CreateImage(bob, "handPicture", Color::white(), {140, 170}, {}, Pic("hand", 1.2f, 1.4f))
        ->raycastTarget = false;
    hand->gameObject()->SetActive(false);
    t->hand = Ref<RectTransform>(hand);
    Text* instruction = Caption(area, "instructionMessage", "", 52, {960, 320}, {0, 300}, kGold);
    // Hidden in two ways: the text must be both activated and scaled up before it appears.
    instruction->transform()->set_localScale(Vector3::zero());
    instruction->gameObject()->SetActive(false);
    t->instructionMessage = Ref<Text>(instruction);
    m->tutorialHandler = Ref<TutorialSpacegun>(t);
}

// The start panel's demo: a cannon shooting one meteor after another, on its own ground.
void BuildDemo(Transform* world) {
    GroundAndWalls(world, "Demo", nullptr);
    // Has neither a tag nor a collider, so the demo's cannon cannot be hit or mistaken for the
    // player's.
    GameObject* cannon = WorldObject("DemoCannon", world, {0, kCannonY, 0});
    GameObject* cannonPicture = GameObject::Create("DemoCannonPicture", cannon->transform());
    cannonPicture->transform()->set_localPosition({0, -0.22f, 0});
    Picture(cannonPicture, "cannon", 0.8f, 1.16f, 3);
    Body(cannon, RigidbodyType2D::Kinematic);
    auto* c = cannon->AddComponent<SpacegunMainMenu>();
    c->rb = Ref<Rigidbody2D>(cannon->GetComponent<Rigidbody2D>());

    // A child of the cannon, placed 0.4 above its centre. The position is a world one, hence the
    // cannon's height is added in.
    GameObject* pool = WorldObject("DemoBullets", cannon->transform(), {0, kCannonY + 0.4f, 0});
    auto* bullets = pool->AddComponent<BulletsMainMenu>();
    bullets->returnHeight = kReturnHeight;
    // The demo builds its five rows of two bullets in advance instead of being given a prefab. The
    // bullets stand 0.18 apart, the same spacing as in play.
    for (int i = 0; i < 5; ++i) {
        GameObject* row = WorldObject("DemoRow" + std::to_string(i), pool->transform(),
                                      {0, kCannonY + 0.4f, 0}, "bulletContainer");
        Body(row, RigidbodyType2D::Kinematic);
        row->AddComponent<BulletsContainerMainMenu>()->speed = 5;
        for (float x : {-0.09f, 0.09f}) {
            // The first call returns the maker, the second runs it.
            GameObject* b = BulletPrefab()();
            // Attached without keeping the world position, so that the local offset set next
            // places the bullet within its row.
            b->transform()->SetParent(row->transform(), false);
            b->transform()->set_localPosition({x, 0, 0});
        }
    }

    // Starts at 3.6, beyond the wall's inner face at 2.8, so that it comes in from the right. Its
    // size matches kind 2 of the play, with radius 0.33.
    GameObject* meteor = WorldObject("DemoMeteor", world, {3.6f, 3, 0});
    Picture(meteor, "meteor_2", 0.66f, 0.66f, 3);
    Body(meteor, RigidbodyType2D::Dynamic, 0);
    Circle(meteor, 0.33f, true);
    auto* mm = meteor->AddComponent<MainMenuMeteor>();
    GameObject* label = GameObject::Create("DemoHealthText", meteor->transform());
    auto* number = label->AddComponent<SpriteNumber>();
    number->glyphHeight = 0.42f;
    mm->textHealth = Ref<SpriteNumber>(number);
    mm->ballBlastAnimPrefab = BlastPrefab(0.8f);
    mm->blastAnimParent = Ref<Transform>(world);
    mm->spacegunMainMenu = Ref<SpacegunMainMenu>(c);
    // Meteor and cannon refer to each other, so this second link has to wait until both exist.
    c->targ = Ref<Transform>(meteor->transform());
    world->gameObject()->AddComponent<SpacegunAction>();
}

}  // namespace

// Order matters here: the options are completed before the shell is built from them, the manager
// comes before the builders that store references in it, and the wall, muzzle and boss objects
// come before the gun and the spawner that use them.
void BuildSpaceGunScene() {
    GameShellOptions options;
    // The same id is given in the registration at the end; the two have to be changed together.
    options.gameId = 9;
    options.tutorialPP = "TutorialSpaceGun";
    options.highestScorePP = "SpaceGunHighScore";
    options.correctAnswersPP = "SpaceGunCorrectAnswers";
    options.gameTranslationPP = "SpaceGunTranslation";
    options.levelBonusIndex = 0;
    // An endless game: uploads never cap the level.
    options.gameTotalLevels = INT_MAX;
    options.startPanelColor = Color{0.03f, 0.05f, 0.15f, 0.55f};
    options.background = {0.04f, 0.06f, 0.2f, 1};
    // Looks the manager up when play starts, because it does not exist yet while the options are
    // being filled in.
    options.onPlayStart = [] {
        if (SpacegunManager* m = SpacegunManager::Instance()) m->StartGame();
    };
    GameShell shell = BuildGameShell(options);
    Transform* world = shell.playWorld->transform();

    BuildDemo(shell.demoWorld->transform());
    // The demo plays behind the start panel's content: a card under the game's name and scores
    // (the buttons cover their own place), so the volleys pass behind it.
    Image* card = ui::CreateImage(shell.startPanel->transform(), "StartScoresCard",
                                  Color{0.05f, 0.08f, 0.22f, 1}, {1040, 720}, {0, 230});
    card->raycastTarget = false;
    card->transform()->SetSiblingIndex(2);  // after the demo's areas, under the labels

    // The manager first (the rest reads its screen width), outside the play world: it wakes with
    // the scene, in time for the server's record and for the start panel's demo.
    GameObject* managerObject = WorldObject("SpacegunManager", nullptr, {});
    auto* m = managerObject->AddComponent<SpacegunManager>();
    m->coinValue = 5;
    m->coinPrefab = CoinPrefab();
    m->MissileBlastPrefab = BlastPrefab(1.0f);
    m->flyingscoopDestroyClip = AudioClips::Get("blast");
    m->flyingscoopDestroyCoinsClip = AudioClips::Get("bossCoins");
    m->coinGenClip = AudioClips::Get("coin");

    // The background, larger than the view so its shakes never show an edge.
    GameObject* bg = WorldObject("gamePlaybg", world, {0, 0, 5});
    auto* bgPicture = bg->AddComponent<SpriteRenderer>();
    bgPicture->sortingOrder = -20;
    for (int b = 0; b < 6; ++b)
        m->backgroundSprites.push_back(Pic("background_" + std::to_string(b), 7.2f, 12.8f));
    // Shows the first background at once; the whole list stays with the manager, which also holds
    // the renderer and can change the picture.
    bgPicture->sprite = m->backgroundSprites[0];
    m->gamePlaybg = Ref<Transform>(bg->transform());
    m->gamePlaybgImage = Ref<SpriteRenderer>(bgPicture);

    GameObject* sidesObject = WorldObject("ScreenSides", world, {});
    auto* sides = sidesObject->AddComponent<ScreenSides>();
    // Fills in both wall references, so `sides` is complete when the gun receives it.
    GroundAndWalls(world, "", sides);

    // The cannon: a kinematic solid box tagged "cannon"; its picture kicks at every row.
    GameObject* cannon = WorldObject("Cannon", world, {0, kCannonY, 0}, "cannon");
    Body(cannon, RigidbodyType2D::Kinematic);
    // Down to the ground, so that coins rolling there are picked up.
    Box(cannon, {0.7f, 1.15f}, false)->set_offset({0, -0.22f});
    // An empty node between the cannon and its picture. The gun moves this node for the kick,
    // while the cannon's own position and collider stay unaffected.
    GameObject* body = GameObject::Create("GunBody", cannon->transform());
    GameObject* bodyPicture = GameObject::Create("GunBodyPicture", body->transform());
    bodyPicture->transform()->set_localPosition({0, -0.22f, 0});
    Picture(bodyPicture, "cannon", 0.8f, 1.16f, 3);
    // The flash hangs on the kicking body and moves with it, whereas the muzzle below hangs on the
    // cannon, so rows start from a point that the kick does not shift.
    GameObject* flash = GameObject::Create("MuzzleFlash", body->transform());
    flash->transform()->set_localPosition({0, 0.42f, 0});
    Picture(flash, "muzzle_flash", 0.3f, 0.3f, 4);
    flash->SetActive(false);
    GameObject* muzzle = GameObject::Create("Muzzle", cannon->transform());
    muzzle->transform()->set_localPosition({0, 0.35f, 0});
    auto* gun = cannon->AddComponent<Gun>();
    gun->rb = Ref<Rigidbody2D>(cannon->GetComponent<Rigidbody2D>());
    gun->Speed = 12;
    gun->gunBody = Ref<Transform>(body->transform());
    gun->screenSides = Ref<ScreenSides>(sides);
    // Placed under the world, not under the cannon, so that fired rows keep their line when the
    // player moves.
    gun->bullets = Ref<Bullets>(Pool("CannonBullets", world, muzzle->transform(), flash));

    // The boss, hidden until a boss level; meteors come out of its belly.
    GameObject* boss = WorldObject("FLYING_SCOOPE", world, {0, 2.38f, 0});
    SpriteRenderer* bossPicture = Picture(boss, "boss", 1.5f, 0.9f, 4);
    Body(boss, RigidbodyType2D::Kinematic);
    Box(boss, {1.4f, 0.7f}, true);
    auto* scoope = boss->AddComponent<FlyingScoope>();
    scoope->size = 3;
    scoope->picture = Ref<SpriteRenderer>(bossPicture);
    // Half the height of the boss's 0.7 box above the ground: a boss centred on this mark at -3.85
    // just touches it.
    GameObject* groundMark = WorldObject("ScoopeGround", world, {0, kGroundTop + 0.35f, 0});
    scoope->ground = Ref<Transform>(groundMark->transform());
    GameObject* transfer = GameObject::Create("scoopTransfer", boss->transform());
    // At the lower edge of the boss's box and attached to the boss, so the point moves along with
    // it.
    transfer->transform()->set_localPosition({0, -0.35f, 0});
    // Switched off after its parts are wired. The manager keeps a direct reference, through which
    // it can be switched on for a boss level.
    boss->SetActive(false);
    m->FLYING_SCOOPE = Ref<GameObject>(boss);

    // The spawner: its children are the meteors.
    GameObject* spawnerObject = WorldObject("MeteorSpawner", world, {});
    auto* spawner = spawnerObject->AddComponent<MeteorSpawner>();
    spawner->scoopTransfer = Ref<Transform>(transfer->transform());
    spawner->ballDestroyEffect = BlastPrefab(0.9f);
    spawner->audioClipHitToMeteor = AudioClips::Get("hit");
    // Must run from the smallest kind up, since each call copies the prefabs made so far: kind 1
    // receives an empty list, kind 3 one with kinds 1 and 2. Prefabs and units are added in step,
    // so the same index fits both lists.
    for (int k = 1; k <= 5; ++k) {
        spawner->meteorPrefabs.push_back(MeteorPrefab(k, spawner->meteorPrefabs));
        spawner->meteorUnits.push_back(kUnits[k - 1]);
    }

    GameObject* ballsObject = WorldObject("PowerBallsHandler", world, {});
    auto* balls = ballsObject->AddComponent<PowerBallsHandler>();
    for (const BallKind& kind : kBalls)
        balls->PowerBalls.push_back({kind.type, PowerBallPrefab(kind)});
    // These five values equal the defaults in the handler's header and override them, so a change
    // made there alone has no effect on this scene.
    balls->pauseBallTotalTime = 5;
    balls->doubleBulletsTotalTime = 8;
    balls->totalMissile = 3;
    balls->minTime = 6;
    balls->maxTime = 12;
    balls->MissilePrefab = MissilePrefab();
    // The escort's maker needs the play world, because its bullet pool is created there.
    balls->extraGunPrefab = EscortPrefab(world);

    // The canvas side: level bar, next level, upgrade pop-up, tutorial.
    BuildLevelBar(m, shell.playArea);
    BuildNextLevelButton(m, shell.playArea);
    BuildUpgradePanel(m, shell.gamePlayPanel->transform());
    // Needs the shell as well as the manager: the tutorial component goes on the shell's tutorial
    // panel, and the manager receives a reference to it.
    BuildTutorial(m, shell);
}

// Returns the id with the builder function itself, not its result, so the scene is not built until
// the receiver calls it.
GameRegistration games::space_gun() {
    return {9, BuildSpaceGunScene};
}

}  // namespace kq
