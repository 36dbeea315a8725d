// The messy artist's scene: the shell with its one-minute clock; the studio wall with paint
// splashes; the query, the easel with the middle colour word and the palette and brush that come
// and go; the hint row (ink, not meaning); two shelves of paint jars whose jars slide along them
// between questions (the second shelf hidden until the player has 15 right answers), and the
// tutorial's own easel, hint row, shelf of three jars and the frame around the right jar.
#include "games/memory/messy_artist/Scene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/memory/messy_artist/TheMessyArtist.h"
#include "games/memory/messy_artist/TutorialTheMessyArtist.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

constexpr Color kInk{0.24f, 0.16f, 0.1f, 1};
constexpr Vector2 kJar{240, 300};
constexpr float kOffShelf = 1150;  // how far the jars slide off the screen
// Jar places along each shelf.
const std::vector<float> kShelf0 = {-320, 0, 320};
const std::vector<float> kShelf1 = {-170, 170};

SpritePtr Picture(const std::string& name) {
    return Sprites::Load("messy_artist/" + name);
}

// The ten inks by colour index: yellow, orange, red, fuchsia, blue, green, purple, grey, brown,
// black (the names of the same index).
std::vector<Color> Inks() {
    return {{0.95f, 0.73f, 0.0f, 1},  {1.0f, 0.5f, 0.0f, 1},    {0.88f, 0.11f, 0.11f, 1},
            {0.93f, 0.13f, 0.65f, 1}, {0.1f, 0.36f, 0.95f, 1},  {0.1f, 0.62f, 0.2f, 1},
            {0.52f, 0.2f, 0.85f, 1},  {0.52f, 0.52f, 0.52f, 1}, {0.5f, 0.27f, 0.1f, 1},
            {0.05f, 0.05f, 0.05f, 1}};
}

Animation* AddAnimation(GameObject* go, const std::vector<AnimationClipPtr>& clips) {
    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    for (const AnimationClipPtr& clip : clips) anim->AddClip(clip, clip->name);
    return anim;
}

// The palette swings in and the brush drops onto the easel ("coming"), and back ("going").
AnimationClipPtr PropsClip(const std::string& prefix, bool coming) {
    AnimationClipPtr clip = AnimationClip::Create(coming ? "coming" : "going", WrapMode::Once);
    auto keys = [coming](float away, float home) {
        return coming ? AnimationCurve::EaseInOut(0, away, 0.3f, home)
                      : AnimationCurve::EaseInOut(0, home, 0.3f, away);
    };
    const std::string palette = prefix + "Palette", brush = prefix + "Brush";
    clip->SetCurve(palette, "localEulerAngles.z", keys(-40, 0));
    clip->SetCurve(palette, "localScale.x", keys(0.4f, 1));
    clip->SetCurve(palette, "localScale.y", keys(0.4f, 1));
    clip->SetCurve(brush, "localPosition.y", keys(150, 10));
    clip->SetCurve(brush, "alpha", keys(0, 1));
    return clip;
}

// The jars of a shelf slide in from the right ("In") and out to the left ("Out"); the animator's
// bools are "SlideIn"/"SlideOut" with the shelf's suffix ("" or "2").
AnimatorControllerPtr SlideController(const std::string& prefix, const std::vector<float>& xs,
                                      int first, const std::string& suffix) {
    auto hidden = AnimationClip::Create("Hidden", WrapMode::Once);
    auto in = AnimationClip::Create("In", WrapMode::Once);
    auto out = AnimationClip::Create("Out", WrapMode::Once);
    for (size_t i = 0; i < xs.size(); ++i) {
        const std::string jar = prefix + "Jar" + std::to_string(first + int(i));
        const float x = xs[i];
        hidden->SetCurve(jar, "localPosition.x", AnimationCurve::Constant({{0, x + kOffShelf}}));
        in->SetCurve(jar, "localPosition.x",
                     AnimationCurve::LinearKeys(
                         {{0, x + kOffShelf}, {0.05f, x + kOffShelf}, {0.3f, x - 25}, {0.4f, x}}));
        out->SetCurve(
            jar, "localPosition.x",
            AnimationCurve::LinearKeys({{0, x}, {0.3f, x - kOffShelf}, {0.35f, x - kOffShelf}}));
    }
    using C = AnimatorCondition;
    const std::string slideIn = "SlideIn" + suffix, slideOut = "SlideOut" + suffix;
    auto c = AnimatorController::Create("JarsSlide" + suffix);
    c->AddParameter(slideIn, AnimatorControllerParameterType::Bool);
    c->AddParameter(slideOut, AnimatorControllerParameterType::Bool);
    c->AddState("Hidden", hidden);
    c->AddState("In", in);
    c->AddState("Out", out);
    c->AddTransition("Hidden", "In", {{C::If, slideIn}});
    c->AddTransition("In", "Out", {{C::If, slideOut}});
    // Out always runs to its end before the jars come back in.
    c->AddTransition("Out", "In", {{C::If, slideIn}, {C::IfNot, slideOut}}, true, 1.0f);
    return c;
}

struct Jars {
    std::vector<Button*> buttons;
    std::vector<Text*> labels;
};

// A jar on a shelf: the glass jar (the button), the paint that fills it (the jar's first child,
// clear until a right answer), the paper tag on it, the name on the tag and, under the name, the
// spot where the answer's mark shows.
void Jar(Transform* shelf, const std::string& prefix, int index, float x, Jars& jars) {
    const std::string n = std::to_string(index);
    Image* glass =
        ui::CreateImage(shelf, prefix + "Jar" + n, Color::white(), kJar, {x, 0}, Picture("jar"));
    auto* button = glass->gameObject()->AddComponent<Button>();
    Image* paint = ui::CreatePicture(glass->transform(), prefix + "JarPaint" + n,
                                     Picture("jar_paint"), kJar, {});
    paint->color = KivoScoringSystem::invisibleColor();
    Image* tag = ui::CreatePicture(paint->transform(), prefix + "JarTag" + n, Picture("tag"),
                                   {210, 96}, {0, -40});
    Text* label =
        ui::CreateLabel(tag->transform(), prefix + "JarLabel" + n, "", 50, {172, 76}, {0, 2}, kInk);
    label->fontStyle = FontStyle::Bold;
    kit::ShrinkToFit(label, 26);
    ui::CreateRect(prefix + "JarMark" + n, label->transform(), {10, 10}, {86, 70});
    jars.buttons.push_back(button);
    jars.labels.push_back(label);
}

// A shelf: its jars (children 0 ...), then its plank under them.
GameObject* Shelf(Transform* area, const std::string& prefix, int shelf, float y,
                  const std::vector<float>& xs, int first, Jars& jars, GameObject** plank) {
    RectTransform* holder =
        ui::CreateRect(prefix + "Shelf" + std::to_string(shelf), area, {1080, 360}, {0, y});
    for (size_t i = 0; i < xs.size(); ++i) Jar(holder, prefix, first + int(i), xs[i], jars);
    *plank = ui::CreatePicture(holder, prefix + "ShelfPlank" + std::to_string(shelf),
                               Picture("shelf"), {1000, 80}, {0, -175})
                 ->gameObject();
    return holder->gameObject();
}

struct Easel {
    Transform* holder = nullptr;
    Text* word = nullptr;
    Animation* props = nullptr;
};

// The easel with the middle word on its canvas, and the props around it.
Easel BuildEasel(Transform* area, const std::string& prefix, float y) {
    Easel e;
    e.holder = ui::CreateRect(prefix + "Easel", area, {760, 420}, {0, y});
    ui::CreatePicture(e.holder, prefix + "EaselPicture", Picture("easel"), {760, 420}, {});
    e.word = ui::CreateLabel(e.holder, prefix + "MainColorText", "", 120, {660, 260}, {0, 36},
                             Color::black());
    e.word->fontStyle = FontStyle::Bold;
    kit::ShrinkToFit(e.word, 60);
    RectTransform* props = ui::CreateRect(prefix + "Props", e.holder, {760, 420});
    ui::CreatePicture(props, prefix + "Palette", Picture("palette"), {230, 170}, {-400, -150});
    ui::CreatePicture(props, prefix + "Brush", Picture("brush"), {70, 300}, {420, 10});
    e.props =
        AddAnimation(props->gameObject(), {PropsClip(prefix, true), PropsClip(prefix, false)});
    return e;
}

struct Info {
    GameObject* row = nullptr;
    Text* textColor = nullptr;
    Text* meaning = nullptr;
};

// The hint row: a tick by the instruction (the ink) and a cross by the meaning.
Info BuildInfo(Transform* area, const std::string& prefix, float y) {
    Info info;
    Image* row = ui::CreateImage(area, prefix + "InfoRow", {1, 1, 1, 0.85f}, {900, 110}, {0, y});
    row->raycastTarget = false;
    info.row = row->gameObject();
    info.row->AddComponent<kit::DirectionMirror>();  // the tick by its word on the reading side
    ui::CreatePicture(row->transform(), prefix + "InfoTick", Picture("tick"), {80, 80}, {-390, 0});
    info.textColor = ui::CreateLabel(row->transform(), prefix + "TextColorText", "", 44, {320, 100},
                                     {-190, 0}, kInk);
    ui::CreatePicture(row->transform(), prefix + "InfoCross", Picture("cross"), {80, 80}, {60, 0});
    info.meaning = ui::CreateLabel(row->transform(), prefix + "MeaningText", "", 44, {300, 100},
                                   {250, 0}, kInk);
    return info;
}

void Splashes(Transform* area, const std::string& prefix) {
    const Vector2 at[] = {{-430, 470}, {450, 90}, {-460, -180}, {420, -760}, {-300, -820}};
    for (int i = 0; i < 5; ++i) {
        Image* s = ui::CreatePicture(area, prefix + "Splash" + std::to_string(i),
                                     Picture("splash_" + std::to_string(i % 3)), {200, 200}, at[i]);
        s->transform()->set_localScale(
            {0.8f + 0.15f * float(i % 3), 0.8f + 0.15f * float(i % 3), 1});
    }
}

template <class T>
void BindJars(const Jars& jars, T* handler) {
    Ref<T> ref(handler);
    for (size_t i = 0; i < jars.buttons.size(); ++i) {
        Ref<Text> label(jars.labels[i]);
        jars.buttons[i]->onClick.AddListener([ref, label] {
            T* h = ref.get();
            if (h && label) h->Answer(label.get());
        });
    }
}

GameObject* Blocker(Transform* area, const std::string& name) {
    Image* blocker = ui::CreateImage(area, name, Color::clear(), {1080, 1020}, {0, -450});
    blocker->gameObject()->SetActive(false);
    return blocker->gameObject();
}

void BuildPlay(const GameShell& shell) {
    Transform* area = shell.playArea;
    Splashes(area, "");
    GameObject* holder = ui::CreateRect("TheMessyArtist", area, {10, 10})->gameObject();
    holder->SetActive(false);  // its Awake comes once the scene is wired
    auto* game = holder->AddComponent<TheMessyArtist>();

    Image* query = ui::CreateImage(area, "QueryBox", {1, 1, 1, 0.85f}, {960, 170}, {0, 600});
    query->raycastTarget = false;
    Text* queryText =
        ui::CreateLabel(query->transform(), "QueryText", "", 42, {920, 160}, {}, kInk);
    const Easel easel = BuildEasel(area, "", 290);
    const Info info = BuildInfo(area, "", 20);

    Jars jars;
    GameObject *plank0 = nullptr, *plank1 = nullptr;
    GameObject* shelf0 = Shelf(area, "", 0, -350, kShelf0, 0, jars, &plank0);
    GameObject* shelf1 = Shelf(area, "", 1, -560, kShelf1, 3, jars, &plank1);
    auto* slide0 = shelf0->AddComponent<Animator>();
    slide0->runtimeAnimatorController = SlideController("", kShelf0, 0, "");
    auto* slide1 = shelf1->AddComponent<Animator>();
    slide1->runtimeAnimatorController = SlideController("", kShelf1, 3, "2");
    shelf1->SetActive(false);
    // The places of the five-jar layout.
    std::vector<Ref<Transform>> places;
    for (auto [name, y] :
         {std::pair{"QueryPlace", 650.0f}, {"WordPlace", 370.0f}, {"ShelfPlace", -110.0f}})
        places.emplace_back(ui::CreateRect(name, area, {10, 10}, {0, y}));

    game->mainColorText = Ref<Text>(easel.word);
    game->questionColorLabel = Ref<GameObject>(easel.word->gameObject());
    game->mainColorObject = Ref<Transform>(easel.holder);
    game->propAnim = Ref<Animation>(easel.props);
    game->propsComingAnim = "coming";
    game->propsGoingAnim = "going";
    game->queryObject = Ref<Transform>(query->transform());
    game->queryText = Ref<Text>(queryText);
    game->infoObject = Ref<GameObject>(info.row);
    game->textColorText = Ref<Text>(info.textColor);
    game->meaningText = Ref<Text>(info.meaning);
    game->shelfObject = {Ref<GameObject>(shelf0), Ref<GameObject>(shelf1)};
    game->shelfs = {Ref<GameObject>(plank0), Ref<GameObject>(plank1)};
    game->jarsSlideAnimator = Ref<Animator>(slide0);
    game->jarsSlideAnimator02 = Ref<Animator>(slide1);
    game->pos = places;
    game->optionColor = Inks();
    game->answerBlocker = Ref<GameObject>(Blocker(area, "AnswerBlocker"));
    game->responseImage = Ref<Transform>(shell.responseImage->transform());
    game->buttonAudioSource = AudioClips::Get("jar");
    BindJars(jars, game);
    holder->SetActive(true);
}

void BuildTutorial(const GameShell& shell) {
    Transform* area = shell.tutorialArea;
    Splashes(area, "Tutorial");
    GameObject* holder = ui::CreateRect("TutorialTheMessyArtist", area, {10, 10})->gameObject();
    holder->SetActive(false);
    auto* t = holder->AddComponent<TutorialTheMessyArtist>();
    const Easel easel = BuildEasel(area, "Tutorial", 320);
    const Info info = BuildInfo(area, "Tutorial", 40);
    Jars jars;
    GameObject* plank = nullptr;
    GameObject* shelf = Shelf(area, "Tutorial", 0, -350, kShelf0, 0, jars, &plank);
    for (Text* label : jars.labels) {
        AnimationClipPtr pulse = AnimationClip::Create("Pulse", WrapMode::Loop);
        for (const char* axis : {"localScale.x", "localScale.y"})
            pulse->SetCurve("", axis,
                            AnimationCurve::LinearKeys({{0, 1}, {0.4f, 1.1f}, {0.8f, 1}}));
        AddAnimation(label->gameObject(), {pulse});
    }
    Image* frame = ui::CreatePicture(area, "TutorialRectangle", Picture("frame"), {290, 350}, {});
    // Placed at the framed jar's label, it is drawn around the whole jar (the label sits 40 below
    // the jar's middle).
    frame->rectTransform()->set_pivot({0.5f, 0.5f - 40.0f / 350.0f});
    frame->gameObject()->SetActive(false);

    t->mainColorText = Ref<Text>(easel.word);
    t->mainColorObject = Ref<Transform>(easel.holder);
    t->propAnim = Ref<Animation>(easel.props);
    t->propsComingAnim = "coming";
    t->propsGoingAnim = "going";
    t->infoObject = Ref<GameObject>(info.row);
    t->textColorText = Ref<Text>(info.textColor);
    t->meaningText = Ref<Text>(info.meaning);
    t->shelfObject = Ref<GameObject>(shelf);
    t->optionColor = Inks();
    t->rectangleBox = Ref<GameObject>(frame->gameObject());
    t->guideText = Ref<Text>(shell.guideText);
    t->tutorialPlayPanel = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndPanel = Ref<GameObject>(shell.tutorialEndPanel);
    t->gameplayPanel = Ref<GameObject>(shell.gamePlayPanel);
    t->answerBlocker = Ref<GameObject>(Blocker(area, "TutorialAnswerBlocker"));
    // The shell's answer picture rides with the gameplay panel: the tutorial shows its own.
    Image* response = ui::CreateImage(area, "TutorialResponseImage",
                                      KivoScoringSystem::invisibleColor(), {150, 150}, {});
    response->raycastTarget = false;
    t->responseImage = Ref<Transform>(response->transform());
    t->buttonAudioSource = AudioClips::Get("jar");
    BindJars(jars, t);
    holder->SetActive(true);
}

}  // namespace

void BuildMessyArtistScene() {
    GameShellOptions options;
    options.gameId = 11;
    options.tutorialPP = "TutorialMessyArtist";
    options.highestScorePP = "MessyArtistHighScore";
    options.correctAnswersPP = "MessyArtistCorrectAnswers";
    options.gameTranslationPP = "MessyArtistTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1;  // no levels
    options.clockMinutes = 1;
    options.background = {0.98f, 0.94f, 0.86f, 1};
    GameShell shell = BuildGameShell(options);
    // The answer mark sits by the tapped jar's name: smaller than the shell's.
    shell.responseImage->rectTransform()->set_sizeDelta({150, 150});
    BuildPlay(shell);
    BuildTutorial(shell);
}

GameRegistration games::messy_artist() {
    return {11, BuildMessyArtistScene};
}

}  // namespace kq
