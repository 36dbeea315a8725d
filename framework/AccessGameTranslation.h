// The in-game texts: asks for the game's texts when the scene starts and writes them into the
// shell's shared labels (name, domain line, start and pause panels, captions, tutorial labels).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Text;

class AccessGameTranslation : public Behaviour {
  public:
    int currentSceneNumber = 0;
    std::string gameTranslationPP;  // scene
    Ref<Text> gameNameText, gameTypText, main_bestScoreText, main_bestStatText, main_playButtonText,
        main_changeGameBtnText, resumeText, replayText, tutorialText, quitText,
        gamePlayscoreWritingText, gamePlayScoreText, gamePlayTimeWritingText, gamePlayTimeText,
        submitButtonText1, submitButtonText2, equalButtonText1, equalButtonText2, skipTutorialText,
        gamePlayTutorialEndStatment, tutorialEndBtnText;  // scene; any may be missing

    void OnEnable() override;
    // Writes the texts a frame after their parse; started on this component by the binder.
    Routine GameTranslation();

  private:
    void Apply();
};

}  // namespace kq
