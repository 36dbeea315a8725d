// What's my bill's scene: the shell with a two-minute clock and no lives, a shop with its counter,
// the items and their price tags, the till with the chosen total and the time bar, three option
// buttons, the next-customer board; the same counter again on the tutorial panel, with the frame
// and the plus sign of its first bill.
#include "games/numbers/whats_my_bill/Scene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/whats_my_bill/TutorialWhatsMyBill.h"
#include "games/numbers/whats_my_bill/WhatsMyBill.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

const Color kInk{0.16f, 0.1f, 0.06f, 1};
const Color kChalk{0.95f, 0.97f, 0.95f, 1};
const Color kTillInk{0.1f, 0.25f, 0.12f, 1};

SpritePtr Picture(const std::string& name, int w = 0, int h = 0) {
    return Sprites::Load("whats_my_bill/" + name, w, h);
}

Image* Picture(Transform* parent, const std::string& name, const std::string& file, Vector2 size,
               Vector2 position) {
    return ui::CreatePicture(parent, name, Picture(file, int(size.x), int(size.y)), size, position);
}

Text* Label(Transform* parent, const std::string& name, int size, Vector2 box, Vector2 position,
            Color colour) {
    return ui::CreateLabel(parent, name, "", size, box, position, colour);
}

// The items come in from the right and leave to the left.
void AddItemClips(GameObject* items) {
    auto* anim = items->AddComponent<Animation>();
    anim->playAutomatically = false;
    AnimationClipPtr in = AnimationClip::Create("ItemsIn", WrapMode::ClampForever);
    in->SetCurve("", "localPosition.x",
                 AnimationCurve::LinearKeys({{0, 1300}, {0.7f, -40}, {0.85f, 15}, {1.0f, 0}}));
    in->set_length(1.2f);
    AnimationClipPtr out = AnimationClip::Create("ItemsOut", WrapMode::ClampForever);
    out->SetCurve("", "localPosition.x", AnimationCurve::LinearKeys({{0, 0}, {0.6f, -1300}}));
    anim->AddClip(in, "ItemsIn");
    anim->AddClip(out, "ItemsOut");
}

// One counter: what the play and the tutorial each build under their own area. Object names get
// `prefix` so that each stays unique in the scene.
void BuildCounter(BillCounter* c, Transform* area, const std::string& prefix, bool withTitle) {
    RectTransform* shop = ui::CreateRect(prefix + "Shop", area, {1080, 1920});
    ui::Stretch(shop);
    Picture(shop, prefix + "ShopWall", "shop", {1080, 1920}, {});
    if (withTitle) {
        Image* sign = ui::CreateImage(shop, prefix + "TitleSign", {0.55f, 0.32f, 0.17f, 0.92f},
                                      {760, 110}, {0, 680});
        sign->raycastTarget = false;
        c->gameTitle = Ref<Text>(Label(sign->transform(), prefix + "GameTitle", 56, {740, 100}, {},
                                       {1, 0.93f, 0.75f, 1}));
    }

    // The next-customer board, shown between bills.
    Image* board = Picture(shop, prefix + "NextCustomerBoard", "board", {560, 280}, {0, 470});
    c->nextCustomerText = Ref<Text>(
        Label(board->transform(), prefix + "NextCustomerText", 54, {480, 200}, {0, 8}, kChalk));
    c->nextCustomerBoard = Ref<GameObject>(board->gameObject());

    Picture(shop, prefix + "Counter", "counter", {1080, 340}, {0, -40});

    // The goods on the counter, centred whatever their number.
    RectTransform* items = ui::CreateRect(prefix + "Items", shop, {1040, 300}, {0, 210});
    auto* row = items->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->spacing = 36;
    for (int i = 0; i < bill::kMaxItems; ++i) {
        const std::string n = prefix + "Item" + std::to_string(i);
        Image* picture = ui::CreateImage(items, n, Color::white(), {210, 210}, {});
        picture->raycastTarget = false;
        kit::Sized(picture->gameObject(), 210, 210);
        Picture(picture->transform(), n + "Tag", "tag", {210, 84}, {0, -150});
        Label(picture->transform(), n + "Price", 50, {170, 80}, {14, -150}, kInk);
    }
    AddItemClips(items->gameObject());
    c->itemsParent = Ref<Transform>(items);
    if (auto* anim = items->gameObject()->GetComponent<Animation>()) {
        c->inAnimation = anim->GetClip("ItemsIn");
        c->outAnimation = anim->GetClip("ItemsOut");
    }

    // The till: currency sign, the chosen total, the time bar under it.
    Image* till = Picture(shop, prefix + "Till", "till", {560, 140}, {0, -250});
    Text* sign =
        Label(till->transform(), prefix + "DollarSign", 64, {80, 100}, {-200, 0}, kTillInk);
    sign->set_text("$");
    Text* white = Label(till->transform(), prefix + "DollarSignWhite", 64, {80, 100}, {-200, 0},
                        Color::white());
    white->set_text("$");
    white->gameObject()->SetActive(false);
    c->dollarSignText = Ref<Text>(sign);
    c->dollarSignTextWhite = Ref<Text>(white);
    c->answerText = Ref<Text>(
        Label(till->transform(), prefix + "AnswerText", 70, {360, 100}, {40, 0}, kTillInk));
    Image* track = ui::CreateImage(shop, prefix + "TimerTrack", {0.2f, 0.2f, 0.24f, 0.6f},
                                   {540, 30}, {0, -350});
    track->raycastTarget = false;
    Image* bar = ui::CreateImage(track->transform(), prefix + "TimerBar", c->grey, {532, 22}, {});
    bar->raycastTarget = false;
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->set_fillAmount(0);
    c->timerBar = Ref<Image>(bar);

    // The three options; each one's label is its child 0.
    RectTransform* options = ui::CreateRect(prefix + "Options", shop, {600, 100}, {0, -150});
    Ref<BillCounter> counter(c);
    for (int i = 0; i < bill::kOptions; ++i) {
        const std::string n = prefix + "Option" + std::to_string(i);
        Button* b =
            kit::Action(n, options, "", Color::white(),
                        kit::Spot::Centre({0, -300.0f - 100.0f * float(i)}, {560, 88}), [] {});
        if (auto* img = b->gameObject()->GetComponent<Image>())
            img->sprite = Picture("option", 560, 88);
        Text* label = kit::LabelOf(b);
        label->gameObject()->name = n + "Text";
        label->fontSize = 56;
        label->color = Color::white();
        Ref<Text> text(label);
        b->onClick.AddListener([counter, text, i] {
            BillCounter* bc = counter.get();
            if (!bc) return;
            bc->ButtonPressedTween(i);
            bc->AnswerChecking(text.get());
        });
        b->transform()->set_localScale({0, 0, 0});
    }
    c->options = Ref<Transform>(options);
    c->beepSound = AudioClips::Get("beep");
}

}  // namespace

void BuildWhatsMyBillScene() {
    GameShellOptions options;
    options.gameId = 10;
    options.tutorialPP = "TutorialBill";
    options.highestScorePP = "BillHighScore";
    options.correctAnswersPP = "BillCorrectAnswers";
    options.gameTranslationPP = "BillTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 5;
    options.gameTotalLevels = bill::kRows;  // the rows of the level table
    options.clockMinutes = 2;
    options.background = {0.98f, 0.91f, 0.78f, 1};
    GameShell shell = BuildGameShell(options);

    GameObject* play = ui::CreateRect("WhatsMyBill", shell.playArea, {10, 10})->gameObject();
    auto* game = play->AddComponent<WhatsMyBill>();
    BuildCounter(game, shell.playArea, "", true);
    // The right and wrong picture shows beside the till, clear of the goods.
    if (RectTransform* r = kit::RectOf(shell.responseImage)) {
        r->set_anchoredPosition({410, -250});
        r->set_sizeDelta({200, 200});
    }

    GameObject* tut =
        ui::CreateRect("TutorialWhatsMyBill", shell.tutorialArea, {10, 10})->gameObject();
    auto* tutorial = tut->AddComponent<TutorialWhatsMyBill>();
    BuildCounter(tutorial, shell.tutorialArea, "Tutorial", false);
    tutorial->guideText = Ref<Text>(shell.guideText);
    tutorial->tutorialPlayPanel = Ref<GameObject>(shell.tutorialPanel);
    tutorial->tutorialEndPanel = Ref<GameObject>(shell.tutorialEndPanel);
    Image* frame = Picture(shell.tutorialArea, "TutorialFrame", "frame", {600, 130}, {});
    tutorial->rectangleObj = Ref<GameObject>(frame->gameObject());
    // The plus sign stands at the frame's left and goes where the frame goes.
    Image* plus = Picture(frame->transform(), "TutorialPlusSign", "plus", {90, 90}, {-350, 0});
    tutorial->positiveSign = Ref<GameObject>(plus->gameObject());
    frame->gameObject()->SetActive(false);
}

GameRegistration games::whats_my_bill() {
    return {10, BuildWhatsMyBillScene};
}

}  // namespace kq
