// The balance's scene: the shell with a two-minute clock and no lives, a room with a pair of scales
// (stand, beam, two pans), four cubes that take turns on the pans with their expressions, the right
// and wrong markers, the left, equal and right buttons and the background tune; the same scales
// again on the tutorial panel with its dotted frames and the equal button's attention clip.
#include "games/numbers/the_balance/Scene.h"

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "framework/AccessGameTranslation.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/the_balance/BalanceBGAudioPlay.h"
#include "games/numbers/the_balance/TheBalance.h"
#include "games/numbers/the_balance/TutorialTheBalance.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

const Color kInk{0.12f, 0.14f, 0.22f, 1};

Image* Picture(Transform* parent, const std::string& name, const std::string& file, Vector2 size,
               Vector2 position) {
    // The file name must match one added in the balance's picture set; the picture is loaded at
    // the size it is shown.
    return ui::CreatePicture(parent, name,
                             Sprites::Load("the_balance/" + file, int(size.x), int(size.y)), size,
                             position);
}

Text* Label(Transform* parent, const std::string& name, int size, Vector2 box, Vector2 position,
            Color colour) {
    return ui::CreateLabel(parent, name, "", size, box, position, colour);
}

// The scales' spots: a big cube's and a small cube's place on each pan.
constexpr float kPanX = 350;
// The two sizes need spots of their own height: with the lower edge at -66, the centres lie at 74
// and 44.
constexpr float kBigCube = 280, kSmallCube = 220;
// A pan picture is 300 high and centred at 32, so its rim, drawn 246 from the top, lies at 32 +
// 150 - 246 = -64; the cubes reach down 2 further.
constexpr float kPanTop = -66;

struct Buttons {
    GameObject *left = nullptr, *right = nullptr, *equal = nullptr;
    Text* equalLabel = nullptr;
};

Button* SideButton(Transform* parent, const std::string& name, const std::string& picture,
                   Vector2 position, std::function<void()> onClick, Text** label) {
    // The button is made without a caption and then gets its own picture, label name, size and
    // colour. `label` is written without a check, so the caller must pass a place for it.
    Button* b = kit::Action(name, parent, "", Color::white(),
                            kit::Spot::Centre(position, {320, 150}), std::move(onClick));
    if (auto* img = b->gameObject()->GetComponent<Image>())
        img->sprite = Sprites::Load("the_balance/" + picture, 320, 150);
    Text* t = kit::LabelOf(b);
    t->gameObject()->name = name + "Text";
    t->fontSize = 54;
    t->color = Color::white();
    *label = t;
    return b;
}

// One pair of scales with its cubes and buttons, for the play or the tutorial; names get
// `prefix` so that each object's name stays unique in the scene.
Buttons BuildScales(BalancePans* pans, Transform* area, const std::string& prefix) {
    RectTransform* room = ui::CreateRect(prefix + "Room", area, {1080, 1920});
    ui::Stretch(room);
    // The parts are created from back to front: wall, stand, beam, pans, cubes and then the
    // buttons.
    Picture(room, prefix + "RoomWall", "room", {1080, 1920}, {});
    // Centred at -60 and 520 high, the stand has its top at 200 and its pivot, 30 lower, at 170,
    // which is the beam's middle.
    Picture(room, prefix + "Stand", "stand", {200, 520}, {0, -60});
    Picture(room, prefix + "Beam", "beam", {760, 60}, {0, 170});
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -kPanX : kPanX;
        // The pan's hook is drawn 12 below its top at 182, so it also lies at 170, on the beam's
        // end ring 350 from the centre.
        Picture(room, prefix + (side == 0 ? "LeftPan" : "RightPan"), "pan", {340, 300}, {x, 32});
        RectTransform* big = ui::CreateRect(prefix + "BigSpot" + std::to_string(side), room,
                                            {10, 10}, {x, kPanTop + kBigCube / 2});
        RectTransform* small = ui::CreateRect(prefix + "SmallSpot" + std::to_string(side), room,
                                              {10, 10}, {x, kPanTop + kSmallCube / 2});
        // PlaceCubes picks these by pan, 0 for left and 1 for right, so the order must match the x
        // chosen above.
        pans->biggerPos[size_t(side)] = Ref<Transform>(big);
        pans->smallerPos[size_t(side)] = Ref<Transform>(small);
    }
    RectTransform* cubes = ui::CreateRect(prefix + "Cubes", room, {1080, 1920});
    ui::Stretch(cubes);
    for (int i = 0; i < balance::kCubes; ++i) {
        const float size = balance::IsBigCube(i) ? kBigCube : kSmallCube;
        Image* c = Picture(cubes, prefix + "Cube" + std::to_string(i), "cube_" + std::to_string(i),
                           {size, size}, {});
        // The shift of a twelfth, about 23 for a big cube, puts the text in the middle of the
        // front face, which is drawn left of and below the picture's middle. The box stays inside
        // the face's white panel.
        Text* label = Label(c->transform(), prefix + "CubeText" + std::to_string(i), 64,
                            {size * 0.62f, size * 0.58f}, {-size / 12, -size / 12}, kInk);
        // Expressions range from a lone number to ones such as 12x(34+56), so the size adapts
        // within these limits.
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 18;
        label->resizeTextMaxSize = balance::IsBigCube(i) ? 64 : 54;
        // All four cubes start parked. BalancePans moves the two it draws onto the pans, and
        // ClearPans parks them here again.
        c->transform()->set_position(pans->invisiblePos);
        pans->cube[size_t(i)] = Ref<Transform>(c->transform());
        pans->cubeText[size_t(i)] = Ref<Text>(label);
    }

    Buttons out;
    // The handlers hold a Ref and test it on each press, so a press does nothing once the scales
    // are gone.
    Ref<BalancePans> p(pans);
    Text* left = nullptr;
    Text* right = nullptr;
    // The strings passed to Buttons must equal those in PlaceCubes and SideAnswer, or the press is
    // not judged.
    out.left = SideButton(
                   room, prefix + "LeftButton", "button_side", {-360, -560},
                   [p] {
                       if (BalancePans* b = p.get()) b->Buttons("left");
                   },
                   &left)
                   ->gameObject();
    out.equal = SideButton(
                    room, prefix + "EqualButton", "button_equal", {0, -560},
                    [p] {
                        if (BalancePans* b = p.get()) b->EqualButton();
                    },
                    &out.equalLabel)
                    ->gameObject();
    out.equalLabel->set_text("=");
    out.right = SideButton(
                    room, prefix + "RightButton", "button_side", {360, -560},
                    [p] {
                        if (BalancePans* b = p.get()) b->Buttons("right");
                    },
                    &right)
                    ->gameObject();
    pans->LeftButtonText = Ref<Text>(left);
    pans->RightButtonText = Ref<Text>(right);
    // EqualButton moves the response image to this spot, above the beam.
    RectTransform* zero = ui::CreateRect(prefix + "ZeroPos", room, {10, 10}, {0, 360});
    pans->zeroPos = Ref<Transform>(zero);
    return out;
}

// The equal button's call for attention: it swells three times.
void AddAttentionClip(GameObject* button) {
    auto* anim = button->AddComponent<Animation>();
    // The clip waits to be played, so the button does not swell as soon as it appears.
    anim->playAutomatically = false;
    AnimationClipPtr clip = AnimationClip::Create("Attention", WrapMode::Once);
    // Peaks of 1.18 come at 0.2, 0.6 and 1.0 s; the last key is 1, so the button is back at its
    // normal size after 1.2 s.
    auto keys = AnimationCurve::LinearKeys(
        {{0, 1}, {0.2f, 1.18f}, {0.4f, 1}, {0.6f, 1.18f}, {0.8f, 1}, {1.0f, 1.18f}, {1.2f, 1}});
    clip->SetCurve("", "localScale.x", keys);
    clip->SetCurve("", "localScale.y", keys);
    anim->AddClip(clip, "Attention");
}

}  // namespace

void BuildTheBalanceScene() {
    GameShellOptions options;
    // The same number as in the registration at the end of the file; change both together.
    options.gameId = 4;
    options.tutorialPP = "TutorialBalance";
    options.highestScorePP = "BalanceHighScore";
    options.correctAnswersPP = "BalanceCorrectAnswers";
    options.gameTranslationPP = "BalanceTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 5;
    options.gameTotalLevels = 1;  // no levels
    options.clockMinutes = 2;
    options.background = {0.85f, 0.93f, 0.98f, 1};
    GameShell shell = BuildGameShell(options);

    // --- The play ---
    GameObject* play = ui::CreateRect("TheBalance", shell.playArea, {10, 10})->gameObject();
    auto* game = play->AddComponent<TheBalance>();
    // The play's objects have plain names and the tutorial's copy takes a prefix, so the two sets
    // do not clash.
    Buttons buttons = BuildScales(game, shell.playArea, "");
    shell.texts->equalButtonText1 = buttons.equalLabel;
    Image* card =
        ui::CreateImage(shell.playArea, "QuestionCard", {1, 1, 1, 0.8f}, {980, 130}, {0, 640});
    card->raycastTarget = false;
    Text* question = Label(card->transform(), "QueText", 52, {940, 120}, {}, kInk);
    question->resizeTextForBestFit = true;
    question->resizeTextMinSize = 28;
    question->resizeTextMaxSize = 52;
    game->queText = Ref<Text>(question);
    RectTransform* markers = ui::CreateRect("Markers", shell.playArea, {10, 10}, {0, -200});
    for (bool right : {true, false}) {
        Image* m = Picture(markers, right ? "CorrectMarker" : "WrongMarker",
                           right ? "marker_right" : "marker_wrong", {160, 160}, {});
        // Scale 0 keeps the marker out of sight until it is enlarged; the turn of 45 degrees is
        // its starting pose.
        m->transform()->set_localScale({0, 0, 0});
        m->transform()->set_localEulerAngles({0, 0, 45});
        (right ? game->correctAnswer : game->wrongAnswer) = Ref<Transform>(m->transform());
    }
    // The shell has one response image, and the tutorial's scales below get the same one.
    game->responseImage = Ref<Image>(shell.responseImage);

    // The background tune loops on its own source while the play is up.
    GameObject* music = GameObject::Create("BalanceBGAudio", shell.playArea);
    auto* source = music->AddComponent<AudioSource>();
    source->clip = BalanceBGAudioPlay::BackgroundTune();
    source->loop = true;
    source->playOnAwake = true;
    source->set_volume(0.12f);
    music->AddComponent<BalanceBGAudioPlay>()->delay = 10.0f;

    // --- The tutorial ---
    GameObject* tut =
        ui::CreateRect("TutorialTheBalance", shell.tutorialArea, {10, 10})->gameObject();
    auto* tutorial = tut->AddComponent<TutorialTheBalance>();
    Buttons tb = BuildScales(tutorial, shell.tutorialArea, "Tutorial");
    shell.texts->equalButtonText2 = tb.equalLabel;
    tutorial->leftButton = Ref<GameObject>(tb.left);
    tutorial->rightButton = Ref<GameObject>(tb.right);
    // Must run before the next line, which looks up the Animation that this call adds.
    AddAttentionClip(tb.equal);
    tutorial->equalButtonAnim = Ref<Animation>(tb.equal->GetComponent<Animation>());
    for (int k = 0; k < 2; ++k) {
        Image* box = Picture(shell.tutorialArea, "TutorialDottedBox" + std::to_string(k),
                             "dotted_box", {360, 190}, {});
        // Both frames start hidden at the centre; the tutorial reaches them through dottedBox.
        box->gameObject()->SetActive(false);
        tutorial->dottedBox[size_t(k)] = Ref<GameObject>(box->gameObject());
    }
    tutorial->tutorialInfoText = Ref<Text>(shell.guideText);
    tutorial->tutorialPlayPanel = Ref<GameObject>(shell.tutorialPanel);
    tutorial->tutorialEndPanel = Ref<GameObject>(shell.tutorialEndPanel);
    tutorial->responseImage = Ref<Image>(shell.responseImage);
}

GameRegistration games::the_balance() {
    return {4, BuildTheBalanceScene};
}

}  // namespace kq
