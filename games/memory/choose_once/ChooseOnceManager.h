// Choose once: three meals of elements; every attempt adds an element not yet on show and deals
// them all to new places, and the player taps one not chosen before in the meal. A repeat costs
// one of the meal's lives. The play ends after the third meal (the first in daily training).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/ScoreRules.h"
#include "games/memory/choose_once/ChooseOnceRules.h"

namespace kq {

class Image;
class Text;
class Transform;
class LevelLoadingCO;

enum class GameStateCO { None = 0, Tutorial = 1, Real = 2 };

class ChooseOnceManager : public Behaviour {
  public:
    static ChooseOnceManager* Instance() { return instance_.get(); }

    // --- Fields ("scene" marks what the scene builder sets) ---
    std::vector<Prefab> blueElements, greenElements, pinkElements;  // scene
    Ref<LevelLoadingCO> levelLoadingCo;                             // scene
    Ref<Transform> elementsTransform;                               // scene, not used
    int tutorialAteempt = 0;
    Ref<Transform> GamePlayPanel;    // scene: parent of the answer marks
    Ref<Image> gamePlayPanelImage;   // scene: takes the meal's background colour
    Prefab rightWrongTemplate;       // scene
    SpritePtr correctImg, wrongImg;  // scene
    Ref<GameObject> GameOverScreen;  // scene, not used
    std::vector<Color> bgColor;      // scene: meals 1, 2, 3
    Ref<Transform> lifeParent;       // scene: one child per life
    int _1MealMaxLife = 5, _2MealMaxLife = 4, _3MealMaxLife = 3;
    Ref<Image> lifeDestoryPS;                    // scene: the burst played where a life icon goes
    std::vector<Ref<Transform>> elementsPlaces;  // scene
    Ref<Text> correctCounterText;                // scene
    Ref<Image> elements_backgroundPause;         // scene: sized to its parent's height
    Ref<Transform> homePageBg;                   // scene: mirrored right to left
    int curruntMeal = 0;
    std::vector<Prefab> _elementsClone;
    GameStateCO gameStateCO = GameStateCO::None;
    std::vector<Ref<Transform>> elementsUsed;
    // The meal's counters: countsElements, maxElements, correct choices, life, chosen codes.
    choose_once::Meal meal;

    int correctCounter() const { return meal.correctCounter; }
    void set_correctCounter(int value);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void StartGame();
    void StartTutorial();
    void ClickToArrangeElements() { ArrangeElements(); }
    void Restart();
    void SelectElement(Transform* element);

    void EnableLoading();
    void LevelGenerate();
    void ActiveLives();
    void SetAttempt();
    void ArrangeElements();
    void SetLife();
    void NextLevel();

    DrawInt draw = ProcessDrawInt();  // tests may seed it
    int attemptsLaidOut = 0;          // tests and diagnostics

  private:
    void AfterAnswer(bool mealOver);
    bool PlayOver() const;
    bool answering_ = false;
    static inline Ref<ChooseOnceManager> instance_;
};

// Shared by the game and its tutorial: `n` new elements made from templates drawn out of `pool`
// (each removed there) appended to `onShow`; then every element on show faded out, dealt to a
// place of its own drawn from `places` and popped in.
void DealElements(std::vector<Prefab>& pool, std::vector<Ref<Transform>>& onShow, int n,
                  const std::vector<Ref<Transform>>& places, const DrawInt& draw);
// Deals the elements on show to distinct random places.
void ArrangeOnPlaces(const std::vector<Ref<Transform>>& onShow,
                     const std::vector<Ref<Transform>>& places, const DrawInt& draw);
// Every element on show shrinks away (no more taps); the tapped one's code.
std::string TakeChoice(const std::vector<Ref<Transform>>& onShow, Transform* element);
// A game text of choose once, or `fallback` without game texts (not shaped).
std::string ChooseOnceText(const std::string& key, const std::string& fallback);

}  // namespace kq
