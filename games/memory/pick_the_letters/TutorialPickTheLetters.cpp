/*
 * Runs a guided round on a chain of delayed calls. Awake stages the first board, which BuildBoard
 * fills 0.8 seconds later, and each right tap in CheckAnswer moves _hintCount, and with it the one
 * unlocked target tile, to the next letter. When the last slot is found, CheckAnswer clears the
 * board and calls GenerateLevelAccordingToDifficulty again, and the stage function reads
 * _tutorialCompleted and _tutorialCount to decide whether to move on. Update watches the same
 * counters to lock the tiles between boards and to start the ending once two boards are done.
 */
#include "games/memory/pick_the_letters/TutorialPickTheLetters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/pick_the_letters/LetterBoard.h"
#include "games/memory/pick_the_letters/PickLettersRules.h"

namespace kq {

namespace {
// The English fallbacks below have 8, 7 and 9 words, so none of them goes over this limit.
constexpr int kWordsPerLine = 9;
const char* kFirstInstruction = "match_the_letter_22";
const char* kSecondInstruction = "match_the_letters_22";
const char* kWrongTap = "letters_dont_match_22";

// Any key other than the two instructions gets the wrong-tap sentence, so a new key needs its own
// line here.
std::string Fallback(const std::string& key) {
    if (key == kFirstInstruction) return "Tap the tile with the letter shown above";
    if (key == kSecondInstruction) return "Now tap the tiles of both letters";
    return "That letter is not one of the letters above";
}
}  // namespace

// Filled in index order, because GenerateQuestionLetters takes entry i as the target of slot i.
TutorialPickTheLetters::TutorialPickTheLetters() {
    for (int i = 0; i < letters::kLetterCount; ++i) _letters.push_back(letters::Letter(i));
}

void TutorialPickTheLetters::Awake() {
    Instance_ = Ref<TutorialPickTheLetters>(this);
    GenerateLevelAccordingToDifficulty();
}

void TutorialPickTheLetters::OnDestroy() {
    // Clears the shared reference only while it still points here, so destroying an old tutorial
    // cannot drop a newer one.
    if (Instance_.get() == this) Instance_ = {};
}

void TutorialPickTheLetters::Start() {
    InstructionTextPopUpTween(kFirstInstruction);
}

void TutorialPickTheLetters::Update() {
    // Polled each frame, so the lock follows the counters without CheckAnswer having to ask for
    // it.
    DisablePlayerInput();
    if (_tutorialCount >= 2 && !endStarted_) {
        // Set before the panel is scheduled, so later frames do not schedule it again; CheckAnswer
        // also ignores taps from here on.
        endStarted_ = true;
        EnableTutorialEndPanel();
    }
}

void TutorialPickTheLetters::SetLevelDifficulty(Tutorials level) {
    _tutorialDifficultyLevel = level;
}

void TutorialPickTheLetters::GenerateLevelAccordingToDifficulty() {
    switch (_tutorialDifficultyLevel) {
        case Tutorials::EasyTutorial:
            EasyLevels();
            break;
        case Tutorials::MediumTutorial:
            MediumLevels();
            break;
        case Tutorials::HardTutorial:
            HardLevels();
            break;
        case Tutorials::SuperHardTutorial:
            SuperHardLevels();
            break;
    }
}

void TutorialPickTheLetters::StageLevels(int targets) {
    InitializeLevelElements(targets);
    // A call that comes from a just finished board still has _tutorialCompleted set and gets no
    // hand; the stage function first has to reset the hint index.
    if (!_tutorialCompleted) EnableHint(_hintCount);
}

void TutorialPickTheLetters::EasyLevels() {
    StageLevels(1);
    // False on the call from Awake, true when CheckAnswer comes back after the first board. The
    // hint index and the flag are reset before the nested call, because StageLevels reads both
    // when it schedules the next hand.
    if (_tutorialCompleted && _tutorialCount == 1) {
        _hintCount = 0;
        _tutorialCompleted = false;
        _tutorialDifficultyLevel = Tutorials::MediumTutorial;
        GenerateLevelAccordingToDifficulty();
        InstructionTextPopUpTween(kSecondInstruction);
    }
}

void TutorialPickTheLetters::MediumLevels() {
    StageLevels(2);
    // _tutorialCount stays at 2 here, which is the value Update waits for.
    if (_tutorialCompleted && _tutorialCount == 2) {
        _hintCount = 0;
        _tutorialCompleted = false;
    }
}

// Neither the easy nor the medium stage leads here; it runs only when the difficulty is set to
// HardTutorial from outside them.
void TutorialPickTheLetters::HardLevels() {
    StageLevels(4);
}

void TutorialPickTheLetters::SuperHardLevels() {
    StageLevels(6);
    if (_tutorialCompleted) {
        _tutorialCompleted = false;
        ++_tutorialCount;
        _hintCount = 0;
    }
}

void TutorialPickTheLetters::InitializeLevelElements(int NumberOfQuestionsRequired) {
    // The delayed call holds a Ref instead of a bare this, so it does nothing if the tutorial is
    // destroyed during the wait.
    Ref<TutorialPickTheLetters> self(this);
    Tweens::DelayedCall(
        0.8f,
        [self, NumberOfQuestionsRequired] {
            if (TutorialPickTheLetters* t = self.get()) t->BuildBoard(NumberOfQuestionsRequired);
        },
        false, this);
}

void TutorialPickTheLetters::BuildBoard(int targets) {
    EnablePlayerInput();
    EnableAnswerButtons();
    EnableQuestions(targets);
    // Of the target tiles only the hinted one can be tapped; any other tile is a wrong answer.
    const std::vector<std::string> slots = letterboard::SlotLetters(_activeQuestionLetterText);
    for (const Ref<Text>& label : _activeAnswerLetterText) {
        // Tiles that match no slot stay tappable, so that a wrong tap can still be answered with
        // the wrong-tap text.
        if (!label || letters::SlotsFound(slots, label->text()) == 0) continue;
        if (auto* b = label->transform()->parent()->gameObject()->GetComponent<Button>())
            b->set_interactable(false);
    }
    // Has to follow the loop, which has just locked the hinted tile along with the other targets.
    if (Transform* p = Position(_hintCount); p && p->childCount() > 0)
        if (auto* b = p->GetChild(0)->gameObject()->GetComponent<Button>())
            b->set_interactable(true);
    ++boardsBuilt;
}

// Returns null outside the list. Callers count on this, since _hintCount steps one past the last
// target when a board is finished.
Transform* TutorialPickTheLetters::Position(int i) const {
    if (i < 0 || i >= int(_answerButtonsPositions.size())) return nullptr;
    return _answerButtonsPositions[size_t(i)].get();
}

void TutorialPickTheLetters::ShowHand(int i, bool shown) {
    if (Transform* p = Position(i); p && p->childCount() > 1)
        p->GetChild(1)->gameObject()->SetActive(shown);
}

// The index is copied when the call is scheduled. The 1.0 second wait is longer than the board's
// 0.8, so the hand appears over a board that is already built.
void TutorialPickTheLetters::EnableHint(int HintIndex) {
    Ref<TutorialPickTheLetters> self(this);
    Tweens::DelayedCall(
        1.0f,
        [self, HintIndex] {
            if (TutorialPickTheLetters* t = self.get()) t->ShowHand(HintIndex, true);
        },
        false, this);
}

void TutorialPickTheLetters::EnablePlayerInput() {
    letterboard::OpenTiles(_answerLetters, _defaultAnswerImage);
}

void TutorialPickTheLetters::DisablePlayerInput() {
    // Also true between boards, when no slot is active and the count is 0, so the tiles stay
    // locked until BuildBoard fills the slots.
    if (_correctAnswersCount == int(_activeQuestionLetterText.size()))
        letterboard::LockTiles(_answerLetters);
}

void TutorialPickTheLetters::EnableAnswerButtons() {
    // Lists the tile indices 0, 1, 2 and so on without a draw, so the whole set is shown in order.
    std::vector<int> every(_answerLetters.size());
    for (size_t i = 0; i < every.size(); ++i) every[i] = int(i);
    letterboard::ShowTiles(_answerLetters, _answerLetterText, every, _activeAnswerLetterText);
}

void TutorialPickTheLetters::EnableQuestions(int NumberOfQuestionsToEnable) {
    _randomQuestionNumber = NumberOfQuestionsToEnable;
    letterboard::ShowSlots(_questionLetters, _questionLetterText, NumberOfQuestionsToEnable,
                           _activeQuestionLetterText);
    GenerateQuestionLetters(NumberOfQuestionsToEnable);
}

void TutorialPickTheLetters::GenerateQuestionLetters(int NumberOfLettersRequired) {
    // Stops at the shorter of the request and the slot list; two targets give slot 0 the first
    // letter and slot 1 the second.
    for (int i = 0; i < NumberOfLettersRequired && i < int(_questionLetterText.size()); ++i) {
        if (Text* label = _questionLetterText[size_t(i)].get())
            label->set_text(_letters[size_t(i)]);
        selectedLettersList.push_back(i);
    }
}

// Leaves _correctAnswersCount alone; CheckAnswer sets it to 0 first, so it matches the emptied
// slot list.
void TutorialPickTheLetters::ResetCurrentLevelElements() {
    letterboard::ShrinkAll(_answerLetters, _questionLetters, 0.5f);
    for (const Ref<GameObject>& hand : _hintHands)
        if (hand) hand->SetActive(false);
    _activeAnswerLetterText.clear();
    _activeQuestionLetterText.clear();
    selectedLettersList.clear();
}

void TutorialPickTheLetters::CheckAnswer(Text* label) {
    if (!label || endStarted_) return;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    const int found =
        letters::SlotsFound(letterboard::SlotLetters(_activeQuestionLetterText), label->text());
    // Adds the number of slots found, so the board is complete when the total equals the number of
    // active slots. With two targets, the first right tap gives 1 of 2 and the second 2 of 2.
    _correctAnswersCount += found;
    _IsCorrectAnswer = found > 0;
    _IsWrongAnswer = found == 0;
    if (_IsCorrectAnswer) {
        ShowHand(_hintCount, false);
        ++_hintCount;
        // Six slots mean hint indices 0 to 5. After the last target this may unlock and point at
        // one letter too many, but the reset below hides the hands in the same call.
        if (_hintCount <= 5) {
            if (Transform* p = Position(_hintCount); p && p->childCount() > 0)
                if (auto* b = p->GetChild(0)->gameObject()->GetComponent<Button>())
                    b->set_interactable(true);
            ShowHand(_hintCount, true);
        }
        _IsCorrectAnswer = false;
        if (scorer) scorer->CorrectAnswer();
        letterboard::ShowMark(_rightWrongTemplate, label, _correctImage);
        letterboard::MarkFound(label, _selectedAnswerImage);
        if (_correctAnswersCount == int(_activeQuestionLetterText.size())) {
            if (Text* t = _instructionText.get()) t->set_text("");
            // All counters and the completed flag must be set before the stage function runs,
            // because it chooses the next board from them.
            _hintCount = 0;
            _correctAnswersCount = 0;
            ++_tutorialCount;
            _tutorialCompleted = true;
            ResetCurrentLevelElements();
            GenerateLevelAccordingToDifficulty();
        }
    } else {
        // A wrong tap leaves the counts and the hint index as they are, so the same tile stays the
        // one to find.
        WrongTextPopUpTween(kWrongTap);
        if (scorer) scorer->WrongAnswer();
        letterboard::ShowMark(_rightWrongTemplate, label, _wrongImage);
        _IsWrongAnswer = false;
    }
}

void TutorialPickTheLetters::InstructionTextPopUpTween(const std::string& TranslationPharse) {
    Ref<TutorialPickTheLetters> self(this);
    // Copied because the delayed call runs after the caller's string may be gone.
    const std::string key = TranslationPharse;
    Tweens::DelayedCall(
        0.5f,
        [self, key] {
            TutorialPickTheLetters* t = self.get();
            Text* label = t ? t->_instructionText.get() : nullptr;
            if (!label) return;
            label->transform()->set_localScale({0, 0, 0});
            Tweens::Scale(label->transform(), 1.0f, 0.4f)->SetEase(Ease::Linear);
            t->SetMultiLineText(label, GameText(key, Fallback(key)), kWordsPerLine);
        },
        false, this);
}

void TutorialPickTheLetters::WrongTextPopUpTween(const std::string& TranslationPharse) {
    Text* instruction = _instructionText.get();
    Text* wrong = _wrongAtemptText.get();
    if (instruction) {
        // Stops a running scale tween first, or it would keep writing the same scale as the new
        // one.
        Tweens::Kill(instruction->transform());
        Tweens::Scale(instruction->transform(), 0.0f, 0.2f)->SetEase(Ease::Linear);
    }
    if (wrong) {
        Tweens::Kill(wrong->transform());
        wrong->transform()->set_localScale({0, 0, 0});
        Tweens::Scale(wrong->transform(), 1.0f, 0.5f)->SetEase(Ease::OutBack);
        SetMultiLineText(wrong, GameText(TranslationPharse, Fallback(TranslationPharse)),
                         kWordsPerLine);
    }
    Ref<Text> instructionRef(instruction), wrongRef(wrong);
    // The wrong text is at full size after 0.5 seconds and starts to shrink at 0.8, gone by 1.0;
    // the instruction is back at full size by 1.2.
    Tweens::DelayedCall(
        0.8f,
        [instructionRef, wrongRef] {
            if (instructionRef)
                Tweens::Scale(instructionRef->transform(), 1.0f, 0.4f)->SetEase(Ease::Linear);
            if (wrongRef) Tweens::Scale(wrongRef->transform(), 0.0f, 0.2f)->SetEase(Ease::Linear);
        },
        false, this);
}

void TutorialPickTheLetters::EnableTutorialEndPanel() {
    Ref<TutorialPickTheLetters> self(this);
    Tweens::DelayedCall(
        0.55f,
        [self] {
            TutorialPickTheLetters* t = self.get();
            KivoScoringSystem* scorer = KivoScoringSystem::instance();
            // The coroutine is started on the scorer, and the tutorial only hands over its two
            // panels.
            if (t && scorer)
                scorer->StartCoroutine(
                    scorer->TutorialEndPanelShow(t->_tutorialEndObj, t->_tutorialPlayObj));
        },
        false, this);
}

void TutorialPickTheLetters::SetMultiLineText(Text* _text, const std::string& _val,
                                              int totalWordInLine) {
    // The kq:: prefix selects the free function; without it the member would call itself without
    // end.
    kq::SetMultiLineText(_text, _val, totalWordInLine);
}

}  // namespace kq
