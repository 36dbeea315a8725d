// The toolbox level manager.
#include "games/puzzles/toolbox_packing/LevelHandlerPTT.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/ScoreRules.h"
#include "framework/Timer.h"
#include "games/puzzles/toolbox_packing/BoxHandlerPTT.h"
#include "games/puzzles/toolbox_packing/ElementHandlerPTT.h"
#include "games/puzzles/toolbox_packing/TutorialPTT.h"
#include "services/ApiHandler.h"
#include "services/records/PlayRecords.h"

namespace kq {

namespace {

// Carries the player from level to level. StartGame shows the splash, whose CompleteAction runs
// LevelGenerate; that sets the clock, draws the level's plan and puts up the first box through
// BoxSetUp. NewBox then waits a moment and either sets up another box or ends the level, which
// brings the splash back for the next one. levelAttempt counts the right boxes still owed and ties
// these steps together. Since splash, coroutine and tweens finish later, their code checks
// PlayOver again before going on.
RectTransform* RectOf(BoxHandlerPTT* box) {
    return box ? dynamic_cast<RectTransform*>(box->transform()) : nullptr;
}

void Slide(RectTransform* rt, float x, float seconds) {
    if (rt) UITweens::AnchorPosX(rt, x, seconds)->SetEase(Ease::Linear);
}

}  // namespace

void LevelHandlerPTT::Awake() {
    instance_ = Ref<LevelHandlerPTT>(this);
    if (ApiHandler* api = ApiHandler::Instance()) {
        Ref<LevelHandlerPTT> self(this);
        // The callback holds a Ref and looks the manager up when the reply comes, so a reply after
        // the scene is gone does nothing.
        api->SetDataFromServer = [self](const GamePlayData& data) {
            if (LevelHandlerPTT* m = self.get()) m->SetDataFromServer(data);
        };
    }
}

void LevelHandlerPTT::Start() {
    Time::timeScale = 1.0f;
}

void LevelHandlerPTT::OnDestroy() {
    // Cleared only while it still points here, so a newer manager that has already registered
    // itself stays reachable.
    if (instance_.get() == this) instance_ = {};
}

int LevelHandlerPTT::curruntLevel() const {
    return PlayerPrefs::GetInt(levelKey, 1);
}

void LevelHandlerPTT::set_curruntLevel(int level) {
    PlayerPrefs::SetInt(levelKey, level);
}

bool LevelHandlerPTT::PlayOver() const {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // Without a scorer the play counts as running, so the level flow still works.
    return scorer && scorer->playEnded();
}

void LevelHandlerPTT::SetDataFromServer(const GamePlayData& data) {
    // The server can raise the stored level but not lower it: stored 4 and server 7 gives 7,
    // stored 7 and server 4 stays 7. The next line then keeps the level at 1 or more.
    if (curruntLevel() < data.unlock_level) set_curruntLevel(data.unlock_level);
    if (curruntLevel() < 1) set_curruntLevel(1);
}

void LevelHandlerPTT::StartGame() {
    if (PlayOver()) return;
    // The clock stands still behind the splash; LevelGenerate starts it once the first box is set
    // up.
    Timer::timerBool = false;
    gameStatePTT = GameStatePTT::Running;
    if (LevelLoadingPTT* splash = levelLoadingCC.get()) {
        splash->LevelNum = curruntLevel();
        Ref<LevelHandlerPTT> self(this);
        // JumpToLevel and LevelCompleted set only LevelNum and show the splash again, so they
        // depend on the action stored here to build their level.
        splash->CompleteAction = [self] {
            if (LevelHandlerPTT* m = self.get()) m->LevelGenerate();
        };
        splash->gameObject()->SetActive(true);
    }
}

void LevelHandlerPTT::StartTutorial() {
    gameStatePTT = GameStatePTT::Tutorial;
}

void LevelHandlerPTT::ClickToRestart() {
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().buildIndex);
}

void LevelHandlerPTT::JumpToLevel() {
    const int level = toolbox::JumpToLevel(curruntLevel());
    set_curruntLevel(level);
    if (LevelLoadingPTT* splash = levelLoadingCC.get()) {
        splash->LevelNum = level;
        splash->gameObject()->SetActive(true);
    }
}

void LevelHandlerPTT::LevelGenerate() {
    // A splash that ends after the play (the clock ran out behind it) builds nothing.
    if (PlayOver()) return;
    if (Timer* t = timer.get()) {
        t->min = 1;
        t->sec = 30;
    }
    const int level = curruntLevel();
    levelAttempt = toolbox::RightBoxesOfLevel(level);
    // Uses the level's own box count, so it has to come before training replaces levelAttempt
    // below.
    correctPlaces = toolbox::CorrectPlaces(levelAttempt, ProcessDrawInt());
    if (ApiHandler* api = ApiHandler::Instance())
        if (api->trainingBool) levelAttempt = 100;
    AssignBoxes();
    BoxSetUp();
    Timer::timerBool = true;
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) scorer->unlock_level = level;
}

void LevelHandlerPTT::AssignBoxes() {
    _boxHandlerPtts.clear();
    for (int l : toolbox::LayoutsOfLevel(curruntLevel(), int(boxHandlerPtts.size())))
        if (l < int(boxHandlerPtts.size())) _boxHandlerPtts.push_back(l);
}

void LevelHandlerPTT::GenerateBox() {
    if (_boxHandlerPtts.empty()) return;
    std::optional<int> onScreen;
    BoxHandlerPTT* old = boxHandlerPTT.get();
    // Stays empty for the first box of a level, because LevelCompleted clears boxHandlerPTT.
    if (old) onScreen = old->layoutIndex;
    const toolbox::BoxChoice choice =
        toolbox::NextLayout(_boxHandlerPtts, onScreen, ProcessDrawInt());
    if (old) {
        // With a lone layout the same box object has to leave and come in again. A copy slides out
        // in its place, and the original is hidden, reset and reused below.
        if (choice.slideCopy) {
            SlideCopyOut(old);
            old->gameObject()->SetActive(false);
        } else {
            Slide(RectOf(old), -1000, 0.3f);
        }
    }
    BoxHandlerPTT* next = choice.layout < int(boxHandlerPtts.size())
                              ? boxHandlerPtts[std::size_t(choice.layout)].get()
                              : nullptr;
    // Stored even when null, so BoxSetUp sees that there is no box and stops.
    boxHandlerPTT = Ref<BoxHandlerPTT>(next);
    if (!next) return;
    next->ResetData();
    if (RectTransform* rt = RectOf(next)) {
        // A box that comes back soon may still be sliding out; without the kill two tweens would
        // pull its x in different directions.
        Tweens::Kill(rt);
        rt->set_anchoredPosition({1000, 0});
        Slide(rt, 0, 0.3f);
    }
    next->gameObject()->SetActive(true);
}

void LevelHandlerPTT::SlideCopyOut(BoxHandlerPTT* box) {
    if (box->layoutIndex >= int(content.layouts.size())) return;
    BoxLook look = boxLook;
    look.tappable = false;
    BoxHandlerPTT* copy =
        BuildBox(box->transform()->parent(), box->gameObject()->name + "Copy",
                 content.layouts[std::size_t(box->layoutIndex)], box->layoutIndex, look);
    // The copy is only a picture on its way out, so its handler is switched off as well as its
    // taps.
    copy->set_enabled(false);
    RectTransform* rt = RectOf(copy);
    if (RectTransform* from = RectOf(box)) {
        rt->set_anchoredPosition(from->anchoredPosition());
        rt->set_localScale(from->localScale());
    }
    rt->set_localEulerAngles(box->transform()->localEulerAngles());
    // Packs are matched by index and take the turns they have now, so a folded box leaves folded
    // and doesn't snap open.
    for (std::size_t p = 0; p < box->boxDatas.size() && p < copy->boxDatas.size(); ++p)
        if (Transform* a = box->boxDatas[p].pack.get())
            if (Transform* b = copy->boxDatas[p].pack.get())
                b->set_localEulerAngles(a->localEulerAngles());
    // What the box shows now: its tools, and the helmet where the player left it.
    toolbox::BoxFill shown = currentFill;
    if (ElementHandlerPTT* h = box->HelmetCell()) shown.helmetCell = h->index;
    ApplyFill(*copy, shown, elementTemplates, helmetTemplate, helmetSize, 0);
    Ref<GameObject> ref(copy->gameObject());
    UITweens::AnchorPosX(rt, -1000, 0.3f)->SetEase(Ease::Linear)->OnComplete([ref] {
        // The copy lives only for this slide; the Ref covers the case that it is already gone by
        // then.
        if (GameObject* go = ref.get()) Object::Destroy(go);
    });
}

void LevelHandlerPTT::BoxSetUp() {
    GenerateBox();
    BoxHandlerPTT* box = boxHandlerPTT.get();
    if (!box || box->layoutIndex >= int(content.layouts.size())) return;
    const toolbox::Layout& layout = content.layouts[std::size_t(box->layoutIndex)];
    box->DisableTaps();
    bool rightStart = false;
    const auto at = std::find(correctPlaces.begin(), correctPlaces.end(), levelAttempt);
    if (at != correctPlaces.end()) {
        // The box met when levelAttempt equals a drawn place starts out right. With places {2},
        // the boxes at 4 and 3 start normally and the one at 2 starts right. The entry is erased
        // because a wrong answer leaves levelAttempt at 2, and the replacement box must not start
        // right from the same entry.
        correctPlaces.erase(at);
        rightStart = true;
    }
    std::vector<toolbox::Tool> tools;
    for (const ToolTemplate& t : elementTemplates) tools.push_back(t.tool);
    currentFill = toolbox::FillBox(layout, tools, content.helmetSize, curruntLevel(), rightStart,
                                   ProcessDrawInt());
    elementCounter = int(currentFill.tools.size());
    tEE = 0;
    box->SetRotation();
    // A helmet that starts in a pack with a turn of its own takes that turn.
    float extra = 0;
    if (currentFill.helmetPack < int(box->boxDatas.size()))
        extra = box->boxDatas[std::size_t(currentFill.helmetPack)].rotateValue;
    ApplyFill(*box, currentFill, elementTemplates, helmetTemplate, helmetSize, extra);
    ++boxesSetUp;
}

void LevelHandlerPTT::NewBox(bool wrongRight) {
    StartCoroutine(WaitForNewBox(wrongRight));
}

Routine LevelHandlerPTT::WaitForNewBox(bool right) {
    co_await WaitForSeconds{0.8f};
    // Tutorial boxes share the wait but not the count: the tutorial brings its own next box, and
    // levelAttempt stays as it is.
    if (gameStatePTT == GameStatePTT::Tutorial) {
        if (TutorialPTT* t = TutorialPTT::Instance()) t->ChangeBox(false);
        co_return;
    }
    // Once the play is over no further box comes.
    if (PlayOver()) co_return;
    // Only a right box lowers the count. At 1, a right answer gives 0 and ends the level, while a
    // wrong one leaves 1 and brings another box.
    if (right) levelAttempt -= 1;
    if (levelAttempt < 1)
        LevelCompleted();
    else
        BoxSetUp();
}

void LevelHandlerPTT::LevelCompleted() {
    Debug::Log("LevelCompleted");
    Timer::timerBool = false;
    // Taken before the reference is cleared, since the slide-out below still needs the old box.
    RectTransform* rt = RectOf(boxHandlerPTT.get());
    boxHandlerPTT = {};
    Ref<LevelHandlerPTT> self(this);
    auto done = [self] {
        LevelHandlerPTT* m = self.get();
        if (!m) return;
        const int level = m->curruntLevel() + 1;
        // Stored before the play-over check, so a level finished just as the play ends still
        // counts.
        m->set_curruntLevel(level);
        KivoScoringSystem* scorer = KivoScoringSystem::instance();
        if (scorer) scorer->unlock_level = level;
        if (m->PlayOver()) return;
        const ApiHandler* api = ApiHandler::Instance();
        // Training plays one level: the play ends here and no splash follows.
        if (api && api->trainingBool) {
            if (scorer) scorer->EndPlay();
            return;
        }
        if (scorer) scorer->SaveDataOnLevelCompleted();
        if (LevelLoadingPTT* splash = m->levelLoadingCC.get()) {
            splash->LevelNum = level;
            splash->gameObject()->SetActive(true);
        }
    };
    if (rt) {
        UITweens::AnchorPosX(rt, -1000, 0.4f)->SetEase(Ease::Linear)->OnComplete(done);
    } else {
        // With no box to slide out the level still has to advance, so the same steps run at once.
        done();
    }
}

}  // namespace kq
