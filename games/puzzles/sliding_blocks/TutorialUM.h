// The sliding-blocks tutorial: a fixed list of puzzles on the game's own board, with a hand that
// shows the first slide of a shortest solution from where the player stands.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/Media.h"

namespace kq {

class Text;

class TutorialUM : public Behaviour {
  public:
    std::vector<std::string> levelStr;  // scene: block lines only
    int lvlCount = 0;
    Ref<GameObject> tutorialPlayObj, tutorialEndObj;  // scene
    std::vector<AudioClipPtr> correctAnswerSound;     // scene
    Ref<Text> InstructionText;                        // scene

    void Start() override;

    void SetPuzzle();
    void CompletePuzzle();
    void TutorialComplete();
    void PlaySound();
    void SetMultiLineText(Text* _text, const std::string& _val, int totalWordInLine);
    void DisappearBlock();

    // Tests: praise sounds played.
    int praisePlayed = 0;
};

}  // namespace kq
