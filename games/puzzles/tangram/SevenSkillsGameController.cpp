/*
 * Runs a shape from the moment its pieces are all in place to the choice of the next one. When the
 * shared count reaches seven, Update calls EndingPanel, which plays the glow and passes control to
 * Results through a callback. Results rates the time, fills the scorer's fields, calls the scorer
 * and then stores the stars; outside the tutorial it also starts the star coroutine, paced by the
 * clip length that Awake measured. NextQuestion takes down what Results showed and leaves the play
 * view. Panels, labels and pieces are tested for null, so a scene without one skips that step.
 */
#include "games/puzzles/tangram/SevenSkillsGameController.h"

#include <numeric>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameInput.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/tangram/Levels_SevenBoardsOfSkills.h"
#include "games/puzzles/tangram/Timer_Upward.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SceneNames.h"

namespace kq {

namespace {
// Results takes the tutorial ending while this key reads 0; NextQuestion stores 1 when the
// tutorial shape is left.
constexpr const char* kTutorialKey = "SevenBoardsT";

// The audio source sits on the scorer's own object; without a scorer or a source there is nothing
// to stop.
void StopAudio(KivoScoringSystem* k) {
    if (!k) return;
    if (auto* a = k->gameObject()->GetComponent<AudioSource>()) a->Stop();
}
}  // namespace

void SevenSkillsGameController::Show(const Ref<GameObject>& panel, bool shown) {
    if (GameObject* p = panel.get()) p->SetActive(shown);
}

void SevenSkillsGameController::Awake() {
    instance_ = this;
    // Child 0 is skipped, so piece 0 is child 1 and piece 6 is child 7. With fewer children the
    // remaining references stay empty, and RotateTheTrangram passes over them.
    if (Transform* parent = tranPieces.get())
        for (int i = 0; i < tangram::kPieces && i + 1 < parent->childCount(); ++i)
            tranPiece[std::size_t(i)] = parent->GetChild(i + 1);
    // Position in the hierarchy is the index: Results and NextQuestion look pictures up by
    // currentLevel and currentShapeNum, so reordering these children would show the wrong picture.
    if (Transform* results = resultImageParent.get())
        for (int b = 0; b < tangram::kBoards && b < results->childCount(); ++b) {
            Transform* board = results->GetChild(b);
            for (int s = 0; s < tangram::kShapesPerBoard && s < board->childCount(); ++s)
                levelShapes[std::size_t(b)].currentShape[std::size_t(s)] =
                    board->GetChild(s)->gameObject();
        }
    for (std::size_t i = 0; i < levelEndStars.size(); ++i)
        if (Image* star = levelEndStars[i].get())
            starAnimation[i] = star->gameObject()->GetComponent<Animation>();
    // The first star is measured for all three, since they play the same clip. The added 0.1 s
    // keeps one star's animation clear of the next: a 0.5 s clip gives a wait of 0.6 s.
    GameObject* first = levelEndStars[0] ? levelEndStars[0]->gameObject() : nullptr;
    starAnimLength = Media::ClipLength(first, starAnimClip) + 0.1f;
    starAnimName = starAnimClip;
}

void SevenSkillsGameController::OnDestroy() {
    // If a newer controller has already registered itself in Awake, its registration must survive
    // the destruction of this one.
    if (instance_.get() == this) instance_ = nullptr;
}

void SevenSkillsGameController::Start() {
    // Static members outlive the scene. A completed flag left over from an earlier visit would
    // stop Update from ending the next shape.
    currentPieceIndex = -1;
    shapedCompletedBool = false;
    pauseBool = false;
    if (!GamePlayUIController::tutorialBool)
        for (const Ref<GameObject>& hand : handAnimObj) Show(hand, false);
}

void SevenSkillsGameController::Update() {
    // The back key acts once per press.
    if (GameInput::GetKeyDown(KeyCode::Escape) && gamePlayPanel && gamePlayPanel->activeSelf())
        GamePause();
    if (totalCorrectPieces == tangram::kPieces && !shapedCompletedBool) {
        // The flag lets one full count start the ending once. Until it is cleared again, a count
        // of seven has no effect here.
        EndingPanel();
        shapedCompletedBool = true;
    }
}

void SevenSkillsGameController::TotalCorrectPieceCount() {
    // The flags are 0 or 1, so the sum is the number of pieces in place. Update reads only this
    // total, so a change to correctPieces counts once this has run.
    totalCorrectPieces = std::accumulate(correctPieces.begin(), correctPieces.end(), 0);
}

void SevenSkillsGameController::RotateTheTrangram(float angle) {
    // At -1 no piece has been released yet: the button still sounds, but nothing turns.
    if (currentPieceIndex >= 0 && currentPieceIndex < tangram::kPieces)
        if (Transform* piece = tranPiece[std::size_t(currentPieceIndex)].get()) {
            const Vector3 e = piece->localEulerAngles();
            const tangram::Angles turned = tangram::Turn({e.x, e.y, e.z}, angle);
            piece->set_localEulerAngles({turned.x, turned.y, turned.z});
        }
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        k->PlaySound(k->buttonSound, 0.15f, "button");
}

void SevenSkillsGameController::GamePause() {
    // Hiding the panel also disarms the back key, because Update tests activeSelf before pausing;
    // Resume arms it again.
    Show(gamePlayPanel, false);
    pauseBool = true;
}

void SevenSkillsGameController::Resume() {
    Show(gamePlayPanel, true);
}

void SevenSkillsGameController::TutorialPanelClose() {
    Show(gamePlayUIPanel, false);
    Show(tutorialEndPanel, false);
}

void SevenSkillsGameController::EndingPanel() {
    // The callback can run after this controller is gone, so it captures a reference and checks it
    // instead of using the raw pointer.
    Ref<SevenSkillsGameController> self(this);
    // The glow is shown only while it plays.
    if (Animation* glow = levelEndGlowAnim.get()) glow->gameObject()->SetActive(true);
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        StartCoroutine(k->AnimPlay(levelEndGlowAnim, levelEndGlowAnimClip, [self] {
            SevenSkillsGameController* c = self.get();
            if (!c) return;
            if (Animation* glow = c->levelEndGlowAnim.get()) glow->gameObject()->SetActive(false);
            c->Results();
        }));
    else
        Results();
    totalCorrectPieces = 0;
}

void SevenSkillsGameController::Results() {
    KivoScoringSystem* k = KivoScoringSystem::instance();
    const int board = Levels_SevenBoardsOfSkills::currentLevel;
    const int shape = Levels_SevenBoardsOfSkills::currentShapeNum;
    if (PlayerPrefs::GetInt(kTutorialKey) != 0) {
        Show(shapeCompletePanel, true);
        // Both indexes come from the level screen's static state and are checked before they reach
        // the fixed arrays; outside the range no picture is shown.
        if (board >= 0 && board < tangram::kBoards && shape >= 0 &&
            shape < tangram::kShapesPerBoard)
            Show(levelShapes[std::size_t(board)].currentShape[std::size_t(shape)], true);
        Show(gamePlayUIPanel, false);
        int seconds = 0;
        if (Timer_Upward* t = timer_Upward.get()) {
            // The time must be read before the clock is zeroed, or each shape would be rated as
            // finished in 0 seconds.
            seconds = t->TotalSeconds();
            t->min = 0;
            t->sec = 0;
        }
        totalStar = tangram::StarsForTime(seconds);
        if (k) k->currentGameLevelIndex = tangram::LevelIndexForStars(totalStar);
        for (int i = totalStar; i < 3; ++i)
            if (Image* star = levelEndStars[std::size_t(i)].get()) star->sprite = normalStarSprite;
        StartCoroutine(StarsAnimation());
    } else {
        Show(tutorialEndPanel, true);
        // The tutorial shape gets three stars and level index 1 whatever the time, and its clock
        // is not zeroed in this branch.
        totalStar = 3;
        if (k) {
            k->PlaySound(k->gameEndSound, 0.15f, "game end");
            k->currentGameLevelIndex = 1;
        }
    }
    Show(gamePlayPanel, false);
    if (Timer_Upward* t = timer_Upward.get()) t->timerBool = true;
    if (k) {
        // The newest shape's stars keep the rating list in step with the server's.
        if (k->unlock_level == k->level)
            if (ApiHandler* api = ApiHandler::Instance())
                tangram::RecordRating(api->levels_Rating, k->level, totalStar);
        // These fields are set before CorrectAnswer and LevelControl so that both calls find this
        // shape's values.
        k->levelRating = totalStar;
        // Measured against 120 seconds and not capped here: 60 s gives 0.5, 180 s gives 1.5.
        k->level_performance = k->gameTimeSec / 120.0f;
        k->levelDependentIndex = 0;
        k->CorrectAnswer();
        k->LevelControl();
    }
    if (Levels_SevenBoardsOfSkills* levels = levels_SevenBoardsOfSkills.get())
        levels->StarsDataSaving();
    WriteCaptions();
    if (Text* t = scoreText.get())
        if (k && k->scoreText) t->set_text(k->scoreText->text());
    if (Text* t = timeText.get())
        if (Timer_Upward* clock = timer_Upward.get(); clock && clock->timerText)
            t->set_text(clock->timerText->text());
}

void SevenSkillsGameController::WriteCaptions() {
    // The English words are the fallback. Each is replaced separately, so an empty translation of
    // one leaves its label readable.
    std::string score = "SCORE", time = "TIME";
    if (GamesTranslationManager::game_Translation) {
        const auto& other =
            GamesTranslationManager::game_Translation->gamePlayData.OtherGameInformation;
        if (!other.gamePlayScoreText.empty()) score = other.gamePlayScoreText;
        if (!other.time.empty()) time = other.time;
    }
    // Captions go to the side where reading starts and values to the opposite side, so the two
    // swap places for right-to-left languages.
    const bool rtl = GlobalScript::RightToLeft();
    const TextAnchor caption = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    const TextAnchor value = rtl ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    if (Text* t = levelEndScoreText.get()) {
        t->set_text(score);
        t->alignment = caption;
    }
    if (Text* t = levelEndTimeText.get()) {
        t->set_text(time);
        t->alignment = caption;
    }
    for (Text* t : {scoreText.get(), timeText.get()})
        if (t) t->alignment = value;
}

Routine SevenSkillsGameController::StarsAnimation() {
    // An earlier shape may have left stars golden, so all three start plain before the first wait.
    for (const Ref<Image>& star : levelEndStars)
        if (star) star->sprite = normalStarSprite;
    co_await WaitForSeconds{starAnimLength};
    // With a wait of 0.6 s and two stars, the first turns golden at 0.6 s, the second at 1.2 s,
    // and the routine ends at 1.8 s. With no stars it ends after the first wait.
    for (int x = 0; x < totalStar && x < 3; ++x) {
        if (Image* star = levelEndStars[std::size_t(x)].get()) {
            star->sprite = goldenStarSprite;
            Media::PlayClip(star->gameObject(), starAnimName);
        }
        if (KivoScoringSystem* k = KivoScoringSystem::instance())
            k->PlaySound(starSound, 0.15f, "star");
        co_await WaitForSeconds{starAnimLength};
    }
}

void SevenSkillsGameController::NextQuestion() {
    KivoScoringSystem* k = KivoScoringSystem::instance();
    StopAudio(k);
    // Copied before UnlockingNextLevel is called, so the picture hidden is the one belonging to
    // the finished shape.
    const int board = Levels_SevenBoardsOfSkills::currentLevel;
    const int shape = Levels_SevenBoardsOfSkills::currentShapeNum;
    if (board >= 0 && board < tangram::kBoards && shape >= 0 && shape < tangram::kShapesPerBoard)
        Show(levelShapes[std::size_t(board)].currentShape[std::size_t(shape)], false);
    if (GamePlayUIController::tutorialBool) {
        // Storing the key and clearing the tutorial flag together makes the next shape end with a
        // timed rating.
        PlayerPrefs::SetInt(kTutorialKey, 1);
        GamePlayUIController::tutorialBool = false;
        GamePlayUIController::levelReplayBool = false;
        Show(tutorialEndPanel, false);
        Show(skipButton, false);
    }
    Show(shapeCompletePanel, false);
    if (Levels_SevenBoardsOfSkills* levels = levels_SevenBoardsOfSkills.get())
        levels->UnlockingNextLevel();
    totalCorrectPieces = 0;
    if (k) k->PlaySound(k->buttonSound, 0.15f, "button");
    ApiHandler* api = ApiHandler::Instance();
    // A training run loads the menu scene; otherwise the scene stays loaded and the board screen
    // is shown over it.
    if (api && api->trainingBool) {
        Overlay::ShowLoading();
        SceneManager::LoadScene(gamesMenuScene);
    } else {
        Show(levelSelectionPanel, true);
    }
    Time::timeScale = 1.0f;
    StopAudio(k);
    // The player may leave while a star is still animating, so its clip is stopped here.
    for (const Ref<Animation>& a : starAnimation)
        if (Animation* anim = a.get()) anim->Stop();
}

}  // namespace kq
