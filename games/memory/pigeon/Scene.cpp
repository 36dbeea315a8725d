// The pigeon's scene: the shell, a town square with two rows of four places, grey pigeons and the
// two white pigeons, the Left and Right buttons with their flip clips, and the tutorial's own
// flock of four with its circle and lit buttons.
#include "games/memory/pigeon/Scene.h"

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/pigeon/ThePigeon.h"
#include "games/memory/pigeon/TutorialThePigeon.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

// Keeps the 200 to 170 proportions of the pigeon drawing.
const Vector2 kPigeonSize{220, 187};
const float kRowY[2] = {60, -200};
// Columns are 260 apart, so pigeons 220 wide leave a gap of 40, and the outer ones end at 500 on
// either side of the centre.
const float kColumnX[4] = {-390, -130, 130, 390};
const Vector2 kButtonSize{400, 178};

// The prefix is the name under which the pigeon picture set is registered.
SpritePtr Picture(const std::string& name) {
    return Sprites::Load("pigeon/" + name);
}

Image* Bird(Transform* parent, const std::string& name, const std::string& picture,
            Vector2 position) {
    Image* i =
        ui::CreateImage(parent, name, Color::white(), kPigeonSize, position, Picture(picture));
    // The birds are only looked at, so they take no part in hit testing and cannot catch taps.
    i->raycastTarget = false;
    return i;
}

// A row of places: child 0 the row's ground shadow, children 1..4 the grey pigeons.
RectTransform* GreyRow(Transform* parent, const std::string& name, float y, int firstIndex) {
    RectTransform* row = ui::CreateRect(name, parent, {1080, 200});
    // Created before the birds, so it lies behind them and takes child index 0; code that walks
    // the row has to start at 1. The offset of 88 puts it near the feet of a bird 187 high.
    Image* shadow =
        ui::CreateImage(row, name + "Shadow", {0.3f, 0.25f, 0.2f, 0.18f}, {1000, 30}, {0, y - 88});
    shadow->raycastTarget = false;
    for (int k = 0; k < 4; ++k)
        Bird(row, "GreyPigeon" + std::to_string(firstIndex + k), "pigeon_grey", {kColumnX[k], y});
    return row;
}

// The flip clips: the first turns the button's face over about its upright axis, the second
// back. The button itself stays square to the screen, so its whole area takes taps mid-flip.
void AddFlipClips(GameObject* button, const std::string& side) {
    auto* anim = button->AddComponent<Animation>();
    // The clips wait until they are played by code; otherwise a button could turn as soon as the
    // scene starts.
    anim->playAutomatically = false;
    // The curves find their target by this path, so it must match the name MakeButton gives the
    // face child.
    const std::string face = button->name + "Face";
    // ClampForever holds the last pose, so the face stays at 180 degrees until the second clip,
    // which starts from there. The clips therefore have to alternate, as FlipAtDeal does: count 6
    // plays the first, 11 the second, 16 the first again.
    AnimationClipPtr first = AnimationClip::Create(side + "IstFlip", WrapMode::ClampForever);
    first->SetCurve(face, "localEulerAngles.y", AnimationCurve::LinearKeys({{0, 0}, {0.4f, 180}}));
    AnimationClipPtr second = AnimationClip::Create(side + "SecondFlip", WrapMode::ClampForever);
    second->SetCurve(face, "localEulerAngles.y", AnimationCurve::LinearKeys({{0, 180}, {0.4f, 0}}));
    anim->AddClip(first, side + "IstFlip");
    anim->AddClip(second, side + "SecondFlip");
}

// The tutorial's highlight: the lit button pulses until the answer.
void AddPulseClip(GameObject* button) {
    auto* anim = button->AddComponent<Animation>();
    anim->playAutomatically = false;
    // Starts and ends at scale 1 with the peak of 1.12 halfway, so the 0.8 second loop repeats
    // without a jump.
    AnimationClipPtr pulse = AnimationClip::Create("Pulse", WrapMode::Loop);
    // The empty path means the object that holds the Animation, so the button grows together with
    // the face below it. Both axes share one curve to keep the proportions.
    for (const char* axis : {"localScale.x", "localScale.y"})
        pulse->SetCurve("", axis, AnimationCurve::LinearKeys({{0, 1}, {0.4f, 1.12f}, {0.8f, 1}}));
    anim->AddClip(pulse, "Pulse");
}

struct AnswerButton {
    Button* button = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
};

// A button whose drawing (picture, label, arrow) sits on a face child of the same size: the
// face turns, the button's own clear image keeps taking the taps.
AnswerButton MakeButton(Transform* parent, const std::string& name, bool left,
                        std::function<void()> onClick) {
    AnswerButton b;
    b.button = kit::Action(name, parent, "", Color::white(),
                           kit::Spot::Centre({left ? -260.0f : 260.0f, -640}, kButtonSize),
                           std::move(onClick));
    Image* hit = b.button->gameObject()->GetComponent<Image>();
    // Clear but still present, because this image is the area that receives the taps.
    hit->color = Color::clear();
    b.image = ui::CreateImage(b.button->transform(), name + "Face", Color::white(), kButtonSize, {},
                              Picture("button_normal"));
    b.image->raycastTarget = false;
    // Points the button's visual states at the visible face, since tinting the clear image would
    // show nothing.
    b.button->targetGraphic = Ref<Graphic>(b.image);
    b.label = b.button->gameObject()->GetComponentInChildren<Text>(true);
    if (b.label) {
        // Moved under the face so that the text turns with it; passing false keeps its local
        // placement instead of its place on screen.
        b.label->transform()->SetParent(b.image->transform(), false);
        b.label->fontSize = 54;
        auto* rt = static_cast<RectTransform*>(b.label->transform());
        // Shifted 40 units away from the arrow, which sits 130 units out on the button's own side.
        rt->set_anchoredPosition({left ? 40.0f : -40.0f, 4});
    }
    Image* arrow =
        ui::CreateImage(b.image->transform(), name + "Arrow", Color::white(), {80, 80},
                        {left ? -130.0f : 130.0f, 4}, Picture(left ? "arrow_left" : "arrow_right"));
    arrow->raycastTarget = false;
    return b;
}

// A transparent cover over the buttons while an answer is judged.
GameObject* Blocker(Transform* parent, const std::string& name) {
    // Shares the buttons' centre height of -640 and is 260 high against their 178, so it covers
    // both. It must be created after the buttons to lie in front of them, and it stays inactive
    // until it is switched on.
    Image* b = ui::CreateImage(parent, name, Color::clear(), {1080, 260}, {0, -640});
    b->gameObject()->SetActive(false);
    return b->gameObject();
}

template <class T>
std::function<void()> Call(Ref<T> ref, void (T::*fn)()) {
    // The callback keeps a Ref and checks it at each click, so a button that outlives its game
    // object does nothing.
    return [ref, fn] {
        if (T* t = ref.get()) (t->*fn)();
    };
}

void BuildTutorial(const GameShell& shell) {
    Transform* area = shell.tutorialArea;
    // Created first so that everything else in the tutorial is drawn in front of it.
    Image* ground = ui::CreateImage(area, "TutorialSquare", Color::white(), {1080, 900}, {0, 150},
                                    Picture("square"));
    ground->raycastTarget = false;
    // One frame for the flock, the white pigeons, the circle and the response: local places.
    RectTransform* flock = ui::CreateRect("TutorialFlock", area, {1080, 600});
    RectTransform* greys = ui::CreateRect("TutorialGreyPigeons", flock, {1080, 600});
    for (int k = 0; k < 4; ++k)
        Bird(greys, "TutorialGreyPigeon" + std::to_string(k), "pigeon_grey", {kColumnX[k], -40});
    RectTransform* whites = ui::CreateRect("TutorialWhitePigeons", flock, {1080, 600});
    // The order matters: child 0 faces right and child 1 left, matching the pigeon numbers in
    // WhitePigeon. They get no position here because a deal places them.
    Bird(whites, "TutorialWhitePigeonRight", "pigeon_white_right", {});
    Bird(whites, "TutorialWhitePigeonLeft", "pigeon_white_left", {});
    // Comes after the birds to be drawn over them, and at 270 wide it surrounds a bird of 220.
    Image* circle =
        ui::CreateImage(flock, "PigeonCircle", Color::white(), {270, 270}, {}, Picture("circle"));
    circle->raycastTarget = false;
    circle->gameObject()->SetActive(false);
    // Starts with zero alpha, so it is active but invisible.
    Image* response = ui::CreateImage(flock, "TutorialResponse", {1, 1, 1, 0}, {200, 200}, {0, 0});
    response->raycastTarget = false;

    GameObject* holder = ui::CreateRect("TutorialThePigeon", area, {10, 10})->gameObject();
    // The component has to exist before the buttons, because their callbacks need a reference to
    // it.
    auto* t = holder->AddComponent<TutorialThePigeon>();
    Ref<TutorialThePigeon> ref(t);
    AnswerButton left =
        MakeButton(area, "TutorialLeftButton", true, Call(ref, &TutorialThePigeon::Left));
    AnswerButton right =
        MakeButton(area, "TutorialRightButton", false, Call(ref, &TutorialThePigeon::Right));
    // Only the tutorial's buttons pulse; the game's buttons get the flip clips instead.
    AddPulseClip(left.button->gameObject());
    AddPulseClip(right.button->gameObject());
    t->greyPigeonParent = Ref<Transform>(greys);
    t->whitePigeonParent = Ref<Transform>(whites);
    t->responseImageObject = Ref<Transform>(response->transform());
    t->tutorialPlayPanel = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndPanel = Ref<GameObject>(shell.tutorialEndPanel);
    t->circleObj = Ref<GameObject>(circle->gameObject());
    // Both drawings are handed over so that the tutorial can swap a button between its plain and
    // lit look.
    t->normalSprite = Picture("button_normal");
    t->selectedSprite = Picture("button_selected");
    t->leftImage = Ref<Image>(left.image);
    t->rightImage = Ref<Image>(right.image);
    t->guideText = Ref<Text>(shell.guideText);
    t->blocker = Ref<GameObject>(Blocker(area, "TutorialBlocker"));
    t->leftText = Ref<Text>(left.label);
    t->rightText = Ref<Text>(right.label);
}

}  // namespace

void BuildPigeonScene() {
    GameShellOptions options;
    // Must be the same number that games::pigeon() registers below.
    options.gameId = 8;
    options.tutorialPP = "TutorialPigeon";
    options.highestScorePP = "PigeonHighScore";
    options.correctAnswersPP = "PigeonCorrectAnswers";
    options.gameTranslationPP = "PigeonTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1;  // no levels
    options.clockMinutes = 1;
    options.background = {0.75f, 0.9f, 1.0f, 1};
    // The shell comes first because it supplies the play area, the scorer and the tutorial panels
    // that the rest of the scene is attached to.
    GameShell shell = BuildGameShell(options);
    Transform* area = shell.playArea;

    Image* ground =
        ui::CreateImage(area, "Square", Color::white(), {1080, 900}, {0, 150}, Picture("square"));
    ground->raycastTarget = false;
    RectTransform* all = ui::CreateRect("AllPigeons", area, {1080, 700});
    RectTransform* row1 = GreyRow(all, "GreyPigeons1", kRowY[0], 0);
    // Continues the numbering at 4, so the two rows together hold the eight pigeons of a large
    // flock.
    RectTransform* row2 = GreyRow(all, "GreyPigeons2", kRowY[1], 4);
    row2->gameObject()->SetActive(false);  // shown from the deal after the tenth right answer
    RectTransform* whites = ui::CreateRect("WhitePigeons", all, {1080, 700});
    Bird(whites, "WhitePigeonRight", "pigeon_white_right", {});
    Bird(whites, "WhitePigeonLeft", "pigeon_white_left", {});

    GameObject* holder = ui::CreateRect("ThePigeon", area, {10, 10})->gameObject();
    auto* game = holder->AddComponent<ThePigeon>();
    Ref<ThePigeon> ref(game);
    RectTransform* buttons = ui::CreateRect("AnswerButtons", area, {1080, 400});
    // The callbacks refer to the game component, which is why it is added before the buttons are
    // made.
    AnswerButton left = MakeButton(buttons, "LeftButton", true, Call(ref, &ThePigeon::Left));
    AnswerButton right = MakeButton(buttons, "RightButton", false, Call(ref, &ThePigeon::Right));
    AddFlipClips(left.button->gameObject(), "left");
    AddFlipClips(right.button->gameObject(), "right");

    game->allPigeonsParent = Ref<Transform>(all);
    game->greyPigeonParent1 = Ref<Transform>(row1);
    game->greyPigeonParent2 = Ref<Transform>(row2);
    game->whitePigeonParent = Ref<Transform>(whites);
    // Taken from the scorer, so the game marks answers with the same pictures as the shell.
    game->correctSprite = shell.scorer->correctSprite;
    game->wrongSprite = shell.scorer->wrongSprite;
    game->responseImageObject = Ref<Transform>(shell.responseImage->transform());
    game->allPigeonPos = Ref<Transform>(all);
    // One holder serves both fields, so moving it carries the two buttons along together.
    game->animButtonsLowerPosition = Ref<Transform>(buttons);
    game->animButtons = Ref<Transform>(buttons);
    // Made after the buttons, which puts it in front of them when it is switched on.
    game->blocker = Ref<GameObject>(Blocker(area, "Blocker"));
    game->leftText = Ref<Text>(left.label);
    game->rightText = Ref<Text>(right.label);
    // Relies on AddFlipClips having run, since that is what adds the Animation fetched here.
    game->leftAnim = Ref<Animation>(left.button->gameObject()->GetComponent<Animation>());
    game->rightAnim = Ref<Animation>(right.button->gameObject()->GetComponent<Animation>());

    BuildTutorial(shell);
}

GameRegistration games::pigeon() {
    return {8, BuildPigeonScene};
}

}  // namespace kq
