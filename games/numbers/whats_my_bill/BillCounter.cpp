// The shared counter of what's my bill: creation, the clock of an answer, the choice, the turn.
#include "games/numbers/whats_my_bill/BillCounter.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

// Can be null, so callers test the result before using it.
KivoScoringSystem* BillCounter::Scorer() {
    return KivoScoringSystem::instance();
}

// Looks up the views by their place in the hierarchy, so the order of the children in the scene is
// part of the contract. Both loops stop at the smaller of the fixed count and the children
// present. Slots that find nothing stay empty and are skipped later.
void BillCounter::Awake() {
    itemSprite = Sprites::LoadAll(itemFolder);
    if (int(itemSprite.size()) < bill::kPictureCount)
        Debug::LogError("what's my bill: the folder \"" + itemFolder + "\" holds " +
                        std::to_string(itemSprite.size()) + " pictures of " +
                        std::to_string(bill::kPictureCount) + "; bills repeat pictures");
    if (Transform* parent = itemsParent.get()) {
        for (int i = 0; i < bill::kMaxItems && i < parent->childCount(); ++i) {
            Transform* child = parent->GetChild(i);
            item[size_t(i)] = Ref<GameObject>(child->gameObject());
            itemImage[size_t(i)] = Ref<Image>(child->gameObject()->GetComponent<Image>());
            // The label is child 1, so at least two children are needed before GetChild(1) is
            // called.
            if (child->childCount() > 1)
                itemText[size_t(i)] =
                    Ref<Text>(child->GetChild(1)->gameObject()->GetComponent<Text>());
        }
        _animation = Ref<Animation>(parent->gameObject()->GetComponent<Animation>());
    }
    if (Transform* parent = options.get()) {
        for (int i = 0; i < bill::kOptions && i < parent->childCount(); ++i) {
            Transform* child = parent->GetChild(i);
            option[size_t(i)] = Ref<GameObject>(child->gameObject());
            if (child->childCount() > 0)
                optionText[size_t(i)] =
                    Ref<Text>(child->GetChild(0)->gameObject()->GetComponent<Text>());
        }
    }
    // The subclass decides how much of the clip counts as waiting time. A missing clip enters as
    // length 0 and leaves an empty name, which PlayClip ignores.
    animLength = AnimLengthOf(inAnimation ? inAnimation->length() : 0.0f);
    outAnimationName = outAnimation ? outAnimation->name : "";
    inAnimationName = inAnimation ? inAnimation->name : "";

    const std::string title = GameText("gameName_10", "What's My Bill");
    const std::string board = GameText("nextCustomerText_10", "Next customer");
    const bool rtl = GlobalScript::RightToLeft();
    // Upper case is applied only to left to right titles. A right to left title is set as it came.
    if (Text* t = gameTitle.get()) t->set_text(rtl ? title : text::ToUpper(title));
    if (Text* t = nextCustomerText.get()) t->set_text(board);
}

// Runs the answer clock, which moves only while answerBool is set. The bar grows by a fixed amount
// per physics step, whatever the allowance of the level is, so a short allowance runs out with the
// bar less full.
void BillCounter::FixedUpdate() {
    if (!answerBool) return;
    localTimer -= Time::fixedDeltaTime;
    if (Image* bar = timerBar.get()) bar->set_fillAmount(bar->fillAmount() + bill::kBarPerStep);
    if (localTimer <= 0.0f) {
        // The flag falls before TimedOut is called, so a press from then on is ignored by
        // AnswerChecking. The timer is refilled after the call, so a levelCurrentTime changed by
        // the subclass in TimedOut is the one used.
        answerBool = false;
        TimedOut();
        localTimer = levelCurrentTime;
    }
}

// Takes a choice only while one is awaited. The verdict comes from the text on display, compared
// in cents with the total, and not from currentAnsIndex. The labels therefore have to stay in the
// format ParseCents reads.
void BillCounter::AnswerChecking(Text* chosenText) {
    if (!answerBool || !chosenText) return;
    if (Text* t = dollarSignText.get()) t->gameObject()->SetActive(false);
    if (Text* t = dollarSignTextWhite.get()) t->gameObject()->SetActive(true);
    if (Text* t = answerText.get()) t->set_text(chosenText->text());
    const std::string shown = answerText ? answerText->text() : chosenText->text();
    // Text that is not an amount is kept as -1. A label of "12.50" gives 1250.
    answerCents = bill::ParseCents(shown).value_or(-1);
    if (Image* bar = timerBar.get()) bar->set_fillAmount(1.0f);
    const std::string optionName = chosenText->transform()->parent()
                                       ? chosenText->transform()->parent()->gameObject()->name
                                       : chosenText->gameObject()->name;
    const bool right = bill::IsRightChoice(shown, totalPriceCents);
    Debug::Log(optionName + " " + shown +
               (right ? "  totalPrice  " : "    wrongggggggg   totalPrice    ") +
               bill::FormatCents(totalPriceCents));
    // Cleared before the subclass reacts, which stops the clock and makes a second press on any
    // option return at the top.
    answerBool = false;
    if (right)
        RightAnswer();
    else
        WrongAnswer();
}

void BillCounter::ButtonPressedTween(int ButtonIndex) {
    if (ButtonIndex < 0 || ButtonIndex >= bill::kOptions) return;
    GameObject* go = option[size_t(ButtonIndex)].get();
    if (!go) return;
    Transform* t = go->transform();
    Tweens::Scale(t, 0.8f, 0.2f)->SetEase(Ease::InSine);
    // The delay equals the length of the shrinking tween, so the option starts to grow as the
    // first tween ends and is back at full size after 0.4 s.
    Tweens::Scale(t, 1.0f, 0.2f)->SetDelay(0.2f)->SetEase(Ease::OutSine);
}

// Everything up to the first wait happens at once, so the new bill is in place while the board is
// still up. The tweens are not awaited: the board's shrinking runs inside the animLength wait. The
// clock starts boardWait plus animLength seconds after the call.
Routine BillCounter::TurnStart(float boardWait) {
    PlayClip(inAnimationName);
    OptionPopUp();
    // When no bill is dealt, the prices, total and options of the previous one stay valid
    // together.
    if (auto next = NextBill()) ShowBill(*next);
    co_await WaitForSeconds{boardWait};
    if (GameObject* board = nextCustomerBoard.get())
        Tweens::Scale(board->transform(), 0.0f, 0.4f)->SetEase(Ease::InSine);
    co_await WaitForSeconds{animLength};
    if (KivoScoringSystem* s = Scorer()) s->PlaySound(beepSound, 0.15f, "beep");
    // No wait stands between the flag and the timer, so FixedUpdate cannot count down a leftover
    // time.
    answerBool = true;
    localTimer = levelCurrentTime;
}

// Hides all items first, since a bill may have fewer than the one before. The totals and options
// are stored along with the labels, because AnswerChecking later compares against totalPriceCents.
void BillCounter::ShowBill(const bill::Bill& b) {
    for (auto& go : item)
        if (GameObject* g = go.get()) g->SetActive(false);
    itemPriceCents = b.priceCents;
    totalPriceCents = b.totalCents;
    startSpriteIndex = b.startSpriteIndex;
    endSpriteIndex = b.endSpriteIndex;
    for (size_t i = 0; i < b.priceCents.size() && i < item.size(); ++i) {
        if (GameObject* g = item[i].get()) g->SetActive(true);
        if (Text* t = itemText[i].get()) t->set_text(bill::FormatCents(b.priceCents[i]));
        // Pictures follow on from the start index and wrap at the end of the list. With 20
        // pictures and a start of 18, four items show 18, 19, 0 and 1. An empty list gives -1 and
        // the image is left alone.
        const int picture = bill::PictureIndex(startSpriteIndex + int(i), int(itemSprite.size()));
        if (Image* img = itemImage[i].get(); img && picture >= 0)
            img->sprite = itemSprite[size_t(picture)];
    }
    optionPriceCents = b.optionCents;
    currentAnsIndex = b.rightOption;
    for (size_t k = 0; k < optionText.size(); ++k)
        if (Text* t = optionText[k].get()) t->set_text(bill::FormatCents(b.optionCents[k]));
}

void BillCounter::TurnEndBegin() {
    PlayClip(outAnimationName);
    OptionSlideOut();
}

void BillCounter::ShowBoard() {
    if (GameObject* board = nextCustomerBoard.get()) {
        board->SetActive(true);
        // A shrinking tween from TurnStart may still be running on the board. Without the kill it
        // would work against the growing one.
        Tweens::Kill(board->transform());
        Tweens::Scale(board->transform(), 1.0f, 0.6f)->SetEase(Ease::OutBack);
    }
}

// Undoes what AnswerChecking and SetBarColour did to the till, so it belongs between an answer and
// the next start of the clock.
void BillCounter::ResetTill() {
    if (Image* bar = timerBar.get()) {
        bar->set_fillAmount(0.0f);
        bar->color = grey;
    }
    if (Text* t = dollarSignText.get()) t->gameObject()->SetActive(true);
    if (Text* t = dollarSignTextWhite.get()) t->gameObject()->SetActive(false);
    if (Text* t = answerText.get()) t->set_text("");
}

void BillCounter::SetBarColour(Color colour) {
    if (Image* bar = timerBar.get()) bar->color = colour;
}

// Grows the options from the zero scale that OptionSlideOut leaves. They start 0.7, 0.8 and 0.9 s
// after the call, so the last one settles at 1.7 s.
void BillCounter::OptionPopUp() {
    for (int i = 0; i < bill::kOptions; ++i)
        if (GameObject* go = option[size_t(i)].get())
            Tweens::Scale(go->transform(), 1.0f, 0.8f)
                ->SetDelay(0.7f + 0.1f * float(i))
                ->SetEase(Ease::OutElastic);
}

void BillCounter::OptionSlideOut() {
    Ref<BillCounter> self(this);
    for (int i = 0; i < bill::kOptions; ++i) {
        GameObject* go = option[size_t(i)].get();
        if (!go) continue;
        // Off the counter's right edge: the canvas is 1080 reference pixels wide.
        Tween* t = Tweens::LocalMoveX(go->transform(), 1500.0f, 0.8f)
                       ->SetDelay(0.5f + 0.1f * float(i))
                       ->SetEase(Ease::OutSine);
        // Only the last option carries the completion callback. All tweens last 0.8 s and this one
        // has the longest delay, so the others are already off the counter when it fires.
        if (i + 1 < bill::kOptions) continue;
        t->OnComplete([self] {
            BillCounter* c = self.get();
            if (!c) return;
            for (int k = 0; k < bill::kOptions; ++k)
                if (GameObject* o = c->option[size_t(k)].get()) {
                    // The options are put back while invisible: scale zero first, then x 0 and y
                    // at -300, -400 and -500. The next pop-up then only has to scale them up.
                    o->transform()->set_localScale({0, 0, 0});
                    o->transform()->set_localPosition({0, -300.0f - 100.0f * float(k), 0});
                }
        });
    }
}

void BillCounter::PlayClip(const std::string& name) {
    if (Animation* a = _animation.get(); a && !name.empty()) {
        // Rewinding first makes a clip that has already run start from its beginning.
        a->Rewind(name);
        a->Play(name);
    }
}

}  // namespace kq
