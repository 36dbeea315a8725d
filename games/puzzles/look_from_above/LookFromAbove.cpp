// Look from above.
#include "games/puzzles/look_from_above/LookFromAbove.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"

namespace kq {

const char* const kLookFromAboveFronts = "look_from_above/front";
const char* const kLookFromAboveTops = "look_from_above/top";

SpritePtr LookFromAbovePicture(const std::vector<SpritePtr>& list, int index) {
    // The sign is tested before the cast to size_t, because a negative index would turn into a
    // huge unsigned one. The size is cast to int so the comparison stays signed.
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : nullptr;
}

namespace {
SpritePtr At(const std::vector<SpritePtr>& list, int i) {
    return LookFromAbovePicture(list, i);
}
}  // namespace

bool LookFromAbovePicturesComplete(const std::vector<SpritePtr>& fronts,
                                   const std::vector<SpritePtr>& tops) {
    // Both counts must match exactly: a folder with extra pictures fails as much as a short one.
    if (int(fronts.size()) == look_from_above::kPictureCount &&
        int(tops.size()) == look_from_above::kPictureCount)
        return true;
    Debug::LogError("look from above: " + std::to_string(fronts.size()) + " front and " +
                    std::to_string(tops.size()) + " top pictures, " +
                    std::to_string(look_from_above::kPictureCount) + " of each expected");
    return false;
}

template <std::size_t N>
std::string PlayOptionPress(Behaviour& owner, Image* button,
                            const std::array<std::string, N>& clips, const std::string& current) {
    std::string clip = current;
    const std::string& tag = button->gameObject()->tag;
    // Tags count from 1 and the array from 0, so tag "3" picks clips[2]. The comparison is on
    // text, so a tag such as "03" matches nothing and leaves `clip` at `current`.
    for (std::size_t i = 0; i < N; ++i)
        if (tag == std::to_string(i + 1)) clip = clips[i];
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // Without a parent or a scorer nothing is animated, but the clip name is still returned for
    // the caller to keep.
    if (Transform* frame = button->transform()->parent(); frame && scorer) {
        Ref<Animation> press(frame->gameObject()->GetComponent<Animation>());
        owner.StartCoroutine(scorer->AnimPlay(press, clip, nullptr));
    }
    return clip;
}
// The template's body is in this file, so each array size used from another file needs an
// instantiation here; without it the program would not link.
template std::string PlayOptionPress(Behaviour&, Image*, const std::array<std::string, 3>&,
                                     const std::string&);
template std::string PlayOptionPress(Behaviour&, Image*, const std::array<std::string, 6>&,
                                     const std::string&);

void LeaveAfterResponse(Behaviour& owner, Image* top, SpritePtr blank, Ref<Animation> panel,
                        const std::string& clip, std::function<void()> next) {
    // Blanked before the panel leaves, so the next question does not come in with the old picked
    // view.
    if (top) top->sprite = std::move(blank);
    // With no scorer there is nothing to play the clip, so `next` runs at once; otherwise the
    // chain of questions would stop here.
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
        owner.StartCoroutine(scorer->AnimPlay(std::move(panel), clip, std::move(next)));
    else if (next)
        next();
}

void LookFromAbove::Awake() {
    // Both lists have to be loaded before Start, whose first question indexes them.
    frontSprites = Sprites::LoadAll(kLookFromAboveFronts);
    topSprites = Sprites::LoadAll(kLookFromAboveTops);
    // The result is not used: a wrong count is logged and the game goes on, with null sprites for
    // indexes the lists lack.
    LookFromAbovePicturesComplete(frontSprites, topSprites);
    // Holds only until the first question, when LevelSelection replaces it with the end of the
    // answer range.
    totalSprites = int(frontSprites.size());
}

void LookFromAbove::Start() {
    responseTime = look_from_above::kFirstResponseTime;
    repeatedSpriteIndex = -1;
    // SpriteAssigning resets colours by this count before it works out the new one, so the first
    // call touches the first shelf's options only.
    currentTotalSprites = 3;
    if (GameObject* shelf = secondShelf.get()) shelf->SetActive(false);
    SpriteAssigning();
}

// Turns the count of right answers into the range for the next draw; a missing scorer counts as 0.
// With 10 right answers the range is 12 to 18, so pictures 12 to 17 can be drawn.
void LookFromAbove::LevelSelection() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    const look_from_above::AnswerRange range =
        look_from_above::RangeFor(scorer ? scorer->totalCorrectAnswers : 0);
    miniSpritNum = range.begin;
    totalSprites = range.end;
}

void LookFromAbove::SideSpritesAssigning() {
    const int s = spriteNum[0];
    if (s >= look_from_above::kPictureCount) return;
    const int d = look_from_above::Direction(s);
    for (int i = 1; i < currentTotalSprites; ++i) spriteNum[size_t(i)] = s + d * i;
}

// Sets up one question. Start calls it first, and later calls come from ResponseImageOff once the
// leaving clip has ended, so each answered question leads to the next.
void LookFromAbove::SpriteAssigning() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // After the play's end no new question is set up.
    if (scorer && scorer->playEnded()) return;
    // Cleared only past the play-end check, so after the last answer further presses stay ignored
    // and the block stays up.
    answering_ = false;
    // Only the options of the question before get their colour back: options 4 to 6 keep the
    // scene's tint the first time they are shown.
    for (int i = 0; i < currentTotalSprites; ++i)
        if (Image* option = topView[size_t(i)].get())
            option->color = KivoScoringSystem::visibleColor();
    const int correct = scorer ? scorer->totalCorrectAnswers : 0;
    currentTotalSprites = look_from_above::OptionCount(correct);
    // At 2 right answers there are still three options and the shelf is off; at 3 there are six
    // and it opens.
    if (GameObject* shelf = secondShelf.get()) shelf->SetActive(currentTotalSprites == 6);
    // Not waited for: the rest of the question is set up in this same call.
    if (scorer) StartCoroutine(scorer->AnimPlay(gameAnimPanel, panelEntranceAnim, nullptr));
    LevelSelection();

    // The answer just shown is the one to avoid, so it is read before spriteNum[0] is overwritten
    // below.
    repeatedSpriteIndex = spriteNum[0];
    const int s =
        look_from_above::DrawAnswer({miniSpritNum, totalSprites}, repeatedSpriteIndex, draw);
    repeatedSpriteIndex = s;
    spriteNum[0] = s;
    const SpritePtr front = At(frontSprites, s);
    if (Image* f = frontImage.get()) f->sprite = front;
    Debug::Log(front ? front->name : "no front picture " + std::to_string(s));

    // Both bounds are included. The slot is drawn after the answer, as in NextQuestion, so a
    // seeded draw must supply its values in that order.
    frontSpriteIndex = draw(0, currentTotalSprites - 1);
    Debug::Log("current totol sprites  " + std::to_string(currentTotalSprites));
    SideSpritesAssigning();
    // The strip shifted by the answer's slot; slots past the last picture take free lower ones.
    const std::vector<int> pictures =
        look_from_above::OptionPictures(s, frontSpriteIndex, currentTotalSprites);
    // `pictures` has one entry per option in use, so the loop must not run past
    // currentTotalSprites. Answer 5 in slot 1 of three options gives pictures 6, 5 and 8.
    for (int i = 0; i < currentTotalSprites; ++i)
        if (Image* option = topView[size_t(i)].get())
            option->sprite = At(topSprites, pictures[size_t(i)]);
    // Taps are let through last, when the options already show the new pictures.
    if (GameObject* block = blockObject.get()) block->SetActive(false);
    ++questions;
}

void LookFromAbove::OptionPressed(Image* buttonImage) {
    // One answer a question: the block covers the options, and a press that gets past it anyway
    // (a second press in the same frame) is ignored.
    if (!buttonImage || answering_) return;
    answering_ = true;
    currentAnimClip = PlayOptionPress(*this, buttonImage, answerAnimClip, currentAnimClip);
    Debug::Log("top image name " + (buttonImage->sprite ? buttonImage->sprite->name : ""));
    // AnswerValidation takes no argument and reads the tapped option from here.
    pressedButtonImage = Ref<Image>(buttonImage);
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    Media::PlaySound(buttonAudioSource.get(), scorer ? scorer->buttonSound : nullptr, 0.15f,
                     "button");
    // Stays up through the check and the response, until SpriteAssigning sets up the next
    // question.
    if (GameObject* block = blockObject.get()) block->SetActive(true);
    Delay();
}

void LookFromAbove::Delay() {
    StartCoroutine(AnswerValidation());
}

Routine LookFromAbove::AnswerValidation() {
    Image* pressed = pressedButtonImage.get();
    // The sprite is copied out before the waits, so the raw pointer `pressed` is not used after
    // them.
    const SpritePtr picked = pressed ? pressed->sprite : nullptr;
    const SpritePtr answer = At(topSprites, spriteNum[0]);
    // Compares sprite objects, not indexes, which works because the options take their sprites
    // from topSprites. Testing `picked` first keeps a missing picture from matching a missing
    // answer.
    const bool right = picked && picked == answer;
    if (right) {
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) scorer->CorrectAnswer();
        co_await WaitForSeconds{0.3f};
        // Looked up again after the wait instead of keeping a pointer across it.
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
            scorer->CorrectAnswerResponseImage(responseTime);
        // Lowered after the scorer has received the old value, so on the first right answer the
        // scorer gets 0.6 and ResponseImageOff waits 0.5. A wrong answer leaves the time as it is.
        responseTime = look_from_above::ResponseTimeAfterRight(responseTime);
    } else {
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) scorer->WrongAnswer();
        co_await WaitForSeconds{0.4f};
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
            scorer->WrongeAnswerResponseImage(responseTime);
    }
    // Both outcomes meet here, so a wrong answer is not asked again.
    if (Image* top = topImage.get()) top->sprite = picked;
    StartCoroutine(ResponseImageOff());
}

Routine LookFromAbove::ResponseImageOff() {
    co_await WaitForSeconds{responseTime};
    // The callback runs after the leaving clip, when the game object may be gone, so it carries a
    // Ref and tests it instead of capturing `this`.
    Ref<LookFromAbove> self(this);
    LeaveAfterResponse(*this, topImage.get(), blankSprite, gameAnimPanel, panelLeavingAnim, [self] {
        if (LookFromAbove* game = self.get()) game->SpriteAssigning();
    });
}

}  // namespace kq
