// Choose once.
#include "games/memory/choose_once/ChooseOnceManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AnswerMark.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/LifeIcons.h"
#include "games/memory/choose_once/ElementHandlerCO.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

std::string ChooseOnceText(const std::string& key, const std::string& fallback) {
    return GameText(key, fallback);
}

// Draws without replacement from a copy of the places: with 3 places the first draw is from 0 to
// 2, the next from 0 to 1, so no two elements share one. A null element uses up no place; elements
// left over when the places run out stay where they are.
void ArrangeOnPlaces(const std::vector<Ref<Transform>>& onShow,
                     const std::vector<Ref<Transform>>& places, const DrawInt& draw) {
    std::vector<Ref<Transform>> free = places;
    for (const Ref<Transform>& e : onShow) {
        if (!e || free.empty()) continue;
        const int at = draw(0, int(free.size()) - 1);
        Transform* place = free[size_t(at)].get();
        free.erase(free.begin() + at);
        if (!place) continue;
        e->SetParent(place, false);
        // The new parent changes, the local values do not, so scale and offset are reset to sit
        // the element squarely on its place.
        e->set_localScale({1, 1, 1});
        if (auto* rt = dynamic_cast<RectTransform*>(e.get())) rt->set_anchoredPosition({0, 0});
    }
}

// A drawn template leaves the pool, so it cannot be dealt twice from it, and an empty pool ends
// the drawing early without an error.
void DealElements(std::vector<Prefab>& pool, std::vector<Ref<Transform>>& onShow, int n,
                  const std::vector<Ref<Transform>>& places, const DrawInt& draw) {
    for (int k = 0; k < n && !pool.empty(); ++k) {
        const int at = draw(0, int(pool.size()) - 1);
        // Copied out before the erase, which would leave a reference into the pool pointing at
        // another template.
        Prefab tpl = pool[size_t(at)];
        pool.erase(pool.begin() + at);
        // New elements are only born under the first place; ArrangeOnPlaces moves them below.
        Transform* parent = places.empty() ? nullptr : places.front().get();
        if (GameObject* go = Object::Instantiate(tpl, parent))
            onShow.push_back(Ref<Transform>(go->transform()));
    }
    for (const Ref<Transform>& e : onShow)
        if (e)
            if (Image* i = e->gameObject()->GetComponent<Image>()) i->color = {1, 1, 1, 0};
    // Has to come before Appear: it sets the scale to 1, which would undo the zero scale that the
    // pop-in starts from.
    ArrangeOnPlaces(onShow, places, draw);
    for (const Ref<Transform>& e : onShow)
        if (e)
            if (auto* h = e->gameObject()->GetComponent<ElementHandlerCO>()) h->Appear();
}

// All elements are closed to taps before the code is read, the tapped one included. A null
// element, or one without a handler, gives an empty code.
std::string TakeChoice(const std::vector<Ref<Transform>>& onShow, Transform* element) {
    for (const Ref<Transform>& e : onShow)
        if (e)
            if (auto* h = e->gameObject()->GetComponent<ElementHandlerCO>()) h->DisAppear();
    auto* tapped = element ? element->gameObject()->GetComponent<ElementHandlerCO>() : nullptr;
    return tapped ? tapped->code : std::string();
}

// Keeps the meal's count and its label in step; code that changes meal.correctCounter directly
// must call this to refresh the label.
void ChooseOnceManager::set_correctCounter(int value) {
    meal.correctCounter = value;
    if (Text* t = correctCounterText.get()) t->set_text(choose_once::CounterText(value));
}

void ChooseOnceManager::Awake() {
    instance_ = Ref<ChooseOnceManager>(this);
}

void ChooseOnceManager::OnDestroy() {
    // Another manager may have registered itself before this one is destroyed, and its entry must
    // stay.
    if (instance_.get() == this) instance_ = {};
}

void ChooseOnceManager::Start() {
    if (GlobalScript::RightToLeft())
        if (Transform* bg = homePageBg.get()) bg->set_localScale({-1, 1, 1});
    if (Image* bg = elements_backgroundPause.get()) {
        auto* rt = dynamic_cast<RectTransform*>(bg->transform());
        auto* parent = rt ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
        if (rt && parent && bg->sprite && bg->sprite->rect.height > 0) {
            const float h = parent->rect().height;
            // Fits the height and keeps the picture's proportions: a 900 x 1200 sprite in a parent
            // 1600 high becomes 1200 wide.
            rt->set_sizeDelta({h * bg->sprite->rect.width / bg->sprite->rect.height, h});
        }
    }
}

// Without a scorer the play never counts as over.
bool ChooseOnceManager::PlayOver() const {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    return scorer && scorer->playEnded();
}

// Does not lay out the meal itself: LevelGenerate is handed to the splash as its CompleteAction,
// set before EnableLoading shows the splash. Later meals go through EnableLoading alone and do not
// set the action again.
void ChooseOnceManager::StartGame() {
    if (PlayOver()) return;
    curruntMeal = 1;
    gameStateCO = GameStateCO::Real;
    if (LevelLoadingCO* splash = levelLoadingCo.get()) {
        Ref<ChooseOnceManager> self(this);
        splash->CompleteAction = [self] {
            if (ChooseOnceManager* m = self.get()) m->LevelGenerate();
        };
    }
    EnableLoading();
}

void ChooseOnceManager::StartTutorial() {
    // The tutorial deals its own board (TutorialCO); the elements' taps go there from now on.
    gameStateCO = GameStateCO::Tutorial;
    tutorialAteempt = 5;
}

void ChooseOnceManager::Restart() {
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().buildIndex);
}

void ChooseOnceManager::EnableLoading() {
    if (LevelLoadingCO* splash = levelLoadingCo.get()) {
        // Set before the splash is activated, so the number is already there when it wakes.
        splash->LevelNum = curruntMeal;
        splash->gameObject()->SetActive(true);
    }
    // Only the objects go here; LevelGenerate empties the list once the splash has ended.
    for (const Ref<Transform>& e : elementsUsed)
        if (e) Object::Destroy(e->gameObject());
}

void ChooseOnceManager::LevelGenerate() {
    // A splash that ends after the play laid out nothing.
    if (PlayOver()) return;
    elementsUsed.clear();
    if (Image* panel = gamePlayPanelImage.get();
        panel && curruntMeal >= 1 && curruntMeal <= int(bgColor.size()))
        panel->color = bgColor[size_t(curruntMeal - 1)];
    int lives = _1MealMaxLife;
    if (curruntMeal == 1) {
        // A copy, because DealElements removes what it draws; the scene's own set stays whole for
        // another play.
        _elementsClone = pinkElements;
    } else if (curruntMeal == 2) {
        _elementsClone = blueElements;
        lives = _2MealMaxLife;
    } else {
        _elementsClone = greenElements;
        lives = _3MealMaxLife;
    }
    // Takes the set's size while the copy is still full. Once SetAttempt has drawn from it, the
    // size would be too small and the meal would end early.
    meal = choose_once::StartMeal(int(_elementsClone.size()), lives);
    ActiveLives();
    set_correctCounter(0);
    SetAttempt();
}

void ChooseOnceManager::ActiveLives() {
    ShowLifeIcons(lifeParent.get(), meal.life);
}

// The first attempt brings 2 elements and later ones 1 each until the set is on show; after that n
// is 0 and the same elements are only dealt anew. Taps reopen last, when the board is ready.
void ChooseOnceManager::SetAttempt() {
    --tutorialAteempt;
    const int n = choose_once::NewElementsOfAttempt(meal);
    DealElements(_elementsClone, elementsUsed, n, elementsPlaces, draw);
    answering_ = false;
    ++attemptsLaidOut;
}

void ChooseOnceManager::ArrangeElements() {
    ArrangeOnPlaces(elementsUsed, elementsPlaces, draw);
}

// answering_ stays set from the accepted tap until the next SetAttempt, so one attempt takes one
// choice. Choose changes the meal's counters first; the label, score and life icons then follow
// from them.
void ChooseOnceManager::SelectElement(Transform* element) {
    if (answering_ || !element || PlayOver()) return;
    answering_ = true;
    const std::string code = TakeChoice(elementsUsed, element);
    const choose_once::Choice choice = choose_once::Choose(meal, code);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    AnswerMark::Show(rightWrongTemplate, GamePlayPanel.get(), element->position(),
                     choice.right ? correctImg : wrongImg);
    if (choice.right) {
        set_correctCounter(meal.correctCounter);
        if (scorer) scorer->CorrectAnswer();
    } else {
        if (scorer) scorer->WrongAnswer();
        SetLife();
    }
    Ref<ChooseOnceManager> self(this);
    const bool over = choice.mealOver;
    // DisAppear waits 1 second and shrinks for 0.3, so the elements are gone at 1.3 seconds, well
    // before the next deal at 2.
    Tweens::DelayedCall(
        2.0f,
        [self, over] {
            if (ChooseOnceManager* m = self.get()) m->AfterAnswer(over);
        },
        false, this);
}

// The play can end during the 2 seconds of waiting, so it is asked again here.
void ChooseOnceManager::AfterAnswer(bool mealOver) {
    if (PlayOver()) return;
    if (mealOver)
        NextLevel();
    else
        SetAttempt();
}

// Needs the life already lowered by Choose: the first repeat with 5 lives passes on 4.
void ChooseOnceManager::SetLife() {
    // The icon at the new count goes.
    LoseLifeIcon(lifeParent.get(), meal.life, lifeDestoryPS.get());
}

void ChooseOnceManager::NextLevel() {
    ApiHandler* api = ApiHandler::Instance();
    // Without an ApiHandler the play counts as no training run and goes through the meals.
    const int next = choose_once::NextMeal(curruntMeal, api && api->trainingBool);
    if (next == 0) {
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) scorer->EndPlay();
        return;
    }
    curruntMeal = next;
    EnableLoading();
}

}  // namespace kq
