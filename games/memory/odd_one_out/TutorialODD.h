// The odd-one-out tutorial: a fixed number of attempts of a fixed number of pieces on its own
// board, a hand over the odd piece in the first ones, a comment and a sound for each answer, and
// the tutorial's end panel after the last. No score, lives or level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"
#include "framework/ScoreRules.h"

namespace kq {

class Text;
class Transform;

class TutorialODD : public Behaviour {
  public:
    static TutorialODD* Instance() { return instance_.get(); }

    // --- Fields ("scene" marks what the scene builder sets) ---
    std::vector<SpritePtr> blueSprites, yellowSprites, greenSprites;  // scene
    Prefab rightWrongTemplate;                                        // scene
    SpritePtr correctImg, wrongImg;                                   // scene
    std::vector<Ref<Transform>> elementsPlaces;                       // scene
    int totalElements = 7;                                            // scene
    int totalAttempt = 5;                                             // scene
    Ref<Text> InstructionText;                                        // scene
    Ref<GameObject> tutorialPlayObj, tutorialEndObj;                  // scene
    AudioClipPtr correctClip, wrongClip;                              // scene
    Ref<Transform> hand;                                              // scene
    std::vector<Ref<Transform>> _elementsPlaces;
    std::vector<Ref<Transform>> elementsUsed;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void SetAttempt();
    void SelectPiece(Transform* piece);
    void SetMultiLineText(Text* _text, const std::string& _val, int totalWordInLine);
    void PlaySound(const AudioClipPtr& clip);

    DrawInt draw = ProcessDrawInt();
    // Tests and diagnostics: attempts laid out, and whether the hand showed in each.
    int attemptsLaidOut = 0;
    std::vector<bool> handShown;

  private:
    void Comment(const std::string& key, const std::string& fallback);
    bool answering_ = false;
    static inline Ref<TutorialODD> instance_;
};

// A game text of odd one out, or `fallback` without game texts (not shaped).
std::string OddText(const std::string& key, const std::string& fallback);

}  // namespace kq
