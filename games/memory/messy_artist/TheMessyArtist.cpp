/*
 * Runs a question loop in which a tap counts as right when NamesTheAnswer accepts the tapped jar's
 * label. Awake collects the jar labels and texts, Start deals the first question, and from then on
 * Answer starts NextQuestionDelay, which leads back to Text_Color_Assigning. The answering_ flag
 * joins these steps: a deal clears it, a tap sets it, and it stays set through the pause between
 * questions. questionBool and coloredBottle carry the result of the tap across that pause. Once
 * the scorer reports the play ended, neither a tap nor a deal does anything.
 */
#include "games/memory/messy_artist/TheMessyArtist.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/memory/messy_artist/ArtistBoard.h"

namespace kq {

namespace {
constexpr int kQueryWordsPerLine = 7;
constexpr float kResponseTime = 0.35f;
}  // namespace

// Labels go into one flat list, first shelf before second, so an index in optionText runs on
// across the shelves. A shelf that is not set still goes through JarLabel with null, which keeps
// the number of entries the same.
void TheMessyArtist::Awake() {
    optionText.clear();
    for (int s = 0; s < 2; ++s) {
        Transform* shelf = shelfObject[size_t(s)] ? shelfObject[size_t(s)]->transform() : nullptr;
        const int jars = s == 0 ? artist::kFirstShelf : artist::kBothShelves - artist::kFirstShelf;
        for (int i = 0; i < jars; ++i) optionText.emplace_back(artist::JarLabel(shelf, i));
    }
    // changeLang picks its wording from sentenceId, so the reset must come first; 0 gives the
    // "Text colour" wording for the first question.
    sentenceId = 0;
    changeLang();
    colorName = artist::ColourNames();
    SetMultiLineText(queryText.get(),
                     GameText("tutorialstatment1_11", "Tap the jar named after the word's ink."),
                     kQueryWordsPerLine);
    if (Text* m = meaningText.get()) m->set_text(artist::ShapedGameText("meaningText", "Meaning"));
}

// The first deal happens here and not in Awake, because it needs the labels and colour names that
// Awake gathers.
void TheMessyArtist::Start() {
    if (Animator* a = jarsSlideAnimator.get()) a->SetBool("SlideIn", true);
    totalCombinations = artist::kFirstShelf;
    Text_Color_Assigning();
}

// Without a scorer the play never counts as over, so the scene still deals and takes answers on
// its own.
bool TheMessyArtist::PlayOver() const {
    const KivoScoringSystem* scorer = KivoScoringSystem::instance();
    return scorer && scorer->playEnded();
}

// Returning early when the play is over also leaves answering_ set and the blocker up, so the jars
// stay locked after the last answer.
void TheMessyArtist::Text_Color_Assigning() {
    if (PlayOver()) return;  // the board is up: no new question behind it
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    const int correct = scorer ? scorer->totalCorrectAnswers : 0;
    // The test is for equality, so the layout change happens at the deal where the total stands
    // exactly at kSecondShelfAt. If the total is unchanged at the next deal it runs again, which
    // does no harm because it assigns fixed places and states instead of moving things by an
    // offset.
    if (correct == artist::kSecondShelfAt) NextShelfDisplay();
    totalCombinations = artist::JarsAtDeal(correct, totalCombinations);
    // The null callback means nothing waits for the props: the jars are dealt while the arrival
    // clip is started.
    if (scorer) StartCoroutine(scorer->AnimPlay(propAnim, propsComingAnim, nullptr));
    DealJars(totalCombinations, draw);
    if (GameObject* b = answerBlocker.get()) b->SetActive(false);
    // Unlocked last, when the new question is in place, so a tap cannot be judged against the
    // previous one.
    answering_ = false;
    ++deals;
}

// Moves the scene to the two-shelf layout. A missing entry in pos, or an object that is not set,
// leaves that one element where it was and the rest still move.
void TheMessyArtist::NextShelfDisplay() {
    totalCombinations = artist::kBothShelves;
    if (GameObject* info = infoObject.get()) info->SetActive(false);
    auto place = [&](size_t i) { return i < pos.size() ? pos[i].get() : nullptr; };
    if (Transform* q = queryObject.get())
        if (Transform* p = place(0)) q->set_position(p->position());
    if (Transform* m = mainColorObject.get())
        if (Transform* p = place(1)) m->set_position(p->position());
    // The shelf takes its place in local coordinates, unlike the query and the word above, which
    // copy world positions; its marker must therefore be laid out in a matching parent space.
    if (GameObject* shelf = shelfObject[0].get())
        if (Transform* p = place(2)) shelf->transform()->set_localPosition(p->localPosition());
    if (GameObject* plank = shelfs[0].get()) plank->transform()->set_localPosition({0, -175, 0});
    if (GameObject* shelf = shelfObject[1].get()) shelf->SetActive(true);
    if (GameObject* plank = shelfs[1].get()) plank->SetActive(true);
    if (Animator* a = jarsSlideAnimator02.get()) a->SetBool("SlideIn2", true);
}

// Judges the tap and starts the way to the next question. The label is both what is compared and
// what locates the response picture and the jar to fill.
void TheMessyArtist::Answer(Text* label) {
    // One answer per question: the blocker covers the jars until the next deal.
    if (answering_ || PlayOver() || !label) return;
    // Set before any other work, so a second tap is refused even if it arrives before the blocker
    // takes effect.
    answering_ = true;
    artist::PlaceResponse(responseImage.get(), label);
    if (GameObject* b = answerBlocker.get()) b->SetActive(true);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    questionBool = NamesTheAnswer(label);
    if (questionBool) {
        if (scorer) {
            scorer->CorrectAnswer();
            scorer->CorrectAnswerResponseImage(kResponseTime);
        }
        // Kept so that NextQuestionDelay can clear this jar again; a wrong answer leaves the
        // reference at an earlier jar.
        coloredBottle = Ref<Image>(artist::FillJar(label, AnswerInk()));
    } else if (scorer) {
        scorer->WrongAnswer();
        scorer->WrongeAnswerResponseImage(kResponseTime);
    }
    Media::PlaySound(gameObject(), buttonAudioSource, 1.0f, "click");
    ScaleDownTween();
    StartCoroutine(ScaleUpTween());
    StartCoroutine(NextQuestionDelay());
}

// Shrinks the word's label in 0.5 s. ScaleUpTween starts growing it at 0.6 s, so the two tweens do
// not overlap and the label is back at full size about 1.2 s after the tap.
void TheMessyArtist::ScaleDownTween() {
    if (GameObject* l = questionColorLabel.get())
        Tweens::Scale(l->transform(), 0.0f, 0.5f)->SetEase(Ease::InBack);
}

Routine TheMessyArtist::ScaleUpTween() {
    co_await WaitForSeconds{0.6f};
    if (GameObject* l = questionColorLabel.get())
        Tweens::Scale(l->transform(), 1.0f, 0.6f)->SetEase(Ease::OutBack);
}

// Slides the jars out 0.3 s after the tap, clears the filled jar 0.05 s later, then hands over to
// the next deal. The deal hangs on the end of the props' leaving clip, while the code below it
// carries on without waiting.
Routine TheMessyArtist::NextQuestionDelay() {
    co_await WaitForSeconds{0.3f};
    Animator* first = jarsSlideAnimator.get();
    Animator* second = jarsSlideAnimator02.get();
    if (first) first->SetBool("SlideOut", true);
    if (second) second->SetBool("SlideOut2", true);
    co_await WaitForSeconds{0.05f};
    // coloredBottle may still point to a jar from an earlier question, so it is touched only when
    // this answer was right.
    if (questionBool)
        if (Image* jar = coloredBottle.get()) jar->color = KivoScoringSystem::invisibleColor();
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
        Ref<TheMessyArtist> self(this);
        // The callback holds a Ref and looks it up again, because the component may be destroyed
        // before the clip is over.
        StartCoroutine(scorer->AnimPlay(propAnim, propsGoingAnim, [self] {
            if (TheMessyArtist* game = self.get()) game->Text_Color_Assigning();
        }));
    } else {
        Text_Color_Assigning();
    }
    // The bounds of draw are inclusive, so this gives 0 or 1, the two values changeLang knows.
    sentenceId = draw(0, 1);
    changeLang();
    // The animators may have gone with their shelves while this waited.
    first = jarsSlideAnimator.get();
    second = jarsSlideAnimator02.get();
    if (first) {
        // SlideOut is lowered before SlideIn is raised, which leaves the animator ready for the
        // same pair of changes after the next answer.
        first->SetBool("SlideOut", false);
        first->SetBool("SlideIn", true);
    }
    if (second) {
        second->SetBool("SlideOut2", false);
        second->SetBool("SlideIn2", true);
    }
}

// A sentenceId other than 0 or 1 leaves the text as it is.
void TheMessyArtist::changeLang() {
    Text* label = textColorText.get();
    if (!label) return;
    if (sentenceId == 0)
        label->set_text(artist::ShapedGameText("textColorText", "Text colour"));
    else if (sentenceId == 1)
        label->set_text(artist::ShapedGameText("fontColorText_11", "Font colour"));
}

}  // namespace kq
