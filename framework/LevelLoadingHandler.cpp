// The level splash: its showings, its end in the variant's order, and the dots' pulse.
#include "framework/LevelLoadingHandler.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

namespace splash {

namespace {
SplashVariant Make(std::string key, std::string fallback, std::string format, std::string animator,
                   bool pulse, SplashEndOrder order, bool debug, bool swap = false) {
    SplashVariant v;
    v.textKey = std::move(key);
    v.fallbackWord = std::move(fallback);
    v.format = std::move(format);
    v.animatorBool = std::move(animator);
    v.pulseAtShowing = pulse;
    v.endOrder = order;
    v.debugLine = debug;
    v.swapDotSprites = swap;
    return v;
}
constexpr SplashEndOrder kCall = SplashEndOrder::CallThenHide;
constexpr SplashEndOrder kHide = SplashEndOrder::HideThenCall;
}  // namespace

const SplashVariant& CalculationSearch() {
    static const SplashVariant v =
        Make("level_15", "", "{0} {1}", "StartLevelTransition", false, kCall, false);
    return v;
}
const SplashVariant& ToolboxPacking() {
    static const SplashVariant v = Make("level_17", "Level", "{0} {1}", "", true, kCall, false);
    return v;
}
const SplashVariant& SlidingBlocks() {
    static const SplashVariant v =
        Make("level_18", "Level", "{0} {1}", "StartLevelTransition", false, kCall, true, true);
    return v;
}
const SplashVariant& Constellations() {
    static const SplashVariant v =
        Make("level_19", "Level", "{0} {1}", "ZoomInOut", false, kCall, true);
    return v;
}
const SplashVariant& ChooseOnce() {
    static const SplashVariant v =
        Make("meal_20", "Meal", "{0} {1}/3", "StartLevelTransition", false, kHide, true);
    return v;
}
const SplashVariant& OddOneOut() {
    static const SplashVariant v =
        Make("level_21", "LEVEL", "{0} {1}", "StartLevelTransition", true, kHide, true);
    return v;
}
const SplashVariant& PickTheLetters() {
    static const SplashVariant v =
        Make("level_22", "LEVEL", "{0} {1}", "StartLevelTransition", true, kHide, true);
    return v;
}
const SplashVariant& LeavesCards() {
    // The service serves the leaves cards' word under odd one out's key.
    static const SplashVariant v = Make("level_21", "LEVEL", "{0} {1}", "", true, kHide, true);
    return v;
}

std::string FormatLine(const std::string& format, const std::string& word, int number) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 3, "{0}") == 0) {
            out += word;
            i += 2;
        } else if (format.compare(i, 3, "{1}") == 0) {
            out += std::to_string(number);
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace splash

LevelLoadingHandler::LevelLoadingHandler() : variant(splash::CalculationSearch()) {}
LevelLoadingPTT::LevelLoadingPTT() {
    variant = splash::ToolboxPacking();
}
LevelLoadingUM::LevelLoadingUM() {
    variant = splash::SlidingBlocks();
}
LevelLoadingAN::LevelLoadingAN() {
    variant = splash::Constellations();
}
LevelLoadingCO::LevelLoadingCO() {
    variant = splash::ChooseOnce();
}
LevelLoadingODD::LevelLoadingODD() {
    variant = splash::OddOneOut();
}
LevelLoadingPickLetters::LevelLoadingPickLetters() {
    variant = splash::PickTheLetters();
}
LevelLoadingLC::LevelLoadingLC() {
    variant = splash::LeavesCards();
}

void LevelLoadingHandler::Awake() {
    // The transition's animation event calls it by name.
    Ref<LevelLoadingHandler> self(this);
    DefineMethod("LoadLevel", [self] {
        if (self) self->LoadLevel();
    });
}

void LevelLoadingHandler::OnEnable() {
    Show();
}

void LevelLoadingHandler::Show() {
    showings += 1;
    ended_ = false;
    if (levelNumberSource) LevelNum = levelNumberSource();
    std::string word;
    const bool texts = GamesTranslationManager::game_Translation.has_value();
    if (texts)
        word = GamesTranslationManager::game_Translation->games.gameInfo.Get(variant.textKey);
    if (texts && !word.empty()) {
        if (variant.debugLine) Debug::Log("=========== lvlStr >" + word);
        const std::string line = splash::FormatLine(variant.format, word, LevelNum);
        if (GlobalScript::RightToLeft()) {
            if (ArabicLineFixer* fixer = ArabicLineFixer::instance())
                fixer->SetArabicText(levelNumText.get(), line, variant.wordsPerLine);
        } else if (Text* label = levelNumText.get()) {
            label->set_text(line);
        }
    } else if (!variant.fallbackWord.empty()) {
        // Not translated: written as it is in both directions.
        if (Text* label = levelNumText.get())
            label->set_text(splash::FormatLine(variant.format, variant.fallbackWord, LevelNum));
    }
    timer = 0.0f;
    if (!variant.animatorBool.empty())
        if (Animator* a = levelLoadingAnimator.get()) a->SetBool(variant.animatorBool, true);
    if (variant.pulseAtShowing) LoadLevel();
}

void LevelLoadingHandler::Update() {
    if (ended_) return;
    // Held while shown, also against an animator that was enabled (and so reset) after this.
    if (!variant.animatorBool.empty())
        if (Animator* a = levelLoadingAnimator.get()) a->SetBool(variant.animatorBool, true);
    timer += Time::deltaTime;
    if (timer >= LoadingTimer) End();
}

void LevelLoadingHandler::End() {
    ended_ = true;
    if (!variant.animatorBool.empty())
        if (Animator* a = levelLoadingAnimator.get()) a->SetBool(variant.animatorBool, false);
    Ref<LevelLoadingHandler> self(this);
    // The action may reload the scene or show the splash again: nothing is touched after it
    // unless the splash is still there, and a showing it started is left alone.
    const int showing = showings;
    if (variant.endOrder == SplashEndOrder::CallThenHide) {
        if (CompleteAction) {
            auto action = CompleteAction;
            action();
        }
        if (self && showings == showing) gameObject()->SetActive(false);
    } else {
        gameObject()->SetActive(false);
        if (self && CompleteAction) {
            auto action = CompleteAction;
            action();
        }
    }
}

Transform* LevelLoadingHandler::Dot(size_t i) const {
    return i < dots.size() ? dots[i].get() : nullptr;
}

void LevelLoadingHandler::Grow(size_t dot, std::function<void()> then) {
    Transform* t = Dot(dot);
    if (!t) return;
    if (variant.swapDotSprites && redSprite)
        if (Image* image = t->gameObject()->GetComponent<Image>()) image->sprite = redSprite;
    auto* tween = Tweens::Scale(t, kPulseScale, kHalfPulse)->SetEase(Ease::Linear);
    // The tween dies with its dot; the callback also checks the splash, which a reload may
    // destroy while the dot lives on for the frame.
    Ref<LevelLoadingHandler> self(this);
    tween->OnComplete([self, then = std::move(then)] {
        if (self && then) then();
    });
}

void LevelLoadingHandler::Shrink(size_t dot) {
    Transform* t = Dot(dot);
    if (!t) return;
    if (variant.swapDotSprites && brownSprite)
        if (Image* image = t->gameObject()->GetComponent<Image>()) image->sprite = brownSprite;
    Tweens::Scale(t, 1.0f, kHalfPulse)->SetEase(Ease::Linear);
}

void LevelLoadingHandler::LoadLevel() {
    cyclesStarted += 1;
    // One cycle: each dot grows while the one before shrinks; a new cycle only while the time
    // of the same showing is not up, so a cycle under way at the end is finished but none
    // follows, and a showing that comes back soon does not run two chains.
    const int showing = showings;
    auto third = [this, showing] {
        Shrink(2);
        if (showing == showings && timer < LoadingTimer && !ended_) LoadLevel();
    };
    auto second = [this, third] {
        Shrink(1);
        Grow(2, third);
    };
    Grow(0, [this, second] {
        Shrink(0);
        Grow(1, second);
    });
}

// ---- the splash as a scene builds it ----

namespace {

SpritePtr DotPicture(const std::string& file, Color fallback) {
    if (SpritePtr s = Sprites::TryLoad("framework/splash/" + file)) return s;
    return Sprites::Generate({SpriteShape::Circle, fallback, "", Color::white(), 64, 64, 3.0f});
}

// The transition: a state that plays while the bool is set, and back to rest when it is cleared.
// Its first frame sends "LoadLevel", which starts the dots.
AnimatorControllerPtr Transition(const std::string& boolName, bool zoom, bool startsPulse) {
    AnimationClipPtr show = AnimationClip::Create(boolName, WrapMode::ClampForever);
    if (zoom) {
        for (const char* axis : {"localScale.x", "localScale.y"})
            show->SetCurve("LevelSplashCard", axis,
                           AnimationCurve::LinearKeys({{0, 2.2f}, {0.5f, 1}}));
        show->SetCurve("LevelSplashCard", "alpha",
                       AnimationCurve::LinearKeys({{0, 0}, {0.35f, 1}}));
    } else {
        for (const char* axis : {"localScale.x", "localScale.y"})
            show->SetCurve("LevelSplashCard", axis,
                           AnimationCurve::LinearKeys({{0, 0.6f}, {0.2f, 1.08f}, {0.3f, 1}}));
    }
    show->SetCurve("", "alpha", AnimationCurve::LinearKeys({{0, 0}, {0.2f, 0.92f}}));
    if (startsPulse) show->AddEvent({0.0f, "LoadLevel"});
    AnimationClipPtr rest = AnimationClip::Create("Rest", WrapMode::ClampForever);
    rest->SetCurve("", "alpha", AnimationCurve::LinearKeys({{0, 0.92f}}));
    auto c = AnimatorController::Create(boolName);
    c->AddParameter(boolName, AnimatorControllerParameterType::Bool);
    c->AddState("Rest", rest);
    c->AddState("Show", show);
    c->AddTransition("Rest", "Show", {{AnimatorCondition::If, boolName}});
    c->AddTransition("Show", "Rest", {{AnimatorCondition::IfNot, boolName}});
    return c;
}

}  // namespace

GameObject* MakeLevelSplashPanel(Transform* parent, const std::string& name) {
    Image* panel =
        ui::CreateImage(parent, name, {0.06f, 0.12f, 0.26f, 0.92f}, {1080, 1920}, {}, nullptr);
    ui::Stretch(panel->rectTransform());
    // Hidden before its components wake: the game's first activation is its first showing.
    panel->gameObject()->SetActive(false);
    // The animator comes before the splash, so that it is enabled (and reset) before the
    // showing sets its bool; splashes without a transition drop it.
    panel->gameObject()->AddComponent<Animator>();
    return panel->gameObject();
}

void WireLevelSplash(LevelLoadingHandler* h) {
    GameObject* panel = h->gameObject();
    const SplashVariant& v = h->variant;
    const bool zoom = v.animatorBool == "ZoomInOut";
    h->LevelLoadingScreen = panel;
    // A card with the line and the dots; the constellations look through a telescope.
    SpritePtr face = zoom ? Sprites::TryLoad("framework/splash/telescope") : nullptr;
    if (!face)
        face = Sprites::Generate(
            {SpriteShape::RoundedRect, {0.98f, 0.96f, 0.9f, 1}, "", Color::white(), 380, 260, 4});
    Image* card = ui::CreateImage(panel->transform(), "LevelSplashCard", Color::white(),
                                  zoom ? Vector2{640, 640} : Vector2{760, 520}, {0, 60}, face);
    card->raycastTarget = false;
    Text* label = ui::CreateText(card->transform(), "LevelNumText", "", 96, {720, 220}, {0, 60},
                                 zoom ? Color::white() : Color{0.1f, 0.12f, 0.2f, 1});
    label->alignment = TextAnchor::MiddleCenter;
    h->levelNumText = label;
    h->redSprite = DotPicture("dot_red", {0.9f, 0.25f, 0.2f, 1});
    h->brownSprite = DotPicture("dot_brown", {0.55f, 0.35f, 0.18f, 1});
    SpritePtr plain = v.swapDotSprites ? h->brownSprite : DotPicture("dot", {1, 0.78f, 0.2f, 1});
    for (int i = 0; i < 3; ++i) {
        Image* dot =
            ui::CreateImage(card->transform(), "LevelSplashDot" + std::to_string(i), Color::white(),
                            {48, 48}, {-110.0f + 110.0f * float(i), -130}, plain);
        dot->raycastTarget = false;
        h->dots.push_back(dot->transform());
    }
    Animator* a = panel->GetComponent<Animator>();
    if (!a) a = panel->AddComponent<Animator>();
    if (v.animatorBool.empty()) {
        Object::Destroy(a);
        return;
    }
    // A splash that pulses at its showing needs no second start from the transition.
    a->runtimeAnimatorController =
        Transition(v.animatorBool, zoom, v.transitionStartsPulse && !v.pulseAtShowing);
    h->levelLoadingAnimator = a;
}

}  // namespace kq
