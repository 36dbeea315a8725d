// The sliding-blocks tutorial.
#include "games/puzzles/sliding_blocks/TutorialUM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/sliding_blocks/GameControllerUM.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

// Runs the tutorial as a sequence of puzzles indexed by lvlCount. SetPuzzle shows the instruction
// and hands the current text to GameControllerUM; CompletePuzzle then either advances the index
// and calls SetPuzzle again or, after the last text, has the scoring system show the end panel.
void TutorialUM::Start() {
    SetPuzzle();
}

void TutorialUM::SetPuzzle() {
    std::string line = "Move the blocks to free the red block";
    if (GamesTranslationManager::game_Translation)
        line = GamesTranslationManager::game_Translation->games.gameInfo.move_the_block_18;
    // A missing label skips only the text; the puzzle below is still set up.
    if (Text* label = InstructionText.get()) {
        SetMultiLineText(label, line, 4);
        // Starting from zero scale lets the tween grow the text in again for every puzzle.
        label->transform()->set_localScale({0, 0, 0});
        Tweens::Scale(label->transform(), Vector3{1, 1, 1}, 0.5f)->SetTarget(label->transform());
    }
    GameControllerUM* c = GameControllerUM::Instance();
    if (!c || levelStr.empty() || lvlCount < 0 || std::size_t(lvlCount) >= levelStr.size()) return;
    c->SetPuzzleForTutorial(levelStr[std::size_t(lvlCount)],
                            std::size_t(lvlCount) + 1 == levelStr.size());
}

void TutorialUM::CompletePuzzle() {
    // Adding 1 to the index instead of subtracting from size() avoids unsigned wraparound, so an
    // empty list goes straight to completion.
    if (std::size_t(lvlCount) + 1 >= levelStr.size()) {
        TutorialComplete();
        return;
    }
    PlaySound();
    // The index must advance before SetPuzzle reads it, or the same puzzle would be shown again.
    ++lvlCount;
    SetPuzzle();
}

void TutorialUM::TutorialComplete() {
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
        scorer->StartCoroutine(scorer->TutorialEndPanelShow(tutorialEndObj, tutorialPlayObj));
}

void TutorialUM::PlaySound() {
    ++praisePlayed;
    // With no praise clips the pointer stays null and is still passed on, and praisePlayed has
    // already been counted.
    AudioClipPtr clip;
    if (!correctAnswerSound.empty())
        clip = correctAnswerSound[std::size_t(Random::Range(0, int(correctAnswerSound.size())))];
    Media::PlaySound(gameObject(), clip, 1.0f, "praise");
}

void TutorialUM::SetMultiLineText(Text* _text, const std::string& _val, int totalWordInLine) {
    if (!_text) return;
    if (GlobalScript::RightToLeft() && ArabicLineFixer::instance())
        ArabicLineFixer::instance()->SetArabicText(_text, _val, totalWordInLine);
    else
        _text->set_text(_val);
}

void TutorialUM::DisappearBlock() {
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Block")) Object::Destroy(go);
    if (GameControllerUM* c = GameControllerUM::Instance()) c->ResetHintArrow();
}

}  // namespace kq
