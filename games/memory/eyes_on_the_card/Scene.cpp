// Eyes on the card's scene: the shell with its one-minute clock, the deck and the dealt card (its
// flip and the deck's glow as clips), the previous card shown over the deck after a wrong answer,
// the question with its mark (same card / same colour), Yes and No under a blocker; the tutorial's
// own card, deck and lit buttons; and the start panel's six flipping cards.
#include "games/memory/eyes_on_the_card/Scene.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/memory/eyes_on_the_card/CardMainMenuAnim.h"
#include "games/memory/eyes_on_the_card/EyesOnTheCard.h"
#include "games/memory/eyes_on_the_card/TutorialEyesOnTheCard.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

constexpr Vector2 kCard{300, 420};
constexpr Color kInk{0.16f, 0.12f, 0.3f, 1};

SpritePtr Picture(const std::string& name) {
    return Sprites::Load("eyes_on_the_card/" + name);
}

// The position in this list is the face number in the rules, so the order matters. The tutorial
// takes the last index, 6, as the back and passes 5 as the upper argument of its draws.
std::vector<SpritePtr> CardPictures() {
    std::vector<SpritePtr> list;
    for (int f = 0; f < 6; ++f) list.push_back(Picture("face_" + std::to_string(f)));
    list.push_back(Picture("back"));  // the back is last and never dealt
    return list;
}

// Narrows the card to a sliver by 0.12 s, holds it until 0.25 s and opens it by 0.4 s. The
// tutorial changes pictures at about 0.1, 0.15 and 0.25 s after starting it, while the card is
// narrow, so these keys and its waits must be changed together.
AnimationClipPtr FlipClip() {
    AnimationClipPtr clip = AnimationClip::Create("CardFlip", WrapMode::Once);
    clip->SetCurve("", "localScale.x",
                   AnimationCurve::LinearKeys({{0, 1}, {0.12f, 0.02f}, {0.25f, 0.02f}, {0.4f, 1}}));
    return clip;
}

// The glow is a swell in size, not a change of colour. Its length of 0.4 s is also the time the
// tutorial waits before it lets the player answer.
AnimationClipPtr GlowClip() {
    AnimationClipPtr clip = AnimationClip::Create("DeckGlow", WrapMode::Once);
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->SetCurve("", axis, AnimationCurve::LinearKeys({{0, 1}, {0.2f, 1.08f}, {0.4f, 1}}));
    return clip;
}

// Swells to the peak at half the length and returns to 1, so a looping clip restarts without a
// jump. The tutorial's pulse, with 1.12 and 0.8, is largest at 0.4 s.
AnimationClipPtr PopClip(const std::string& name, float peak, float length, WrapMode mode) {
    AnimationClipPtr clip = AnimationClip::Create(name, mode);
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->SetCurve("", axis,
                       AnimationCurve::LinearKeys({{0, 1}, {length / 2, peak}, {length, 1}}));
    return clip;
}

// Automatic play is off, so the clip waits for a call to Play. It is registered under its own
// name, which is the name the tutorial later reads from the clip and plays.
Animation* AddAnimation(GameObject* go, const AnimationClipPtr& clip) {
    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(clip, clip->name);
    return anim;
}

// A card: the holder, its flipping child and the face group (child 0 an anchor for marks, child 1
// the face).
Transform* Card(Transform* parent, const std::string& name, Vector2 at, float scale,
                const AnimationClipPtr& flip, const SpritePtr& face) {
    // The scale belongs on the holder, since the flip clip writes the flipper's own x scale and
    // ends at 1; a scale set on the flipper would be lost. The anchor has to be created before the
    // front to keep the child order.
    RectTransform* holder = ui::CreateRect(name, parent, kCard, at);
    holder->set_localScale({scale, scale, 1});
    RectTransform* flipper = ui::CreateRect(name + "Flip", holder, kCard);
    AddAnimation(flipper->gameObject(), flip);
    RectTransform* group = ui::CreateRect(name + "Face", flipper, kCard);
    ui::CreateRect(name + "Anchor", group, {10, 10});
    ui::CreatePicture(group, name + "Front", face, kCard, {});
    return holder;
}

// Carries plain pointers from BuildTable to the play or the tutorial, which store them as Refs.
// The two text pointers can be null, when a button has no label.
struct Table {
    Transform* card = nullptr;
    GameObject* deck = nullptr;
    GameObject* backFlip = nullptr;
    Image* backFlipImage = nullptr;
    GameObject* blocker = nullptr;
    Button* yes = nullptr;
    Button* no = nullptr;
    Text* yesText = nullptr;
    Text* noText = nullptr;
};

Button* AnswerButton(Transform* parent, const std::string& name, float x, const SpritePtr& face,
                     Text** label) {
    // The caption and the action are left empty here: the tutorial writes its captions in Start,
    // and both builders bind the handlers once their component exists.
    Button* b = kit::Action(name, parent, "", Color::white(),
                            kit::Spot::Centre({x, -520}, {360, 140}), [] {});
    b->gameObject()->GetComponent<Image>()->sprite = face;
    *label = b->gameObject()->GetComponentInChildren<Text>(true);
    if (*label) {
        (*label)->fontSize = 58;
        (*label)->color = Color::white();
        (*label)->fontStyle = FontStyle::Bold;
    }
    return b;
}

// The deck, the dealt card, the previous card over the deck and the answer buttons.
Table BuildTable(Transform* area, const std::string& prefix, const SpritePtr& yesFace,
                 const SpritePtr& noFace, const AnimationClipPtr& flip,
                 const AnimationClipPtr& glow) {
    // Used for both the play and the tutorial, with the prefix keeping their object names apart.
    // The caller binds the buttons and fills its component from the result.
    Table t;
    const std::vector<SpritePtr> pictures = CardPictures();
    Image* deck = ui::CreatePicture(area, prefix + "CardDeck", pictures.back(), kCard, {-290, 150});
    deck->transform()->set_localScale({0.72f, 0.72f, 1});
    AddAnimation(deck->gameObject(), glow);
    t.deck = deck->gameObject();
    t.card = Card(area, prefix + "TheCard", {150, 150}, 1.15f, flip, pictures[0]);
    // Has the deck's place, size and scale, so it can stand in for the deck when the previous card
    // is shown. It starts hidden.
    t.backFlipImage =
        ui::CreatePicture(area, prefix + "BackFlipCard", pictures.back(), kCard, {-290, 150});
    t.backFlipImage->transform()->set_localScale({0.72f, 0.72f, 1});
    t.backFlip = t.backFlipImage->gameObject();
    t.backFlip->SetActive(false);
    t.yes = AnswerButton(area, prefix + "YesButton", -210, yesFace, &t.yesText);
    t.no = AnswerButton(area, prefix + "NoButton", 210, noFace, &t.noText);
    // Created after the buttons and left active, so answers are shut until a component switches it
    // off. It is invisible and reaches 500 to each side, past the buttons' outer edges at 390, and
    // is taller than they are.
    Image* blocker =
        ui::CreateImage(area, prefix + "AnswerBlocker", Color::clear(), {1000, 220}, {0, -520});
    t.blocker = blocker->gameObject();
    return t;
}

// Returns the label, not the box; BuildPlay reaches the box through the label's parent. The box is
// 40 right of centre, which puts its left edge at -390 beside the mark centred at -440, and it
// takes no touches.
Text* Question(Transform* area, const std::string& name, float y) {
    Image* box = ui::CreateImage(area, name + "Box", {1, 1, 1, 0.85f}, {860, 200}, {40, y});
    box->raycastTarget = false;
    Text* label = ui::CreateLabel(box->transform(), name, "", 50, {820, 190}, {}, kInk);
    return label;
}

void BuildPlay(const GameShell& shell) {
    Transform* area = shell.playArea;
    const AnimationClipPtr flip = FlipClip(), glow = GlowClip();
    // The component sits in the gameplay panel: the count-down's end enables it and it deals.
    GameObject* holder = ui::CreateRect("EyesOnTheCard", area, {10, 10})->gameObject();
    // Inactive while the fields are filled; it is switched on as the last step, so the component
    // does not start with empty references.
    holder->SetActive(false);
    auto* game = holder->AddComponent<EyesOnTheCard>();
    const Table t = BuildTable(area, "", Picture("yes_button"), Picture("no_button"), flip, glow);
    game->TheCard = Ref<Transform>(t.card);
    game->cardSprite = CardPictures();
    game->hallowSprite = Picture("hollow");
    game->cardDeck = Ref<GameObject>(t.deck);
    game->backFlipCard = Ref<GameObject>(t.backFlip);
    game->backFlipImageCard = Ref<Image>(t.backFlipImage);
    game->ansBlockingObj = Ref<GameObject>(t.blocker);
    game->responseImage = Ref<Image>(shell.responseImage);
    game->cardFlipAnim = flip;
    game->cardDeckglowAnim = glow;
    game->responseImageAnim = PopClip("ResponseMark", 1.2f, 0.5f, WrapMode::Once);
    game->yesButtonText = Ref<Text>(t.yesText);
    game->noButtonText = Ref<Text>(t.noText);
    game->cardFlipClip = {AudioClips::Get("flip1"), AudioClips::Get("flip2"),
                          AudioClips::Get("flip3")};
    game->buttonClick = AudioClips::Get("button");
    Text* question = Question(area, "ResponseText", 620);
    game->responseText = Ref<Text>(question);
    // The animation goes on the box, so the frame and its text swell together.
    game->textAnim =
        Ref<Animation>(AddAnimation(question->transform()->parent()->gameObject(),
                                    PopClip("QuestionChange", 1.15f, 0.6f, WrapMode::Once)));
    game->matchCard = Ref<GameObject>(
        ui::CreatePicture(area, "MatchCard", Picture("match_card"), {140, 120}, {-440, 620})
            ->gameObject());
    game->matchColor = Ref<GameObject>(
        ui::CreatePicture(area, "MatchColor", Picture("match_colour"), {140, 120}, {-440, 620})
            ->gameObject());
    // Both marks occupy the same spot, so one has to be hidden. The card mark is the one left
    // showing at the start.
    game->matchColor->SetActive(false);
    kit::Bind(t.yes, game, &EyesOnTheCard::Yes);
    kit::Bind(t.no, game, &EyesOnTheCard::No);
    holder->SetActive(true);
}

// Follows the same order as BuildPlay: inactive holder, component, table, fields, handlers, then
// activation. Both answers use the same plain picture, so colour gives no hint until the tutorial
// lights one.
void BuildTutorial(const GameShell& shell) {
    Transform* area = shell.tutorialArea;
    const AnimationClipPtr flip = FlipClip(), glow = GlowClip();
    GameObject* holder = ui::CreateRect("TutorialEyesOnTheCard", area, {10, 10})->gameObject();
    holder->SetActive(false);
    auto* t = holder->AddComponent<TutorialEyesOnTheCard>();
    const Table table =
        BuildTable(area, "Tutorial", Picture("button"), Picture("button"), flip, glow);
    t->TheCard = Ref<Transform>(table.card);
    t->cardSprite = CardPictures();
    t->cardDeck = Ref<GameObject>(table.deck);
    t->backFlipCard = Ref<GameObject>(table.backFlip);
    t->backFlipImageCard = Ref<Image>(table.backFlipImage);
    t->ansBlockingObj = Ref<GameObject>(table.blocker);
    t->cardFlipAnim = flip;
    t->cardDeckglowAnim = glow;
    // The question is written into the shell's guide text, so no question box or marks are built
    // here.
    t->responseText = Ref<Text>(shell.guideText);
    t->yesButtonText = Ref<Text>(table.yesText);
    t->noButtonText = Ref<Text>(table.noText);
    t->buttonClick = AudioClips::Get("button");
    t->cardFlipClip = AudioClips::Get("flip1");
    // Awake looks up these Animations on the button objects, so they must be added before the
    // holder is activated. The pulse loops until the tutorial stops it.
    for (Button* b : {table.yes, table.no})
        AddAnimation(b->gameObject(), PopClip("Pulse", 1.12f, 0.8f, WrapMode::Loop));
    t->yesImage = Ref<Image>(table.yes->gameObject()->GetComponent<Image>());
    t->noImage = Ref<Image>(table.no->gameObject()->GetComponent<Image>());
    t->nrmlYsBtnSprt = Picture("button");
    t->prsdYsBtnSprt = Picture("button_lit");
    t->tutorialPlayPanel = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndPanel = Ref<GameObject>(shell.tutorialEndPanel);
    kit::Bind(table.yes, t, &TutorialEyesOnTheCard::Yes);
    kit::Bind(table.no, t, &TutorialEyesOnTheCard::No);
    holder->SetActive(true);
}

// The start panel's six cards under the scores, each flipping from its back to a face.
void BuildStartCards(const GameShell& shell) {
    const AnimationClipPtr flip = FlipClip();
    RectTransform* row = ui::CreateRect("StartCards", shell.startArea, {1000, 300}, {0, -700});
    GameObject* holder =
        ui::CreateRect("CardMainMenuAnim", shell.startArea, {10, 10})->gameObject();
    holder->SetActive(false);
    auto* anim = holder->AddComponent<CardMainMenuAnim>();
    const std::vector<SpritePtr> pictures = CardPictures();
    // Centres six cards on the row: x runs from -400 to 400 in steps of 160. At scale 0.48 a card
    // is 144 wide, which leaves 16 between neighbours. Card i starts with face i showing.
    for (int i = 0; i < 6; ++i)
        Card(row, "StartCard" + std::to_string(i), {(float(i) - 2.5f) * 160.0f, 0}, 0.48f, flip,
             pictures[size_t(i)]);
    anim->cards = Ref<GameObject>(row->gameObject());
    anim->cardFlipAnim = flip;
    anim->cardFlipClip = {AudioClips::Get("flip1"), AudioClips::Get("flip2"),
                          AudioClips::Get("flip3")};
    // Activated after the cards and clips are assigned, as with the other two components.
    holder->SetActive(true);
}

}  // namespace

void BuildEyesOnTheCardScene() {
    GameShellOptions options;
    // The same id as in the registration at the end of the file; change both together.
    options.gameId = 3;
    options.tutorialPP = "TutorialEyes";
    options.highestScorePP = "EyesOnTheCardHighScore";
    options.correctAnswersPP = "EyesOnTheCardCorrectAnswers";
    options.gameTranslationPP = "EyesOnTheCardTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1;  // no levels
    options.clockMinutes = 1;
    options.background = {0.84f, 0.9f, 0.97f, 1};
    // The shell comes first because the three builders below place their objects in its areas and
    // use its texts and panels.
    GameShell shell = BuildGameShell(options);
    // The start panel's cards come before the play's objects.
    BuildStartCards(shell);
    BuildPlay(shell);
    BuildTutorial(shell);
}

// Hands over the builder as a function without calling it, so registering the game creates no
// scene objects.
GameRegistration games::eyes_on_the_card() {
    return {3, BuildEyesOnTheCardScene};
}

}  // namespace kq
