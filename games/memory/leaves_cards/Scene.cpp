// Leaves cards' scene: the shell with its clock (set per level), the play's five lives and the
// burst where one goes, a stack of leaf cards on a mat over the baskets of two or four leaf kinds,
// the level splash; the tutorial's stack of five over two baskets with a pointing hand; and the
// start panel's self-playing stack.
#include "games/memory/leaves_cards/Scene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/text/Case.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "framework/AnswerMark.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/LifeIcons.h"
#include "framework/Timer.h"
#include "games/memory/leaves_cards/LeavesCard.h"
#include "games/memory/leaves_cards/LeavesCardsManager.h"
#include "games/memory/leaves_cards/LeavesOption.h"
#include "games/memory/leaves_cards/LeavesRules.h"
#include "games/memory/leaves_cards/MainMenuLC.h"
#include "games/memory/leaves_cards/TutorialLC.h"
#include "services/ui/GameCatalog.h"

namespace kq {

namespace {

constexpr int kGameId = 24;
constexpr float kBasketsY = -600;

SpritePtr Picture(const std::string& name) {
    return Sprites::Load("leaves_cards/" + name);
}

struct Kind {
    LeavesCardType type;
    const char* name;     // in object names
    const char* picture;  // the pictures' names
};
constexpr Kind kKinds[] = {{LeavesCardType::GreenLeave, "Green", "green"},
                           {LeavesCardType::BigRedLeave, "BigRed", "big_red"},
                           {LeavesCardType::SmallRedLeave, "SmallRed", "small_red"},
                           {LeavesCardType::YellowLeave, "Yellow", "yellow"}};

const Kind& KindOf(LeavesCardType type) {
    return kKinds[int(type)];
}

SpritePtr CardPicture(LeavesCardType type) {
    return Picture(std::string("card_") + KindOf(type).picture);
}

// A card: its picture and kind, taking no taps (the baskets under a flying card still do).
GameObject* MakeCard(Transform* parent, const std::string& name, LeavesCardType type,
                     Vector2 size) {
    Image* card = ui::CreatePicture(parent, name, CardPicture(type), size, {});
    card->gameObject()->AddComponent<LeavesCard>()->leavesCardType = type;
    return card->gameObject();
}

// An option: a basket with its kind, a button unless `plain` (the demo's only show).
Image* MakeBasket(Transform* parent, const std::string& name, LeavesCardType type, Vector2 at,
                  float width) {
    Image* basket =
        ui::CreatePicture(parent, name, Picture("basket"), {width, width * 0.8125f}, at);
    basket->gameObject()->AddComponent<LeavesOption>()->leavesCardType = type;
    return basket;
}

Button* MakeOption(Transform* parent, const std::string& name, LeavesCardType type, Vector2 at,
                   float width) {
    Image* basket = MakeBasket(parent, name, type, at, width);
    basket->raycastTarget = true;
    auto* button = basket->gameObject()->AddComponent<Button>();
    button->targetGraphic = Ref<Graphic>(basket);
    // Locked between two answers: barely dimmer, so the baskets do not blink.
    button->colors.disabledColor = {0.94f, 0.94f, 0.94f, 1};
    return button;
}

Image* MakeBadge(Transform* parent, const std::string& name, LeavesCardType type, Vector2 at,
                 float width) {
    return ui::CreatePicture(parent, name, Picture(std::string("leaf_") + KindOf(type).picture),
                             {width * 0.5f, width * 0.5f}, {at.x, at.y + width * 0.06f});
}

// The stack's holder: cards are its children, laid out from the front (child last).
RectTransform* Stack(Transform* parent, const std::string& name, Vector2 at) {
    return ui::CreateRect(name, parent, {410, 410}, at);
}

// Lays out fixed cards (front first) on the stack's places.
void LayCards(Transform* stack, const std::string& prefix, const std::vector<LeavesCardType>& kinds,
              float frontSize, float shrink) {
    for (size_t i = 0; i < kinds.size(); ++i) {
        const leaves::StackSlot slot = leaves::SlotOf(int(i), frontSize, shrink);
        GameObject* card =
            MakeCard(stack, prefix + std::to_string(i), kinds[i], {slot.size, slot.size});
        card->transform()->SetAsFirstSibling();
        static_cast<RectTransform*>(card->transform())->set_anchoredPosition({0, slot.y});
    }
}

Transform* Hand(Transform* parent, const std::string& name) {
    Image* hand = ui::CreatePicture(parent, name, Picture("hand"), {130, 130}, {});
    hand->gameObject()->SetActive(false);
    return hand->transform();
}

void BuildDemo(const GameShell& shell) {
    // Under the start panel's buttons, small.
    RectTransform* area = ui::CreateRect("LeavesDemo", shell.startArea, {1000, 1300}, {0, -780});
    area->set_localScale({0.32f, 0.32f, 1});
    auto* demo = area->gameObject()->AddComponent<MainMenuLC>();
    RectTransform* stack = Stack(area, "DemoLeaves", {0, 80});
    using T = LeavesCardType;
    LayCards(stack, "DemoLeafCard",
             {T::GreenLeave, T::BigRedLeave, T::BigRedLeave, T::GreenLeave, T::BigRedLeave,
              T::GreenLeave},
             400, MainMenuLC::kGrow);
    demo->leavesTran = Ref<Transform>(stack);
    Image* left = MakeBasket(area, "DemoLeafOption_Left", T::GreenLeave, {-260, -480}, 320);
    Image* right = MakeBasket(area, "DemoLeafOption_Right", T::BigRedLeave, {260, -480}, 320);
    MakeBadge(area, "DemoLeafBadge_Left", T::GreenLeave, {-260, -480}, 320);
    MakeBadge(area, "DemoLeafBadge_Right", T::BigRedLeave, {260, -480}, 320);
    demo->topLeft_Img = Ref<GameObject>(left->gameObject());
    demo->topRight_Img = Ref<GameObject>(right->gameObject());
    demo->leftBtn = Ref<Image>(left);
    demo->rightBtn = Ref<Image>(right);
    // The press order meets the six cards' cycle so that now and then a press is wrong.
    demo->indexSeq = {0, 1, 1, 0, 1};
    demo->correctClip = AudioClips::Get("correct");
    demo->wrongClip = AudioClips::Get("wrong");
    demo->rightWrongTemplate = AnswerMark::Template({260, 260});
    demo->wrongImg = shell.scorer->wrongSprite;
    demo->mainMenuPanel = Ref<Transform>(area);
}

void BuildPlay(const GameShell& shell, LeavesCardsManager* m) {
    Transform* area = shell.playArea;
    m->timer = Ref<Timer>(shell.timer);
    m->GamePlayPanel = Ref<Transform>(area);
    m->GameOverScreen = Ref<GameObject>(shell.scoreBoardPanel);
    m->rightWrongTemplate = AnswerMark::Template({200, 200});
    m->wrongImg = shell.scorer->wrongSprite;
    for (const Kind& k : kKinds) m->leaves.push_back({k.type, CardPicture(k.type)});
    m->maxLeaves = 6;

    RectTransform* lives = ui::CreateRect("LifeParent", area, {500, 80}, {0, 720});
    for (int i = 0; i < m->maxLife; ++i)
        ui::CreatePicture(lives, "LeafLife" + std::to_string(i), Picture("heart"), {70, 70},
                          {-160.0f + 80.0f * float(i), 0});
    m->lifeParent = Ref<Transform>(lives);

    ui::CreatePicture(area, "LeavesMat", Picture("mat"), {900, 920}, {0, 200});
    RectTransform* stack = Stack(area, "Leaves", {0, 40});
    m->leavesTran = Ref<Transform>(stack);
    m->leaveTemplate = []() -> GameObject* {
        return MakeCard(nullptr, "LeafCard", LeavesCardType::GreenLeave, {410, 410});
    };

    // Buttons 0 and 1: the two kinds of the early levels; 2 on: the four kinds.
    Ref<LeavesCardsManager> ref(m);
    auto bind = [ref](Button* b) {
        Ref<GameObject> self(b->gameObject());
        b->onClick.AddListener([ref, self] {
            if (ref && self) ref->ClickToResult(self.get());
        });
    };
    std::vector<std::pair<Vector2, float>> places;
    std::vector<LeavesCardType> kinds;
    for (int k = 0; k < 2; ++k) {
        places.push_back({{k == 0 ? -250.0f : 250.0f, kBasketsY}, 340});
        kinds.push_back(kKinds[k].type);
    }
    for (int k = 0; k < 4; ++k) {
        places.push_back({{-390.0f + 260.0f * float(k), kBasketsY}, 250});
        kinds.push_back(kKinds[k].type);
    }
    for (size_t b = 0; b < places.size(); ++b) {
        const std::string name =
            std::string(b < 2 ? "LeafOption_" : "LeafOption4_") + KindOf(kinds[b]).name;
        Button* button = MakeOption(area, name, kinds[b], places[b].first, places[b].second);
        bind(button);
        button->gameObject()->SetActive(false);
        m->allButtons.push_back(Ref<Button>(button));
    }
    // The option pictures: one badge per kind, set on the basket of its kind by each level.
    for (const Kind& k : kKinds) {
        Image* badge = MakeBadge(area, std::string("LeafBadge_") + k.name, k.type, {}, 250);
        badge->gameObject()->SetActive(false);
        m->OptionImgs.push_back(Ref<Image>(badge));
    }
    m->lifeDestoryPS = Ref<Image>(CreateLifeBurst(area, Picture("burst"), {0, 720}));
    auto* splash = BuildLevelSplash<LevelLoadingLC>(area, "LevelLoadingLC");
    splash->LoadingTimer = 2.0f;
    m->levelLoadingLC = Ref<LevelLoadingLC>(splash);
}

void BuildTutorial(const GameShell& shell) {
    Transform* area = shell.tutorialArea;
    GameObject* holder = ui::CreateRect("TutorialLC", area, {1080, 1920})->gameObject();
    ui::Stretch(static_cast<RectTransform*>(holder->transform()));
    Transform* root = holder->transform();
    // Made inactive first so that its first frame comes after the scene is wired.
    holder->SetActive(false);
    auto* t = holder->AddComponent<TutorialLC>();
    ui::CreatePicture(root, "TutorialLeavesMat", Picture("mat"), {900, 820}, {0, 190});
    RectTransform* stack = Stack(root, "TutorialLeaves", {0, -20});
    using T = LeavesCardType;
    LayCards(stack, "TutorialLeafCard",
             {T::SmallRedLeave, T::GreenLeave, T::GreenLeave, T::SmallRedLeave, T::GreenLeave}, 410,
             45);
    t->leavesTran = Ref<Transform>(stack);
    Ref<TutorialLC> ref(t);
    const std::pair<LeavesCardType, float> sides[] = {{T::GreenLeave, -250},
                                                      {T::SmallRedLeave, 250}};
    std::vector<Transform*> handPlaces;
    for (auto [type, x] : sides) {
        const std::string name = std::string("TutorialLeafOption_") + KindOf(type).name;
        Button* button = MakeOption(root, name, type, {x, kBasketsY}, 340);
        Ref<GameObject> self(button->gameObject());
        button->onClick.AddListener([ref, self] {
            if (ref && self) ref->ClickToResult(self.get());
        });
        t->allButtons.push_back(Ref<Button>(button));
        MakeBadge(root, std::string("TutorialLeafBadge_") + KindOf(type).name, type, {x, kBasketsY},
                  340);
        // The hand's place: just under the basket, pointing up at it.
        handPlaces.push_back(
            ui::CreateRect(name + "Hand", root, {10, 10}, {x + 60, kBasketsY - 170}));
    }
    t->leftBtn = Ref<Transform>(handPlaces[0]);
    t->rightBtn = Ref<Transform>(handPlaces[1]);
    t->hand = Ref<Transform>(Hand(root, "TutorialHand"));
    t->rightWrongTemplate = AnswerMark::Template({200, 200});
    t->wrongImg = shell.scorer->wrongSprite;
    t->tutorialPanel = Ref<Transform>(root);
    t->InstructionText = Ref<Text>(shell.guideText);
    t->tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);
    t->correctClip = AudioClips::Get("correct");
    t->wrongClip = AudioClips::Get("wrong");
    holder->SetActive(true);
}

}  // namespace

void BuildLeavesCardsScene() {
    GameShellOptions options;
    options.gameId = kGameId;
    options.tutorialPP = "TutorialLeaves";
    options.highestScorePP = "LeavesHighScore";
    options.correctAnswersPP = "LeavesCorrectAnswers";
    options.gameTranslationPP = "LeavesTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1000;  // no last level: the service keeps levels up to 1000
    options.clockMinutes = 0;        // set per level by the game
    options.clockSeconds = 30;
    options.background = {0.96f, 0.93f, 0.84f, 1};
    auto manager = std::make_shared<Ref<LeavesCardsManager>>();
    options.onPlayStart = [manager] {
        if (LeavesCardsManager* m = manager->get()) m->StartGame();
    };
    GameShell shell = BuildGameShell(options);

    // The game texts carry no name for this game: the start panel shows the catalogue's.
    if (const GameCatalogEntry* entry = FindGameEntry(kGameId))
        if (GameObject* name = GameObject::Find("GameName"))
            if (Text* label = name->GetComponent<Text>())
                label->set_text(text::ToUpper(entry->name));

    // The demo's objects come before the play's.
    BuildDemo(shell);
    GameObject* holder = GameObject::Create("LeavesCardsManager");
    auto* m = holder->AddComponent<LeavesCardsManager>();
    *manager = Ref<LeavesCardsManager>(m);
    BuildPlay(shell, m);
    BuildTutorial(shell);
}

GameRegistration games::leaves_cards() {
    return {kGameId, BuildLeavesCardsScene};
}

}  // namespace kq
