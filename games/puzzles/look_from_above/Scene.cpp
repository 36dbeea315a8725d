// Look from above's scene: the shell with its 1:30 clock, a panel holding the front view, the
// picked top view and two shelves of three option buttons (tags "1" to "6", each in a frame with
// its press clip), the block over the options, and the tutorial's own panel with three options
// and the white circle.
#include "games/puzzles/look_from_above/Scene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/look_from_above/LookFromAbove.h"
#include "games/puzzles/look_from_above/TutorialLookFromAbove.h"

namespace kq {

namespace {

const Vector2 kViewFrame{420, 420};
// Each picture is smaller than its frame so that the border stays visible: 35 units on each side
// here, 25 for the options.
const Vector2 kViewPicture{350, 350};
const Vector2 kOptionFrame{300, 300};
const Vector2 kOptionPicture{250, 250};
// The centres are 340 apart and the frames 300 wide, which leaves gaps of 40. The outer frames
// reach 490 from the middle, within the panel's half width of 540.
const float kOptionX[3] = {-340, 0, 340};

SpritePtr Picture(const std::string& name) {
    return Sprites::Load("look_from_above/" + name);
}

Image* Decor(Transform* parent, const std::string& name, const std::string& picture, Vector2 size,
             Vector2 at) {
    return ui::CreatePicture(parent, name, Picture(picture), size, at);
}

// Returns the object's one Animation, adding it on the first call, so several clips can be
// gathered on the same component.
Animation* ClipHolder(GameObject* go) {
    auto* anim = go->GetComponent<Animation>();
    if (!anim) {
        anim = go->AddComponent<Animation>();
        // The clips are meant to run when the game asks for them by name, not as soon as the scene
        // opens.
        anim->playAutomatically = false;
    }
    return anim;
}

// The panel slides in from the right for each question and out to the left after the answer.
void AddPanelClips(GameObject* panel) {
    // The clip names must equal panelEntranceAnim and panelLeavingAnim in the game, which plays
    // them by name. ClampForever holds the last key: the panel rests at 0 during a question and
    // stays out at -1100 until the next entrance starts it from 1100. Both ends lie beyond the
    // panel's width of 1080, so it is fully out of its place.
    Animation* anim = ClipHolder(panel);
    AnimationClipPtr in = AnimationClip::Create("PanelEntrance", WrapMode::ClampForever);
    in->SetCurve("", "localPosition.x", AnimationCurve::LinearKeys({{0, 1100}, {0.3f, 0}}));
    anim->AddClip(in, "PanelEntrance");
    AnimationClipPtr out = AnimationClip::Create("PanelLeaving", WrapMode::ClampForever);
    out->SetCurve("", "localPosition.x", AnimationCurve::LinearKeys({{0, 0}, {0.25f, -1100}}));
    anim->AddClip(out, "PanelLeaving");
}

// A tapped option's frame gives a little and springs back.
void AddPressClip(GameObject* frame, const std::string& name) {
    // Both axes shrink to 0.88 at 0.1 s and are back at 1 by 0.2 s. The last key has to be 1,
    // because ClampForever keeps the frame at that scale.
    AnimationClipPtr press = AnimationClip::Create(name, WrapMode::ClampForever);
    for (const char* axis : {"localScale.x", "localScale.y"})
        press->SetCurve("", axis, AnimationCurve::LinearKeys({{0, 1}, {0.1f, 0.88f}, {0.2f, 1}}));
    ClipHolder(frame)->AddClip(press, name);
}

// Option `n` (1 to 6): a frame `<p>Option<n>` holding the button `<p>OptionButton<n>`, whose image
// shows a top view and carries the tag "<n>".
template <class Game>
Image* Option(Transform* parent, const std::string& p, int n, Vector2 at, Ref<Game> game) {
    // One number feeds the object names, the press clip and the tag, which keeps them in step.
    const std::string number = std::to_string(n);
    Image* frame = Decor(parent, p + "Option" + number, "option_frame", kOptionFrame, at);
    AddPressClip(frame->gameObject(), "OptionPress" + number);
    // A child of the frame, so the press clip on the frame scales the picture with it. It shows
    // the blank picture until the first question sets a top view.
    Image* image = ui::CreateImage(frame->transform(), p + "OptionButton" + number, Color::white(),
                                   kOptionPicture, {0, 0}, Picture("blank"));
    // PlayOptionPress reads this tag: "4" selects the fourth clip name, "OptionPress4", which must
    // be the clip added to this button's own frame.
    image->gameObject()->tag = number;
    auto* button = image->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    Ref<Image> self(image);
    // The listener outlives this function, so it captures Refs and not the local pointers. A
    // button whose game is gone does nothing, and OptionPressed ignores a null image.
    button->onClick.AddListener([game, self] {
        if (Game* g = game.get()) g->OptionPressed(self.get());
    });
    return image;
}

// Plain pointers for use while the scene is being built; the components keep Refs made from them.
struct Board {
    RectTransform* panel = nullptr;
    Image* front = nullptr;
    Image* top = nullptr;
};

// The front view on the left and the picked top view on the right.
Board Views(Transform* area, const std::string& p, float y) {
    Board b;
    // The views, shelves and options all hang under this panel, so its two clips move the whole
    // question at once. The prefix `p` keeps the tutorial's object names apart from the game's.
    b.panel = ui::CreateRect(p + "QuestionPanel", area, {1080, 1920});
    AddPanelClips(b.panel->gameObject());
    Image* frontFrame = Decor(b.panel, p + "FrontFrame", "view_frame_front", kViewFrame, {-230, y});
    b.front = Decor(frontFrame->transform(), p + "FrontImage", "blank", kViewPicture, {0, -10});
    Decor(frontFrame->transform(), p + "FrontEye", "eye_front", {80, 80}, {165, 165});
    Image* topFrame = Decor(b.panel, p + "TopFrame", "view_frame_top", kViewFrame, {230, y});
    b.top = Decor(topFrame->transform(), p + "TopImage", "blank", kViewPicture, {0, -10});
    Decor(topFrame->transform(), p + "TopEye", "eye_top", {80, 80}, {165, 165});
    return b;
}

// A clear cover over the options while an answer is judged.
GameObject* Block(Transform* parent, const std::string& name, Vector2 size, Vector2 at) {
    Image* block = ui::CreateImage(parent, name, Color::clear(), size, at);
    // Starts off so the options can be tapped; OptionPressed switches it on and SpriteAssigning
    // off again.
    block->gameObject()->SetActive(false);
    return block->gameObject();
}

void BuildTutorial(const GameShell& shell) {
    GameObject* holder =
        ui::CreateRect("TutorialLookFromAbove", shell.tutorialArea, {10, 10})->gameObject();
    auto* t = holder->AddComponent<TutorialLookFromAbove>();
    // Made before the options, whose listeners capture it.
    Ref<TutorialLookFromAbove> ref(t);
    Board b = Views(shell.tutorialArea, "Tutorial", 330);
    Decor(b.panel, "TutorialShelf", "shelf", {1040, 60}, {0, -360});
    for (int i = 0; i < 3; ++i)
        t->topView[size_t(i)] =
            Ref<Image>(Option(b.panel, "Tutorial", i + 1, {kOptionX[i], -190}, ref));
    // At 330 the ring is wider than the 300 option frame and so surrounds it. The position here is
    // only a start: SpriteAssigning moves it to the right option and switches it on.
    Image* circle = Decor(b.panel, "WhiteCircle", "white_circle", {330, 330}, {kOptionX[0], -190});
    circle->gameObject()->SetActive(false);
    // Alpha 0 keeps it unseen before the first response, and with raycastTarget off it takes no
    // taps.
    Image* response =
        ui::CreateImage(b.panel, "TutorialResponseImage", {1, 1, 1, 0}, {300, 300}, {0, 330});
    response->raycastTarget = false;

    t->frontImage = Ref<Image>(b.front);
    t->topImage = Ref<Image>(b.top);
    t->blankSprite = Picture("blank");
    // The Animation that AddPanelClips put on the panel, so Views has to run before this.
    t->gameAnimPanel = Ref<Animation>(b.panel->gameObject()->GetComponent<Animation>());
    t->buttonAudioSource = Ref<GameObject>(b.panel->gameObject());
    // Spans y from 10 down to -390, which covers the option frames at -40 to -340.
    t->blockObject = Ref<GameObject>(Block(b.panel, "TutorialBlockObject", {1080, 400}, {0, -190}));
    t->responseImage = Ref<Image>(response);
    t->whiteCircleObj = Ref<GameObject>(circle->gameObject());
    t->guideText = Ref<Text>(shell.guideText);
    t->tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);
}

}  // namespace

void BuildLookFromAboveScene() {
    GameShellOptions options;
    options.gameId = 6;
    options.tutorialPP = "TutorialLookAbove";
    options.highestScorePP = "LookFromAboveHighScore";
    options.correctAnswersPP = "LookFromAboveCorrectAnswers";
    options.gameTranslationPP = "LookFromAboveTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1;  // no levels
    options.clockMinutes = 1;
    options.clockSeconds = 30;
    options.background = {0.93f, 0.9f, 0.98f, 1};
    // Comes first, because it supplies the play area used below and the guide text and panels that
    // BuildTutorial wires up.
    GameShell shell = BuildGameShell(options);
    Transform* area = shell.playArea;

    GameObject* holder = ui::CreateRect("LookFromAbove", area, {10, 10})->gameObject();
    auto* game = holder->AddComponent<LookFromAbove>();
    Ref<LookFromAbove> ref(game);
    Board b = Views(area, "", 470);
    Decor(b.panel, "FirstShelf", "shelf", {1040, 60}, {0, -150});
    // Options 4 to 6 and their board are children of this one object, so switching it off hides
    // them together.
    RectTransform* second = ui::CreateRect("SecondShelf", b.panel, {1080, 400}, {0, -440});
    Decor(second, "SecondShelfBoard", "shelf", {1040, 60}, {0, -170});
    for (int i = 0; i < 6; ++i) {
        // The y values are relative to the parent: 0 on the second shelf is -440 on the panel. For
        // i = 4 the option goes to the middle of the second shelf with tag "5", while its topView
        // index stays 4.
        Transform* shelf = i < 3 ? static_cast<Transform*>(b.panel) : second;
        const Vector2 at{kOptionX[i % 3], i < 3 ? 20.0f : 0.0f};
        game->topView[size_t(i)] = Ref<Image>(Option(shelf, "", i + 1, at, ref));
    }

    // Awake reads none of these fields, but the first question set up by Start does, so they must
    // all be wired by then.
    game->frontImage = Ref<Image>(b.front);
    game->topImage = Ref<Image>(b.top);
    game->blankSprite = Picture("blank");
    game->gameAnimPanel = Ref<Animation>(b.panel->gameObject()->GetComponent<Animation>());
    game->buttonAudioSource = Ref<GameObject>(b.panel->gameObject());
    // Reaches from y 240 down to -680 and so covers both rows of frames: 170 to -130 on the first
    // shelf and -290 to -590 on the second.
    game->blockObject = Ref<GameObject>(Block(b.panel, "BlockObject", {1080, 920}, {0, -220}));
    game->secondShelf = Ref<GameObject>(second->gameObject());

    BuildTutorial(shell);
}

GameRegistration games::look_from_above() {
    // The id is the same as options.gameId above; change them together.
    return {6, BuildLookFromAboveScene};
}

}  // namespace kq
