/*
 * Teaches the game with the same deal and answer cycle, but counts progress in the scorer's
 * tutorialGuideIndex. Start either gives way to the game's panel or deals, and each deal starts a
 * delayed hint that frames the right jar while no right answer has been counted. Answer locks the
 * jars, gives feedback and starts NextQuestionDelay, which deals again or opens the end panel.
 * currentAns links the hint to the answer: it holds the index of the pulsing label, or -1 when
 * none pulses.
 */
#include "games/memory/messy_artist/TutorialTheMessyArtist.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/memory/messy_artist/ArtistBoard.h"

namespace kq {

namespace {
constexpr int kGuideWordsPerLine = 7;
constexpr float kResponseTime = 0.35f;
constexpr int kRightAnswersToEnd = 3;
}  // namespace

// optionText and optionTextAnim are filled in step, with an empty entry where a label is missing,
// so one index means the same jar in both.
void TutorialTheMessyArtist::Awake() {
    optionText.clear();
    optionTextAnim.clear();
    Transform* shelf = shelfObject ? shelfObject->transform() : nullptr;
    for (int i = 0; i < artist::kFirstShelf; ++i) {
        Text* label = artist::JarLabel(shelf, i);
        optionText.emplace_back(label);
        optionTextAnim.emplace_back(label ? label->gameObject()->GetComponent<Animation>()
                                          : nullptr);
    }
    colorName = artist::ColourNames();
    if (Text* t = textColorText.get())
        t->set_text(artist::ShapedGameText("textColorText", "Text colour"));
    if (Text* m = meaningText.get()) m->set_text(artist::ShapedGameText("meaningText", "Meaning"));
}

// When no tutorial is due, answering_ keeps its initial true, so this component takes no answers
// behind the game's panel.
void TutorialTheMessyArtist::Start() {
    totalCombinations = artist::kFirstShelf;
    if (!GamePlayUIController::tutorialBool) {
        // No tutorial due: the game's panel instead, nothing dealt.
        if (GameObject* p = tutorialPlayPanel.get()) p->SetActive(false);
        if (GameObject* g = gameplayPanel.get()) g->SetActive(true);
        return;
    }
    Text_Color_Assigning();
}

// Lays out a question and brings the guide text back, since an earlier comment may have replaced
// it. The hint is started while answering_ is still set from before, which is fine because it
// reads the flag half a second later.
void TutorialTheMessyArtist::Text_Color_Assigning() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (scorer) StartCoroutine(scorer->AnimPlay(propAnim, propsComingAnim, nullptr));
    DealJars(totalCombinations, draw);
    SetMultiLineText(guideText.get(),
                     GameText("tutorialstatment1_11", "Tap the jar named after the word's ink."),
                     kGuideWordsPerLine);
    if (scorer) StartCoroutine(scorer->TutorialGuideTextOff(guideText, 4.0f));
    StartCoroutine(TutorialRectangle());
    if (GameObject* b = answerBlocker.get()) b->SetActive(false);
    answering_ = false;
    ++deals;
}

// Shows the hint half a second after a deal, leaving the board visible on its own first.
Routine TutorialTheMessyArtist::TutorialRectangle() {
    co_await WaitForSeconds{0.5f};
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // A tap may have come during the wait, and framing a jar then would put the box back after
    // NextQuestionDelay has hidden it. Any count other than 0 also ends the hint, so it stops
    // after the first right answer but returns after a wrong one.
    if (answering_ || (scorer && scorer->tutorialGuideIndex != 0)) co_return;
    // Copies the dealt names into answerPos and looks for the one equal to currentColor. With
    // names 4, 2, 5 and currentColor 2, the jar at index 1 is framed and currentAns becomes 1.
    for (size_t i = 0; i < answerPos.size() && i < question.jarName.size(); ++i) {
        answerPos[i] = question.jarName[i];
        if (answerPos[i] != currentColor) continue;
        Text* label = i < optionText.size() ? optionText[i].get() : nullptr;
        if (GameObject* box = rectangleBox.get()) {
            box->SetActive(true);
            if (label) box->transform()->set_position(label->transform()->position());
        }
        currentAns = int(i);
        if (Animation* a = optionTextAnim[i].get()) a->Play();
        ++framed;
    }
}

// Gives null when no response object is set or it has no Image, and the scorer is handed that
// result as it is.
Image* TutorialTheMessyArtist::ResponsePicture() const {
    return responseImage ? responseImage->gameObject()->GetComponent<Image>() : nullptr;
}

// Stopping the clip can leave the label at whatever size the pulse had reached, so its scale is
// put back to 1. Calling this with nothing framed does nothing.
void TutorialTheMessyArtist::StopFramedLabel() {
    if (currentAns < 0 || size_t(currentAns) >= optionTextAnim.size()) return;
    if (Animation* a = optionTextAnim[size_t(currentAns)].get()) {
        a->Stop();
        a->transform()->set_localScale({1, 1, 1});
    }
    currentAns = -1;
}

// Gives feedback through the scorer's tutorial calls and never through CorrectAnswer or
// WrongAnswer, which the game itself uses.
void TutorialTheMessyArtist::Answer(Text* label) {
    if (answering_ || !label) return;
    answering_ = true;
    if (GameObject* b = answerBlocker.get()) b->SetActive(true);
    artist::PlaceResponse(responseImage.get(), label);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    questionBool = NamesTheAnswer(label);
    AudioClipPtr sound;
    if (questionBool) {
        coloredBottle = Ref<Image>(artist::FillJar(label, AnswerInk()));
        if (scorer) {
            scorer->CorrectAnswerResponseImage1(ResponsePicture(), kResponseTime);
            scorer->CommentDisplay(true, guideText.get());
            StartCoroutine(scorer->TutorialGuideTextOff(guideText, 2.0f));
            // Counts right answers only. The hint and the end of the tutorial both depend on this
            // number.
            ++scorer->tutorialGuideIndex;
            // The sound stays empty when the scorer has no praise clips, so the list is never
            // indexed while empty.
            if (!scorer->correctAnswerSound.empty()) sound = scorer->correctAnswerSound[0];
        }
    } else if (scorer) {
        scorer->CommentDisplay(false, guideText.get());
        StartCoroutine(scorer->TutorialGuideTextOff(guideText, 2.0f));
        scorer->WrongeAnswerResponseImage1(ResponsePicture(), kResponseTime);
        sound = scorer->wrongAnswerSound;
    }
    if (scorer) scorer->PlaySound(sound, 0.15f, questionBool ? "praise" : "wrong");
    Media::PlaySound(gameObject(), buttonAudioSource, 1.0f, "click");
    StopFramedLabel();
    StartCoroutine(NextQuestionDelay());
}

// Hides the frame at once, then waits half a second so the filled jar can be seen before it is
// cleared.
Routine TutorialTheMessyArtist::NextQuestionDelay() {
    if (GameObject* box = rectangleBox.get()) box->SetActive(false);
    co_await WaitForSeconds{0.5f};
    if (questionBool)
        if (Image* jar = coloredBottle.get()) jar->color = KivoScoringSystem::invisibleColor();
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // With no scorer there is no count to end on and no clip to wait for, so the questions simply
    // go on.
    if (!scorer) {
        Text_Color_Assigning();
        co_return;
    }
    // The index was raised in Answer, so the third right answer arrives here as 3 and ends the
    // tutorial. No deal follows, and answering_ stays set, which keeps the jars locked under the
    // end panel.
    if (scorer->tutorialGuideIndex >= kRightAnswersToEnd) {
        // Started on the scorer, so the coroutine belongs to that object and not to this
        // component.
        scorer->StartCoroutine(scorer->TutorialEndPanelShow(tutorialEndPanel, tutorialPlayPanel));
        co_return;
    }
    Ref<TutorialTheMessyArtist> self(this);
    StartCoroutine(scorer->AnimPlay(propAnim, propsGoingAnim, [self] {
        if (TutorialTheMessyArtist* t = self.get()) t->Text_Color_Assigning();
    }));
}

}  // namespace kq
