// The look-from-above tutorial.
#include "games/puzzles/look_from_above/TutorialLookFromAbove.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/puzzles/look_from_above/LookFromAbove.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

namespace {

// The English sentence stands in when no translation is loaded and when its entry comes back
// empty, so the guide text is not left blank.
std::string Instruction() {
    std::string line;
    if (GamesTranslationManager::game_Translation)
        line = GamesTranslationManager::game_Translation->games.gameInfo.Get("tutorialstatment1_6");
    return line.empty() ? "Which picture shows this object seen from above?" : line;
}

}  // namespace

void TutorialLookFromAbove::Awake() {
    // The same two folders as in the game, so one index gives the front and top view of the same
    // object.
    frontSprites = Sprites::LoadAll(kLookFromAboveFronts);
    topSprites = Sprites::LoadAll(kLookFromAboveTops);
    LookFromAbovePicturesComplete(frontSprites, topSprites);
    totalSprites = int(frontSprites.size());
}

void TutorialLookFromAbove::Start() {
    responseTime = look_from_above::kFirstResponseTime;
    repeatedSpriteIndex = -1;
    SpriteAssigning();
}

void TutorialLookFromAbove::SpriteAssigning() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // tutorialGuideIndex counts right answers, so the tutorial ends after the second one.
    // Returning here leaves answering_ set and the block up, and no further option can be pressed.
    if (tutorialGuideIndex >= 2) {
        if (scorer)
            scorer->StartCoroutine(scorer->TutorialEndPanelShow(tutorialEndObj, tutorialPlayObj));
        return;
    }
    answering_ = false;
    for (const Ref<Image>& option : topView)
        if (Image* o = option.get()) o->color = KivoScoringSystem::visibleColor();
    if (scorer) StartCoroutine(scorer->AnimPlay(gameAnimPanel, panelEntranceAnim, nullptr));
    // The same ranges as in the game, by the scorer's count; at 0 the answers come from pictures 0
    // to 11. AnswerValidation below calls neither CorrectAnswer nor WrongAnswer.
    const look_from_above::AnswerRange range =
        look_from_above::RangeFor(scorer ? scorer->totalCorrectAnswers : 0);
    miniSpritNum = range.begin;
    totalSprites = range.end;
    repeatedSpriteIndex = spriteNum[0];
    const int s = look_from_above::DrawAnswer(range, repeatedSpriteIndex, draw);
    repeatedSpriteIndex = s;
    spriteNum[0] = s;
    if (Image* f = frontImage.get()) f->sprite = LookFromAbovePicture(frontSprites, s);

    // Must stay within 0 to 2, because it also indexes topView below.
    frontSpriteIndex = draw(0, 2);
    const int d = look_from_above::Direction(s);
    spriteNum[1] = s + d;
    spriteNum[2] = s + 2 * d;
    // No index needs replacing, since answers 34 and 35 count downwards: answer 35 in slot 1 gives
    // 34, 35 and 33.
    const std::vector<int> pictures = look_from_above::TutorialOptionPictures(s, frontSpriteIndex);
    for (size_t i = 0; i < topView.size(); ++i)
        if (Image* o = topView[i].get()) o->sprite = LookFromAbovePicture(topSprites, pictures[i]);
    // This is the right option, not the tapped one; the white circle is placed over it.
    currentSelectedImage = topView[size_t(frontSpriteIndex)];
    if (GameObject* block = blockObject.get()) block->SetActive(false);

    if (GameObject* circle = whiteCircleObj.get()) {
        // World positions are used because the circle hangs under the panel and the option image
        // under its own frame, so their local positions do not compare.
        if (Image* selected = currentSelectedImage.get())
            circle->transform()->set_position(selected->transform()->position());
        circle->SetActive(true);
    }
    if (Text* g = guideText.get()) {
        // Right-to-left text goes through the line fixer; when no fixer exists the plain text is
        // set instead.
        if (GlobalScript::RightToLeft() && ArabicLineFixer::instance())
            ArabicLineFixer::instance()->SetArabicText(g, Instruction(), 5);
        else
            g->set_text(Instruction());
        if (scorer) scorer->StartCoroutine(scorer->TutorialGuideTextOff(guideText, 4.0f));
    }
    ++questions;
}

void TutorialLookFromAbove::OptionPressed(Image* buttonImage) {
    // As in the game, the flag backs up the block, so one question starts one check.
    if (!buttonImage || answering_) return;
    answering_ = true;
    currentAnimClip = PlayOptionPress(*this, buttonImage, answerAnimClip, currentAnimClip);
    pressedButtonImage = Ref<Image>(buttonImage);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (GameObject* block = blockObject.get()) block->SetActive(true);
    Media::PlaySound(buttonAudioSource.get(), scorer ? scorer->buttonSound : nullptr, 0.15f,
                     "button");
    StartCoroutine(AnswerValidation());
}

Routine TutorialLookFromAbove::AnswerValidation() {
    Image* pressed = pressedButtonImage.get();
    const SpritePtr picked = pressed ? pressed->sprite : nullptr;
    // Tested against the same list the options were filled from, so equal sprites mean the right
    // option; a null pick counts as wrong.
    const bool right = picked && picked == LookFromAbovePicture(topSprites, spriteNum[0]);
    // The tutorial waits longer before a right response than before a wrong one.
    co_await WaitForSeconds{right ? 0.4f : 0.3f};
    // Fetched after the only wait in this routine, so the pointer is not carried across one.
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (right) {
        if (scorer) scorer->CorrectAnswerResponseImage1(responseImage.get(), responseTime);
        // The response image has already been given the old time; the lowered one is what
        // ResponseImageOff waits, 0.5 s after the first right answer.
        responseTime = look_from_above::ResponseTimeAfterRight(responseTime);
        // Only a right answer advances the count and hides the circle. After a wrong one the
        // circle stays on and another question follows, so the tutorial lasts until two answers
        // are right.
        ++tutorialGuideIndex;
        if (GameObject* circle = whiteCircleObj.get()) circle->SetActive(false);
        if (scorer)
            scorer->PlaySound(
                scorer->correctAnswerSound.empty() ? nullptr : scorer->correctAnswerSound[0], 0.15f,
                "praise");
    } else if (scorer) {
        scorer->WrongeAnswerResponseImage1(responseImage.get(), responseTime);
        scorer->PlaySound(scorer->wrongAnswerSound, 0.15f, "wrong");
    }
    if (scorer) {
        // The comment goes to the same text object as the instruction, which SpriteAssigning
        // writes again for the next question.
        scorer->CommentDisplay(right, guideText.get());
        scorer->StartCoroutine(scorer->TutorialGuideTextOff(guideText, 0.75f));
    }
    // Remains on view until LeaveAfterResponse puts the blank picture back.
    if (Image* top = topImage.get()) top->sprite = picked;
    StartCoroutine(ResponseImageOff());
}

Routine TutorialLookFromAbove::ResponseImageOff() {
    co_await WaitForSeconds{responseTime};
    Ref<TutorialLookFromAbove> self(this);
    // SpriteAssigning decides what follows the leaving clip: another question, or the end panel
    // after two right answers. The Ref is tested because the tutorial may be gone by then.
    LeaveAfterResponse(*this, topImage.get(), blankSprite, gameAnimPanel, panelLeavingAnim, [self] {
        if (TutorialLookFromAbove* t = self.get()) t->SpriteAssigning();
    });
}

}  // namespace kq
