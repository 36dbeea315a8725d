// The level splash on a headless scene: every variant with and without game texts in both
// directions, its timing, its pulse and its end, and reloads that destroy it mid-cycle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../services/ui/UiFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Arabic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/AnswerMark.h"
#include "framework/LevelLoadingHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "tests/support/Headless.h"

namespace kq::test {
namespace {

const std::string kArabicLevel = "المستوى";
const std::string kArabicMeal = "وجبة";

// The splashes as their games expect them.
struct Variant {
    const char* name;
    std::function<LevelLoadingHandler*(Transform*)> build;
    const char* key;
    const char* fallback;  // "" : none
    bool meal;             // "{0} {1}/3"
    const char* animatorBool;
    bool callThenHide;
    bool debugLine;
};

template <class T>
LevelLoadingHandler* Build(Transform* p) {
    return BuildLevelSplash<T>(p);
}

const std::vector<Variant>& Variants() {
    const char* start = "StartLevelTransition";
    static const std::vector<Variant> all = {
        {"calculation search", Build<LevelLoadingHandler>, "level_15", "", false, start, true,
         false},
        {"PTT", Build<LevelLoadingPTT>, "level_17", "Level", false, "", true, false},
        {"UM", Build<LevelLoadingUM>, "level_18", "Level", false, start, true, true},
        {"AN", Build<LevelLoadingAN>, "level_19", "Level", false, "ZoomInOut", true, true},
        {"CO", Build<LevelLoadingCO>, "meal_20", "Meal", true, start, false, true},
        {"ODD", Build<LevelLoadingODD>, "level_21", "LEVEL", false, start, false, true},
        {"PickLetters", Build<LevelLoadingPickLetters>, "level_22", "LEVEL", false, start, false,
         true},
        {"LC", Build<LevelLoadingLC>, "level_21", "LEVEL", false, "", false, true},
    };
    return all;
}

// The game texts of one direction: every splash key holds the word.
GamesTransData Texts(bool rtl) {
    GamesTransData t;
    GameInfo& info = t.games.gameInfo;
    for (const char* key : {"level_15", "level_17", "level_18", "level_19", "level_21", "level_22"})
        *info.Find(key) = rtl ? kArabicLevel : "Level";
    info.meal_20 = rtl ? kArabicMeal : "Meal";
    return t;
}

class LevelSplash : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GamesTranslationManager::game_Translation.reset();
        canvas = ui::CreateCanvas("GameCanvas");
        logId = Debug::AddListener([this](LogLevel level, const std::string& m) {
            if (level == LogLevel::Error) errors.push_back(m);
            if (m.rfind("=========== lvlStr >", 0) == 0) debugLines.push_back(m);
        });
    }
    void TearDown() override {
        Debug::RemoveListener(logId);
        GamesTranslationManager::game_Translation.reset();
        UiTest::TearDown();
    }
    // Steps until `done` (at most `seconds` of frames); true when it came.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int f = 0; f < int(seconds * 60) && !done(); ++f) StepFrames(1);
        return done();
    }
    Canvas* canvas = nullptr;
    int logId = 0;
    std::vector<std::string> errors, debugLines;
};

TEST_F(LevelSplash, EveryVariantWithAndWithoutTextsInBothDirections) {
    for (const Variant& v : Variants()) {
        for (bool loaded : {true, false}) {
            for (bool rtl : {false, true}) {
                SCOPED_TRACE(std::string(v.name) + (loaded ? ", texts" : ", no texts") +
                             (rtl ? ", rtl" : ", ltr"));
                GlobalScript::SetLanguageDir(rtl ? "rtl" : "ltr");
                if (loaded)
                    GamesTranslationManager::game_Translation = Texts(rtl);
                else
                    GamesTranslationManager::game_Translation.reset();
                debugLines.clear();
                LevelLoadingHandler* s = v.build(canvas->transform());
                const SplashVariant& var = s->variant;
                const bool meal = v.meal;
                const std::string animatorBool = v.animatorBool;
                EXPECT_EQ(var.textKey, v.key);
                s->LevelNum = meal ? 2 : 7;
                s->levelNumText->set_text("before");
                GameObject* panel = s->gameObject();
                Ref<GameObject> panelRef(panel);
                std::vector<bool> activeInCall;
                s->CompleteAction = [&activeInCall, panelRef] {
                    activeInCall.push_back(panelRef && panelRef->activeSelf());
                };
                const double shownAt = Time::timeAsDouble;
                panel->SetActive(true);

                // The line: right to left it is laid out a frame a word later, in reading order.
                const std::string word =
                    rtl ? (meal ? kArabicMeal : kArabicLevel) : (meal ? "Meal" : "Level");
                std::string want;
                if (loaded && rtl) {
                    EXPECT_EQ(s->levelNumText->text(), "") << "emptied until the layout ends";
                    want = word + (meal ? " 2/3" : " 7");
                } else if (loaded) {
                    want = word + (meal ? " 2/3" : " 7");
                } else if (*v.fallback) {
                    want = std::string(v.fallback) + (meal ? " 2/3" : " 7");
                } else {
                    want = "before";  // no fallback word: the label keeps what it showed
                }
                StepFrames(6);
                EXPECT_EQ(s->levelNumText->text(), want);
                EXPECT_EQ(debugLines.size(), size_t(loaded && v.debugLine ? 1 : 0));

                // Shown: the transition's bool is set, and the dots pulse in every variant.
                Animator* a = panel->GetComponent<Animator>();
                EXPECT_EQ(a != nullptr && a->IsAlive(), !animatorBool.empty());
                if (!animatorBool.empty()) {
                    ASSERT_EQ(s->levelLoadingAnimator.get(), a);
                    EXPECT_TRUE(a->GetBool(animatorBool));
                }
                float biggest = 1;
                StepUntil(
                    [&] {
                        biggest = std::max(biggest, s->dots[0]->localScale().x);
                        return false;
                    },
                    0.4);
                EXPECT_GE(s->cyclesStarted, 1);
                EXPECT_GT(biggest, 1.5f);

                // The end: on the first frame past LoadingTimer, in the variant's order.
                ASSERT_TRUE(StepUntil([&] { return !activeInCall.empty(); }, 3));
                EXPECT_NEAR(Time::timeAsDouble - shownAt, s->LoadingTimer, 1.5 / 60);
                EXPECT_EQ(activeInCall[0], v.callThenHide);
                EXPECT_FALSE(panel->activeSelf());
                if (!animatorBool.empty()) {
                    EXPECT_FALSE(a->GetBool(animatorBool));
                }
                StepFrames(90);  // the cycle under way ends; the dots rest, no further call
                EXPECT_EQ(activeInCall.size(), 1u);
                for (auto& dot : s->dots) EXPECT_NEAR(dot->localScale().x, 1, 1e-4);
                GameObject::Destroy(panel);
                StepFrames(1);
            }
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(LevelSplash, PauseHoldsItAndASecondShowingStartsAfresh) {
    GlobalScript::SetLanguageDir("ltr");
    GamesTranslationManager::game_Translation = Texts(false);
    auto* s = BuildLevelSplash<LevelLoadingODD>(canvas->transform());
    int calls = 0;
    s->CompleteAction = [&] { ++calls; };
    s->LevelNum = 3;
    s->gameObject()->SetActive(true);
    StepFrames(30);
    const float timer = s->timer;
    const Vector3 dot = s->dots[1]->localScale();
    Time::timeScale = 0;
    StepFrames(600);
    EXPECT_FLOAT_EQ(s->timer, timer) << "paused: the splash time stands still";
    EXPECT_EQ(s->dots[1]->localScale().x, dot.x) << "and so do the dots";
    EXPECT_TRUE(s->gameObject()->activeSelf());
    Time::timeScale = 1;
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 3));

    // The game only changes the number: the next showing writes it and counts from 0 again.
    s->LevelNum = 4;
    s->gameObject()->SetActive(true);
    EXPECT_EQ(s->levelNumText->text(), "Level 4");
    EXPECT_EQ(s->timer, 0);
    EXPECT_TRUE(s->levelLoadingAnimator->GetBool("StartLevelTransition"));
    StepFrames(60);
    s->gameObject()->SetActive(false);  // hidden early by the game, then shown again
    s->gameObject()->SetActive(true);
    EXPECT_EQ(s->timer, 0);
    ASSERT_TRUE(StepUntil([&] { return calls == 2; }, 3));
    EXPECT_NEAR(s->timer, s->LoadingTimer, 1.0 / 60);
}

TEST_F(LevelSplash, WithoutAnActionItOnlyHidesAndATimeOfZeroEndsAtOnce) {
    auto* s = BuildLevelSplash<LevelLoadingPTT>(canvas->transform());
    s->LoadingTimer = 0;
    s->gameObject()->SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(s->gameObject()->activeSelf());
    EXPECT_EQ(s->levelNumText->text(), "Level 1");
    StepFrames(60);  // the cycle started at the showing ends, and starts no other
    EXPECT_EQ(s->cyclesStarted, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LevelSplash, SlidingBlocksDotsAreRedWhileTheyGrowAndBrownAfter) {
    auto* s = BuildLevelSplash<LevelLoadingUM>(canvas->transform());
    ASSERT_TRUE(s->redSprite && s->brownSprite);
    EXPECT_NE(s->redSprite, s->brownSprite);
    auto sprite = [&](int i) { return s->dots[size_t(i)]->GetComponent<Image>()->sprite; };
    EXPECT_EQ(sprite(0), s->brownSprite);
    s->gameObject()->SetActive(true);
    StepFrames(6);  // the transition's first frame starts the cycle
    EXPECT_EQ(sprite(0), s->redSprite);
    EXPECT_EQ(sprite(1), s->brownSprite);
    StepFrames(20);  // 0.3 s: dot 0 shrinks, dot 1 grows
    EXPECT_EQ(sprite(0), s->brownSprite);
    EXPECT_EQ(sprite(1), s->redSprite);
}

// A reload that destroys the splash in the middle of a cycle: no callback touches it again.
TEST_F(LevelSplash, AReloadMidCycleLeavesNoCallbackBehind) {
    SceneManager::AddScene("Level", [] {
        Canvas* c = ui::CreateCanvas("GameCanvas");
        auto* s = BuildLevelSplash<LevelLoadingLC>(c->transform());
        // Dots of the scene kept outside the splash live on after it.
        for (int i = 0; i < 3; ++i)
            s->dots[size_t(i)] = ui::CreateRect("LooseDot" + std::to_string(i), c->transform(),
                                                {40, 40}, {float(i) * 60, 0});
        s->gameObject()->SetActive(true);
    });
    SceneManager::AddScene("Other", [] { GameObject::Create("Marker"); });
    SceneManager::LoadScene("Level");
    StepFrames(1);
    GameObject* splash = GameObject::Find("LevelLoadingScreen");
    ASSERT_NE(splash, nullptr);
    StepFrames(25);  // dot 1 is growing
    // Only the splash goes: its dots finish their tweens, and the chain stops there.
    GameObject::Destroy(splash);
    StepFrames(120);
    EXPECT_NEAR(GameObject::Find("LooseDot1")->transform()->localScale().x, 1.7f, 1e-3);
    EXPECT_NEAR(GameObject::Find("LooseDot2")->transform()->localScale().x, 1.0f, 1e-3);
    // A reload in the middle of a cycle.
    SceneManager::LoadScene("Level");
    StepFrames(20);
    SceneManager::LoadScene("Other");
    StepFrames(120);
    EXPECT_NE(GameObject::Find("Marker"), nullptr);
    EXPECT_EQ(Tweens::Count(), 0u);
    EXPECT_TRUE(errors.empty());
}

// What a player sees: the line and three dots on the card, in English and in Arabic, the red
// and brown dots of sliding blocks and the telescope of constellations.
TEST_F(LevelSplash, PicturesInBothLanguages) {
    ASSERT_TRUE(testing::StartHeadless(540, 960));
    std::string error;
    for (bool rtl : {false, true}) {
        GlobalScript::SetLanguageDir(rtl ? "rtl" : "ltr");
        GamesTranslationManager::game_Translation = Texts(rtl);
        for (int kind = 0; kind < 2; ++kind) {
            LevelLoadingHandler* s = kind == 0 ? Build<LevelLoadingUM>(canvas->transform())
                                               : Build<LevelLoadingAN>(canvas->transform());
            s->LevelNum = 12;
            s->gameObject()->SetActive(true);
            StepFrames(24);  // the line laid out, the transition in, dot 0 large
            const std::string name = std::string("level_splash_") + (kind ? "AN" : "UM") +
                                     (rtl ? "_ar" : "_en") + ".png";
            const std::string path = std::string(KQ_TEST_OUTPUT_DIR) + "/" + name;
            EXPECT_TRUE(RenderSystem::SaveScreenshot(path, &error)) << error;
            FramePixels pixels;
            ASSERT_TRUE(RenderSystem::Capture(pixels));
            // The first dot, at its place on the card, is not the card's colour.
            Vector2 at =
                RectTransformUtility::ScreenRect(static_cast<RectTransform*>(s->dots[0].get()))
                    .center();
            Color dot = pixels.At(int(at.x), pixels.height - 1 - int(at.y));
            EXPECT_GT(dot.r, dot.b) << name << ": a warm dot on the card";
            GameObject::Destroy(s->gameObject());
            StepFrames(1);
        }
    }
    // The answer marks' pictures on a board: a right and a wrong one, told apart by colour.
    SpritePtr right = Sprites::TryLoad("framework/answer_right");
    SpritePtr wrong = Sprites::TryLoad("framework/answer_wrong");
    ASSERT_TRUE(right && wrong) << "the pictures ship under assets/framework";
    GameObject* a = AnswerMark::Show(AnswerMark::Template({300, 300}), canvas->transform(),
                                     {-220, 0, 0}, right, {.space = AnswerMark::Space::Anchored});
    GameObject* b = AnswerMark::Show(AnswerMark::Template({300, 300}), canvas->transform(),
                                     {220, 0, 0}, wrong, {.space = AnswerMark::Space::Anchored});
    StepFrames(15);
    const std::string path = std::string(KQ_TEST_OUTPUT_DIR) + "/answer_marks.png";
    EXPECT_TRUE(RenderSystem::SaveScreenshot(path, &error)) << error;
    FramePixels pixels;
    ASSERT_TRUE(RenderSystem::Capture(pixels));
    auto colourAt = [&](GameObject* mark) {
        Vector2 c = RectTransformUtility::ScreenRect(static_cast<RectTransform*>(mark->transform()))
                        .center();
        // Above the middle, on the disc and off the tick or the cross.
        return pixels.At(int(c.x), pixels.height - 1 - int(c.y) - 34);
    };
    Color g = colourAt(a), r = colourAt(b);
    EXPECT_GT(g.g, g.r) << "the right mark is green";
    EXPECT_GT(r.r, r.g) << "the wrong mark is red";
    RenderSystem::Shutdown();
}

TEST(SplashLine, FormatsTheWordAndTheNumber) {
    EXPECT_EQ(splash::FormatLine("{0} {1}", "Level", 12), "Level 12");
    EXPECT_EQ(splash::FormatLine("{0} {1}/3", "Meal", 2), "Meal 2/3");
    EXPECT_EQ(splash::FormatLine("{1}", "x", -1), "-1");
    EXPECT_EQ(splash::FormatLine("{2} {0", "x", 1), "{2} {0");
}

}  // namespace
}  // namespace kq::test
