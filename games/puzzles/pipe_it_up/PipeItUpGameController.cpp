/*
 * Runs the supply of drops: it draws a type, dresses a pooled stream to match, releases it and
 * times the next drip at the tap. OnEnable starts SetUp, which clears the board, places the pool
 * and tap in the active layout and shows the first drip. DropTypeNumber has to run before
 * NextWaterDrop, because it leaves the type and the delay in fields that NextWaterDrop and
 * NextDrip read. The main menu demo, the tutorial and the play share this code, told apart by
 * mainMenuAnim and the tutorial flag.
 */
#include "games/puzzles/pipe_it_up/PipeItUpGameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/pipe_it_up/ContainerController.h"
#include "games/puzzles/pipe_it_up/PipeItUpLevelController.h"
#include "games/puzzles/pipe_it_up/PipesRules.h"
#include "games/puzzles/pipe_it_up/StreamWaterController.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

void PipeItUpGameController::Awake() {
    instance_ = this;
    if (GameObject* sample = sampleStream.get())
        if (auto* rt = dynamic_cast<RectTransform*>(sample->transform()))
            sampleStreamLength = rt->sizeDelta().y;
    if (GameObject* taps = TapDrops.get())
        for (int i = 0; i < 2 && i < taps->transform()->childCount(); ++i)
            nextTapDrop[size_t(i)] = taps->transform()->GetChild(i)->gameObject();
    // The two lists run in parallel, up to ten entries, so an index into one is valid in the
    // other; a stream without an Image still adds an entry.
    pipeStreamDrop.clear();
    pipeStreamDropImage.clear();
    if (GameObject* pool = pipeStreamDrops.get())
        for (int i = 0; i < pool->transform()->childCount() && i < 10; ++i) {
            GameObject* s = pool->transform()->GetChild(i)->gameObject();
            pipeStreamDrop.push_back(s);
            pipeStreamDropImage.push_back(Ref<Image>(s->GetComponent<Image>()));
        }
    // The draw includes both ends, hence the extra 1 for an upper bound that Range leaves out. A
    // draw that was set beforehand is kept.
    if (!draw) draw = [](int lo, int hi) { return Random::Range(lo, hi + 1); };
}

// If another controller has already become the instance, destroying this one must not clear it.
void PipeItUpGameController::OnDestroy() {
    if (instance_.get() == this) instance_ = Ref<PipeItUpGameController>();
}

void PipeItUpGameController::OnEnable() {
    // Each showing starts the level's drips afresh (a replay from the pause panel shows the
    // play again without a new scene).
    StopAllCoroutines();
    // With the old routines stopped, no NextDrip left from the last showing can run a second chain
    // of drips beside this one.
    StartCoroutine(SetUp());
}

bool PipeItUpGameController::Tutorial() const {
    return GamePlayUIController::tutorialBool && !mainMenuAnim;
}

GameObject* PipeItUpGameController::Tagged(const std::string& tag) const {
    // The active layout's place of that tag (the demo's and the play's are apart).
    Transform* root = layoutsRoot.get();
    if (!root) return nullptr;
    std::vector<Transform*> todo{root};
    // Depth-first search with its own stack. An inactive object is dropped together with its
    // children, which leaves out the hidden layout. The last child pushed is looked at first, so
    // among matching siblings the later one wins.
    while (!todo.empty()) {
        Transform* t = todo.back();
        todo.pop_back();
        if (!t->gameObject()->activeInHierarchy()) continue;
        if (t->gameObject()->CompareTag(tag)) return t->gameObject();
        for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i));
    }
    return nullptr;
}

Routine PipeItUpGameController::SetUp() {
    for (const Ref<GameObject>& s : pipeStreamDrop)
        if (s) s->SetActive(false);
    for (const Ref<GameObject>& d : nextTapDrop)
        if (d) d->SetActive(false);
    if (GameObject* place = Tagged("fl"))
        if (GameObject* pool = pipeStreamDrops.get())
            pool->transform()->set_position(place->transform()->position());
    if (GameObject* place = Tagged("flbg"))
        if (GameObject* taps = TapDrops.get()) {
            taps->transform()->set_position(place->transform()->position());
            // A tap on the left half opens to the right, so that it stays on the board.
            if (Transform* tap = tapPicture.get()) {
                const bool left = place->transform()->localPosition().x < 0;
                Vector3 at = tap->localPosition();
                // The absolute value keeps repeated showings from flipping the offset back: 30 or
                // -30 becomes 30 on the left half and -30 on the right.
                at.x = left ? std::abs(at.x) : -std::abs(at.x);
                tap->set_localPosition(at);
                tap->set_localScale({left ? -1.0f : 1.0f, 1, 1});
            }
        }
    currentDropIndex = 0;
    imageFillGapDuration = 0.03f;
    maxPipeWaterIndex = 10;
    pipeIndex = 0;
    tapWaterDropIndex = 0;
    released = 0;
    // Jars skip their own reset in a tutorial, so the shared total is cleared here as well.
    if (!mainMenuAnim) ContainerController::totaldrops = 0;
    // The tutorial's guide and skip come up with the level (the score and clock stay away).
    if (guideText) {
        const bool tutorial = Tutorial();
        if (tutorial)
            SetGuide(GameText("tutorialstatment1_13", "Tap a valve to send each drop to its jar"));
        else if (Text* t = guideText.get())
            t->set_text("");
        if (GameObject* props = gamePropsTutorial.get()) props->SetActive(!tutorial);
        if (GameObject* skip = skipButton.get()) skip->SetActive(tutorial);
    }
    co_await WaitForSeconds{0.75f};
    if (GameObject* first = nextTapDrop[0].get()) first->SetActive(true);
}

int PipeItUpGameController::Level() const {
    // The demo plays its own level 0 and leaves the play's level alone.
    return mainMenuAnim ? 0 : PipeItUpLevelController::currentLevel;
}

int PipeItUpGameController::DropTypeNumber() {
    const int level = Level();
    maxDropIndex = pipes::DropTypesOfLevel(level);
    totallevelDrops = pipes::DropsOfLevel(level);
    currentDropIndex = pipes::DrawDropType(level, draw);
    nextDropTime = float(pipes::NextDropSeconds(level));
    return currentDropIndex;
}

void PipeItUpGameController::StreamLook(Image* image, int type) const {
    if (!image) return;
    // Type 7 takes the first patterned sprite. Where sprites run short, say type 9 with only two,
    // index 2 fails the test and the plain sprite gets the last colour, 6.
    if (type > 6 && size_t(type - 7) < highLevelSprites.size()) {
        image->sprite = highLevelSprites[size_t(type - 7)];
        image->color = normalColor;
    } else {
        image->sprite = normalSprite;
        image->color = colorOption[size_t(std::clamp(type, 0, 6))];
    }
}

// The early return at the end of play also leaves NextDrip unstarted, which ends the chain of
// drips.
void PipeItUpGameController::NextWaterDrop() {
    // Once the play is over no stream is released.
    if (!mainMenuAnim)
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
            if (scorer->playEnded()) return;
    if (pipeStreamDrop.empty()) return;
    pipeIndex = std::clamp(pipeIndex, 0, int(pipeStreamDrop.size()) - 1);
    if (GameObject* s = pipeStreamDrop[size_t(pipeIndex)].get()) {
        StreamLook(pipeStreamDropImage[size_t(pipeIndex)].get(), currentDropIndex);
        auto* stream = s->GetComponent<StreamWaterController>();
        // A stream of the pool still on its way starts again from the tap, with the new type.
        if (s->activeSelf() && stream)
            stream->Restart();
        else
            s->SetActive(true);
    }
    released += 1;
    // Wraps at the smaller of the limit and the pool size: with six streams, 5 is followed by 0.
    // The floor of 1 keeps the divisor from being zero.
    pipeIndex =
        (pipeIndex + 1) % std::max(1, std::min(maxPipeWaterIndex, int(pipeStreamDrop.size())));
    StartCoroutine(NextDrip());
}

Routine PipeItUpGameController::NextDrip() {
    tapWaterDropIndex = tapWaterDropIndex == 0 ? 1 : 0;
    co_await WaitForSeconds{nextDropTime};
    if (GameObject* drip = nextTapDrop[size_t(tapWaterDropIndex)].get()) {
        // Switching on an object that is already active changes nothing, so it goes off first to
        // make the drip start over.
        drip->SetActive(false);
        drip->SetActive(true);
    }
}

Routine PipeItUpGameController::FillingImage(Ref<Image> image, float length, float speed) {
    const float step = 0.03f;
    const float fill = pipes::StreamFillStep(length, speed);
    if (!image) co_return;
    image->set_fillAmount(0.2f);
    // With a step of 0.25 the fill goes 0.2, 0.45, 0.7, 0.95 and is full after the fourth wait.
    // The step must be positive for the loop to end. The image is tested again after each wait
    // because it may be destroyed meanwhile.
    while (image && image->fillAmount() < 1.0f) {
        co_await WaitForSeconds{step};
        if (!image) co_return;
        image->set_fillAmount(image->fillAmount() + fill);
    }
}

void PipeItUpGameController::FinishTutorial() {
    // The routine belongs to the scorer, so stopping this object's own coroutines does not cut the
    // end panel short.
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
        scorer->StartCoroutine(
            scorer->TutorialEndPanelShow(tutorialEndPanel, Ref<GameObject>(gameObject())));
}

void PipeItUpGameController::TutorialPlay() {
    PipeItUpLevelController::currentLevel = 1;
}

// Both values are static and outlast the scene, so quitting has to put them back.
void PipeItUpGameController::ResetLevelsOnQuit() {
    GamePlayUIController::levelReplayBool = false;
    PipeItUpLevelController::currentLevel = 0;
}

std::string PipeItUpGameController::GameText(const std::string& key, const std::string& fallback) {
    if (GamesTranslationManager::game_Translation) {
        const std::string& t = GamesTranslationManager::game_Translation->games.gameInfo.Get(key);
        // An empty translation counts as missing and gives way to the fallback.
        if (!t.empty()) return t;
    }
    return fallback;
}

void PipeItUpGameController::SetGuide(const std::string& text, int words) const {
    Text* t = guideText.get();
    if (!t) return;
    // Without a fixer, right-to-left text is still shown, just unshaped; the words argument
    // matters only to the fixer.
    if (GlobalScript::RightToLeft() && ArabicLineFixer::instance())
        ArabicLineFixer::instance()->SetArabicText(t, text, words);
    else
        t->set_text(text);
}

}  // namespace kq
