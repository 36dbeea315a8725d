// The eggs-farm scene: the shell; the barn, the floor, the basket and the mice on an area that
// shows with the play and with the tutorial; the play's hens, shelves, egg pool and controller
// under the gameplay panel; the tutorial's hens, eggs, halt and controller under the tutorial
// panel.
#include "games/action/eggs_farm/Scene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameInput.h"
#include "framework/GamePlayUIController.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/PanelWorldLink.h"
#include "games/action/eggs_farm/BasketMovement.h"
#include "games/action/eggs_farm/EggGameController.h"
#include "games/action/eggs_farm/EggsMovement.h"
#include "games/action/eggs_farm/MouseControl.h"
#include "games/action/eggs_farm/TutorialEggGameController.h"
#include "games/action/eggs_farm/TutorialSupportScript.h"

namespace kq {

namespace {

// Builds the game's object tree in code and wires its parts together by reference. The shell comes
// first because the parents are taken from it; the shared farm follows, then the play, then the
// tutorial. Small helpers make the repeated pieces: a still picture, an egg template, a mouse, a
// top shelf. Play and tutorial point at the same basket, bonus picture and second shelf, but each
// has its own hens, eggs and mice. Callbacks hold Ref handles and test them when they run, so a
// target that is gone by then is skipped.
const Vector2 kHenSize{200, 200};
const float kTopShelfY = 490;
// Entries 0 to 2 are the top shelf, 3 and 4 the second. Hen pictures and egg positions keep this
// numbering everywhere, so one index serves them all. Top eggs start at y 490 - 60 = 430,
// second-shelf eggs at 190 - 60 = 130.
const float kHenX[] = {-340, 0, 340, -190, 190};
const float kHenY[] = {kTopShelfY, kTopShelfY, kTopShelfY, 190, 190};
const float kEggDrop = 60;  // an egg starts this far below its hen's centre

SpritePtr Picture(const std::string& name) {
    return Sprites::Load("eggs_farm/" + name);
}

Image* Still(Transform* parent, const std::string& name, const SpritePtr& sprite, Vector2 size,
             Vector2 at) {
    Image* i = ui::CreateImage(parent, name, Color::white(), size, at, sprite);
    // Decoration must not catch touches: the mouse's body picture lies over its button and would
    // otherwise take the tap.
    i->raycastTarget = false;
    return i;
}

// An egg template: a falling picture with a trigger box, moved by its transform.
EggGameController::EggTemplate Egg(std::string kind, std::string tag, std::string prefix) {
    // The counter is shared, not copied, so the names keep counting up even when the returned
    // function is copied: NormalEgg0, NormalEgg1 and so on. Each call to Egg starts a new count,
    // and no object exists until the returned function is called.
    auto counter = std::make_shared<int>(0);
    return [kind, tag, prefix, counter](Transform* parent) -> GameObject* {
        SpritePtr whole = Picture("egg_" + kind);
        Image* image = Still(parent, prefix + std::to_string((*counter)++), whole, {128, 120}, {});
        image->preserveAspect = true;
        GameObject* go = image->gameObject();
        go->tag = tag;
        // Kinematic, so gravity and collisions don't push the egg; the box is there only to report
        // overlaps.
        go->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->set_isTrigger(true);
        // Smaller than the 128 by 120 picture, so an egg must overlap by more than its edge to
        // count as touching.
        box->set_size({80, 100});
        auto* m = go->AddComponent<EggsMovement>();
        m->regulareEgg = whole;
        m->animSprites = Sprites::LoadAll("eggs_farm/break_" + kind);
        // Handed out inactive: the caller places the egg first and then activates it, so it never
        // shows at the centre of its parent.
        go->SetActive(false);
        return go;
    };
}

// The mouse's walk and its knocked-out look, switched by the bool "kill".
AnimatorControllerPtr MouseController() {
    auto walk = AnimationClip::Create("Walk", WrapMode::Loop);
    walk->SetSpriteFrames("", {Picture("mouse_0"), Picture("mouse_1")}, 6);
    // Two frames at 6 per second make a loop of a third of a second, which gives both pictures
    // equal time.
    walk->set_length(2.0f / 6.0f);
    auto kill = AnimationClip::Create("Kill", WrapMode::ClampForever);
    kill->SetSpriteFrames("", {Picture("mouse_2")}, 1);
    auto c = AnimatorController::Create("Mouse");
    c->AddParameter("kill", AnimatorControllerParameterType::Bool);
    c->AddState("Walk", walk);
    c->AddState("Kill", kill);
    // The only transition. Nothing leads from Kill back to Walk, and the ClampForever clip holds
    // its single picture.
    c->AddTransition("Walk", "Kill", {{AnimatorCondition::If, "kill", 0}});
    return c;
}

MouseControl* Mouse(Transform* parent, const std::string& name, BasketMovement* basket) {
    // The root is a fully clear picture that takes the tap, while the visible body is a child.
    // This keeps the tap area, trigger box and scripts on one object and leaves the animator to
    // change just the child's sprite.
    Image* hit = ui::CreateImage(parent, name, Color::clear(), {220, 140}, {640, 0});
    GameObject* go = hit->gameObject();
    Image* body = Still(hit->transform(), name + "Body", Picture("mouse_0"), {220, 140}, {});
    // The controller is built anew for each mouse, so no two mice share one.
    body->gameObject()->AddComponent<Animator>()->runtimeAnimatorController = MouseController();
    go->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->set_isTrigger(true);
    box->set_size({170, 90});
    auto* control = go->AddComponent<MouseControl>();
    control->basketMovement = Ref<BasketMovement>(basket);
    auto* walk = go->AddComponent<MouseWalk>();
    walk->basket = Ref<Transform>(basket->transform());
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = hit;
    Ref<MouseControl> ref(control);
    button->onClick.AddListener([ref] {
        if (MouseControl* m = ref.get()) m->Kill();
    });
    // Inactive until something sends it out; the caller gets the control component and can finish
    // the wiring before then.
    go->SetActive(false);
    return control;
}

// The top shelf with three hens, and where their eggs start.
void TopShelf(Transform* parent, const std::string& prefix, const std::array<SpritePtr, 3>& hens,
              std::array<Ref<Image>, 3>& images, std::vector<Ref<Transform>>& at) {
    Still(parent, prefix + "Shelf", Picture("shelf_top"), {1000, 60}, {0, kTopShelfY - 95});
    for (int i = 0; i < 3; ++i) {
        // Pictures are written by index but positions are appended, so `at` must come in empty for
        // entry i to belong to hen i. The egg position is a bare rect with no picture, used just
        // for its place.
        images[size_t(i)] = Ref<Image>(Still(parent, prefix + "Hen" + std::to_string(i),
                                             hens[size_t(i)], kHenSize, {kHenX[i], kHenY[i]}));
        at.push_back(Ref<Transform>(ui::CreateRect(prefix + "EggPos" + std::to_string(i), parent,
                                                   {10, 10}, {kHenX[i], kHenY[i] - kEggDrop})));
    }
}

}  // namespace

void BuildEggsFarmScene() {
    GameShellOptions options;
    options.gameId = 7;
    // TutorialSupportScript reads this same key to decide whether to raise the tutorial flag, so
    // the two spellings must stay equal.
    options.tutorialPP = "EggsFarmT";
    options.highestScorePP = "EggsFarmHighScore";
    options.correctAnswersPP = "EggsFarmCorrectAnswers";
    options.gameTranslationPP = "EggsFarmTranslation";
    options.basicScoreIncrement = 100;
    options.levelBonusIndex = 10;
    options.gameTotalLevels = 1;  // no levels
    options.lives = 3;
    options.healthAnimIndex = false;
    options.background = {0.7f, 0.2f, 0.16f, 1};
    GameShell shell = BuildGameShell(options);

    // The farm that both the play and the tutorial show, drawn under every panel.
    RectTransform* farm = ui::CreateRect("EggsFarmArea", shell.canvas->transform(), {1080, 1920});
    ui::Stretch(farm);
    farm->SetAsFirstSibling();
    farm->gameObject()->AddComponent<GameInputGate>();
    // The farm is a child of the canvas and not of either panel, so without this link it would not
    // follow them when they are shown or hidden.
    PanelWorldLink::Link(farm->gameObject(), {shell.gamePlayPanel, shell.tutorialPanel},
                         shell.controller->gameObject());
    Still(farm, "Barn", Picture("barn"), {1080, 1920}, {});
    // Wider than the 1080 area, so the strip reaches past both sides. Its box is solid, unlike the
    // trigger boxes of the eggs, basket and mice.
    RectTransform* floor = ui::CreateRect("Floor", farm, {1600, 40}, {0, -900});
    floor->gameObject()->tag = "fl";
    floor->gameObject()->AddComponent<BoxCollider2D>()->set_size({1600, 40});

    Image* basketImage =
        ui::CreateImage(farm, "Basket", Color::white(), {300, 180}, {}, Picture("basket_empty"));
    GameObject* basketObject = basketImage->gameObject();
    basketObject->tag = "basket";
    auto* basketBox = basketObject->AddComponent<BoxCollider2D>();
    basketBox->set_isTrigger(true);
    // Much flatter than the 180-high picture, so touching the basket's outline isn't enough to
    // overlap the box.
    basketBox->set_size({240, 50});
    auto* basket = basketObject->AddComponent<BasketMovement>();
    basket->basketImage = Ref<Image>(basketImage);
    basket->basketCollider2D = Ref<BoxCollider2D>(basketBox);
    // Slot i holds picture i + 1: slot 0 is basket_1 and slot 5 is basket_6. The empty basket goes
    // in slot 6, after the filled ones, and not in slot 0.
    for (int i = 0; i < 6; ++i)
        basket->basketEggs[size_t(i)] = Picture("basket_" + std::to_string(i + 1));
    basket->basketEggs[6] = Picture("basket_empty");
    basket->goldenEggsAnimSprites = Sprites::LoadAll("eggs_farm/shine");
    basket->goldenEggSource = AudioClips::Get("goldenEgg");
    // A child of the basket, so it travels along when the basket is dragged. It has no sprite yet
    // and starts hidden.
    Image* lines = Still(basketImage->transform(), "GoldenEggLines", nullptr, {380, 380}, {0, 40});
    lines->gameObject()->SetActive(false);
    basket->goldenEggLinesImage = Ref<Image>(lines);

    // One picture serves both controllers, which each get a reference to it further down; it is
    // parented to the farm so that it can show in either mode.
    Image* bonus =
        Still(farm, "BonusAnim", Sprites::Load("eggs_farm/shine/0"), {420, 420}, {0, -200});
    Still(bonus->transform(), "BonusEgg", Picture("egg_golden"), {120, 150}, {});
    bonus->gameObject()->SetActive(false);

    // Basket and mice refer to each other: each mouse is given the basket here, and the basket
    // keeps the three mice.
    for (int i = 0; i < 3; ++i)
        basket->mouse[size_t(i)] =
            Ref<GameObject>(Mouse(farm, "Mouse" + std::to_string(i), basket)->gameObject());

    // --- The play ---
    Transform* area = shell.playArea;
    GameObject* playObject = GameObject::Create("EggGameController", area);
    auto* c = playObject->AddComponent<EggGameController>();
    basket->eggGameController = Ref<EggGameController>(c);
    std::array<Ref<Image>, 3> topHens;
    std::vector<Ref<Transform>> at;
    // Must run before the second-shelf loop, because it appends egg positions 0 to 2 and the loop
    // then appends 3 and 4.
    TopShelf(area, "", {Picture("hen_white"), Picture("hen_brown"), Picture("hen_speckled")},
             topHens, at);
    // Groups the second shelf with its two hens so that one SetActive shows or hides them
    // together. It sits at the centre of the play area, so the hen coordinates mean the same
    // inside it as outside.
    RectTransform* second = ui::CreateRect("SecondShelfChicks", area, {1080, 400}, {});
    Still(second, "SecondShelf", Picture("shelf_second"), {760, 60}, {0, kHenY[3] - 95});
    const SpritePtr secondHens[] = {Picture("hen_white"), Picture("hen_speckled")};
    for (int i = 3; i < 5; ++i) {
        c->chickImage[size_t(i)] = Ref<Image>(Still(
            second, "Hen" + std::to_string(i), secondHens[i - 3], kHenSize, {kHenX[i], kHenY[i]}));
        // Parented to the area and not to the shelf group, so hiding the group doesn't deactivate
        // the position.
        at.push_back(Ref<Transform>(ui::CreateRect("EggPos" + std::to_string(i), area, {10, 10},
                                                   {kHenX[i], kHenY[i] - kEggDrop})));
    }
    second->gameObject()->SetActive(false);
    // TopShelf fills an array of exactly three, so its hens are copied into the controller's
    // longer array next to hens 3 and 4.
    for (int i = 0; i < 3; ++i) c->chickImage[size_t(i)] = topHens[size_t(i)];
    for (int i = 0; i < 5; ++i) c->pos[size_t(i)] = at[size_t(i)];
    c->chickAnimSprites01 = Sprites::LoadAll("eggs_farm/lay_white");
    c->chickAnimSprites02 = Sprites::LoadAll("eggs_farm/lay_brown");
    c->chickAnimSprites03 = Sprites::LoadAll("eggs_farm/lay_speckled");
    c->secondShelfChicks = Ref<GameObject>(second->gameObject());
    // Created after the shelves, so eggs are drawn in front of the hens.
    RectTransform* pool = ui::CreateRect("Eggs", area, {1080, 1920});
    ui::Stretch(pool);
    c->eggs = Ref<Transform>(pool);
    c->normalEgg = Egg("normal", "ne", "NormalEgg");
    c->blackEgg = Egg("black", "be", "BlackEgg");
    // The trailing call makes the golden egg right away, so the play has a single one to reuse.
    // The normal and black templates are stored uncalled for the controller to make eggs from.
    c->goldenEgg = Ref<GameObject>(Egg("golden", "ge", "GoldenEgg")(pool));
    c->bonusAnim = Ref<GameObject>(bonus->gameObject());
    // The life icons are eggs; a lost one cracks on a copy laid over it.
    const std::vector<SpritePtr> lifeFrames = Sprites::LoadAll("7-AnimNormalEggsBreak");
    for (size_t i = 0; i < shell.lifeIcons.size(); ++i) {
        Image* icon = shell.lifeIcons[i];
        // With no frames loaded the icon keeps the sprite the shell gave it.
        if (!lifeFrames.empty()) icon->sprite = lifeFrames[0];
        auto* rt = static_cast<RectTransform*>(icon->transform());
        // Takes the icon's parent, size and position so the crack covers it exactly. It is hidden
        // at first, and its place in healthBarImage matches the icon's place in lifeIcons.
        Image* crack = Still(icon->transform()->parent(), "LifeCrack" + std::to_string(i), nullptr,
                             rt->sizeDelta(), rt->anchoredPosition());
        crack->gameObject()->SetActive(false);
        c->healthBarImage.push_back(Ref<Image>(crack));
    }

    // --- The tutorial ---
    Transform* tutorialArea = shell.tutorialArea;
    GameObject* tutorialObject = GameObject::Create("TutorialEggGameController", tutorialArea);
    auto* t = tutorialObject->AddComponent<TutorialEggGameController>();
    // All three hens use one sprite because the tutorial controller animates them from this one
    // set of frames.
    const SpritePtr tutorialHen = Sprites::Load("7-HenAnimSprites/0");
    // Writes straight into the controller's fields. Its pos vector is still empty here and ends
    // with three entries, matching its totalPos of 3.
    TopShelf(tutorialArea, "Tutorial", {tutorialHen, tutorialHen, tutorialHen}, t->chickImage,
             t->pos);
    RectTransform* tutorialEggs = ui::CreateRect("TutorialEggs", tutorialArea, {1080, 1920});
    ui::Stretch(tutorialEggs);
    // The controller's Awake reads this parent and calls the three templates below, so all four
    // have to be set before it wakes.
    t->eggs = Ref<Transform>(tutorialEggs);
    t->normalEgg = Egg("normal", "ne", "TutorialNormalEgg");
    t->blackEgg = Egg("black", "be", "TutorialBlackEgg");
    t->goldenEgg = Egg("golden", "ge", "TutorialGoldenEgg");
    t->secondShelfChicks = Ref<GameObject>(second->gameObject());
    t->bonusAnim = Ref<GameObject>(bonus->gameObject());
    t->tutorialPlayPanel = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndPanel = Ref<GameObject>(shell.tutorialEndPanel);
    t->basketMovement = Ref<BasketMovement>(basket);
    Image* hand = Still(tutorialArea, "TutorialHand", Picture("hand"), {160, 200}, {60, -600});
    hand->gameObject()->SetActive(false);
    t->tutorialBasketAnim = Ref<GameObject>(hand->gameObject());
    // Kept out of the basket's list of mice, so the loop at the end doesn't give it the play's
    // bonus. Its own callback goes to the tutorial controller, which also resets the basket; that
    // is why emptiesBasket is off.
    MouseControl* tutorialMouse = Mouse(farm, "TutorialMouse", basket);
    tutorialMouse->emptiesBasket = false;
    tutorialMouse->gameObject()->GetComponent<MouseWalk>()->stopShort = 260;
    Ref<TutorialEggGameController> tref(t);
    tutorialMouse->onKilled = [tref] {
        if (TutorialEggGameController* tc = tref.get()) tc->TutorialMouseKillBonus();
    };
    t->tutorialMouseAnim = Ref<GameObject>(tutorialMouse->gameObject());

    // Lies below the hens and spans all three columns. A tutorial egg starts at y 430; its box
    // reaches 50 below its centre and this strip 10 above 60, so they first touch when the egg's
    // centre is at 60 + 10 + 50 = 120, after a fall of 310.
    RectTransform* halt = ui::CreateRect("TutorialSupport", tutorialArea, {1400, 20}, {0, 60});
    auto* haltBox = halt->gameObject()->AddComponent<BoxCollider2D>();
    haltBox->set_isTrigger(true);
    haltBox->set_size({1400, 20});
    halt->gameObject()->AddComponent<TutorialSupportScript>()->guideText =
        Ref<Text>(shell.guideText);

    // The play mice pay the kill bonus.
    Ref<EggGameController> cref(c);
    // Left until now because the mice are made before the play controller they report to. Only the
    // three mice in the basket's list are covered.
    for (const Ref<GameObject>& m : basket->mouse)
        if (m)
            m->GetComponent<MouseControl>()->onKilled = [cref] {
                if (EggGameController* g = cref.get()) g->MouseKillBonus();
            };
}

GameRegistration games::eggs_farm() {
    // Must equal options.gameId above, since both identify the same game.
    return {7, BuildEggsFarmScene};
}

}  // namespace kq
