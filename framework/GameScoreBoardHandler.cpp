// The score board: table, captions, the two screens that pop in, the advertisement and the buttons.
#include "framework/GameScoreBoardHandler.h"

#include "engine/core/GameObject.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/ScoreTable.h"
#include "services/AdsManager.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/ResultOutbox.h"
#include "services/SuccessAnswer.h"
#include "services/rtl/RtlLabel.h"
#include "services/ui/CommanResources.h"

namespace kq {

namespace {
// Row colours for a scene without a CommanResources instance. When there is one, OpenScreen takes
// currentScoreClr and otherScoreClr from it.
const Color kCurrentScoreColor{1.0f, 0.78f, 0.2f, 1.0f};
const Color kOtherScoreColor{1.0f, 1.0f, 1.0f, 0.35f};

// Labels are optional links: an unset or destroyed one is skipped, so a board with fewer labels
// still opens.
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->set_text(text);
}
// Lower-cases the translated word. Before the app's translation is loaded it falls back to "pts".
std::string PointsWord() {
    if (!GlobalScript::app_Translation) return "pts";
    return text::ToLower(GlobalScript::app_Translation->mainMenuPanels.Stat.ranksPtsText);
}
// Points into the shared translation and owns nothing. Null means the texts are not loaded, and
// callers then leave the labels as they are.
const ScoreBoardPanel* BoardTexts() {
    if (!GamesTranslationManager::game_Translation) return nullptr;
    return &GamesTranslationManager::game_Translation->gamePlayData.scoreBoardPanel;
}
}  // namespace

void GameScoreBoardHandler::Start() {
    Captions();
}

// Polled each frame, because the outbox can send the result while the board is open. The text is
// set just before the line appears, and SetActive is called only when the state changes.
void GameScoreBoardHandler::Update() {
    Text* line = resultWaitingText.get();
    if (!line) return;
    const std::string& key = ApiHandler::lastResultKey;
    const bool waiting = !key.empty() && ResultOutbox::Contains(key);
    if (waiting && !line->gameObject()->activeSelf()) SetRtlText(line, ResultWaitingText());
    if (line->gameObject()->activeSelf() != waiting) line->gameObject()->SetActive(waiting);
}

// Reached from Start, or from OpenScreen when the board opens before Start has run.
void GameScoreBoardHandler::Captions() {
    captionsDone_ = true;
    if (const ScoreBoardPanel* t = BoardTexts()) {
        SetText(change_Text, t->changeGameText);
        SetText(legendText, t->legend_Text);
        SetText(newTopScoreLable_Text, t->newTopScore_Text);
        SetText(continueLegendText, t->continueLegend_Text);
        SetText(earnedPoint_Lable_Text, t->earnedPoints_Text);
    }
    SetText(legendPtsText, PointsWord());
}

// Fills the labels first, then chooses the part to show, and only then activates the object and
// starts the advertisement timer on it.
void GameScoreBoardHandler::OpenScreen(int score) {
    if (!captionsDone_) Captions();
    currentScore = score;
    // Only this game's answer counts: an earlier game's best scores never show here.
    const APIUserGameData& info = GlobalScript::userGameInfo;
    const int gameId = GlobalScript::gameData.GameId(0);
    topScores.clear();
    // A failed reply or another game's id leaves the list empty, so the table is built from this
    // play alone.
    if (Succeeded(info) && info.data.game_id == gameId) topScores = info.data.top_scores;

    SetText(gameName_Text, text::ToUpper(GlobalScript::gameListData.name));
    SetText(earnedPoint_Text, std::to_string(score));
    std::vector<int> server;
    for (const TopScores& t : topScores) server.push_back(t.score);
    const std::string pts = PointsWord();
    // Gets the server's scores and this play's score separately. That is why the play joins
    // topScores only afterwards: added earlier, it would be counted twice. legendScoreAppear is
    // read below, so this call has to come first.
    auto rows = BuildScoreTable(server, score, int(pointDatas.size()), GlobalScript::RightToLeft(),
                                pts, currentScoreDone, legendScoreAppear);
    topScores.push_back(TopScores{score});
    // Stops at the shorter of the two lists, so neither a short table nor a scene with fewer rows
    // is read past its end.
    for (size_t i = 0; i < rows.size() && i < pointDatas.size(); ++i) {
        SetText(pointDatas[i].numberText, rows[i].number);
        SetText(pointDatas[i].scoreText, rows[i].score);
        SetText(pointDatas[i].ptsText, rows[i].pts);
        if (Image* bg = pointDatas[i].scoreBg.get()) {
            const CommanResources* res = CommanResources::Instance.get();
            bg->color = rows[i].current ? (res ? res->currentScoreClr : kCurrentScoreColor)
                                        : (res ? res->otherScoreClr : kOtherScoreColor);
        }
    }
    // Without a player picture, the sprite the scene gave the avatar stays.
    if (legendScoreAppear) {
        if (Image* avatar = PlayerAvtar.get())
            if (GlobalScript::playerAvtar) avatar->sprite = GlobalScript::playerAvtar;
        SetText(newTopScoreLegendText, std::to_string(score));
    }

    ApiHandler* api = ApiHandler::Instance();
    const bool training = api && api->trainingBool;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // The main button's caption is chosen once: replayCountBool is set below, and while it stays
    // set a later opening keeps the caption. A tutorial or a missing scorer skips the choice.
    if (!GamePlayUIController::tutorialBool && scorer && !scorer->replayCountBool) {
        int unusedPlan = 0;
        MainButtonCaption caption = ChooseMainCaption(
            training, api ? api->currentGameToPlay : unusedPlan, api ? api->totalTrainingGames : 0,
            scorer->saveLevels && scorer->levelSelectionPanel, api && api->levelBasedBool, gameId);
        if (const ScoreBoardPanel* t = BoardTexts()) {
            const std::string& text = caption == MainButtonCaption::Done   ? t->gamePlayDoneText
                                      : caption == MainButtonCaption::Next ? t->gamePlayNextText
                                                                           : t->gamePlayReplayText;
            SetText(replayButtonText, text);
        }
        scorer->replayCountBool = true;
    }
    if (GameObject* change = changeGameBtn.get()) change->SetActive(!training);
    OpenPart(legendScoreAppear);
    gameObject()->SetActive(true);
    StartCoroutine(AdTimer());
}

// Shows one part and hides the other, then pops its elements in one after another. The delay
// follows the list index, so skipped buttons and empty entries keep their slot: index 4 starts
// after 0.8 s and is full size at 1.0 s.
void GameScoreBoardHandler::OpenPart(bool legend) {
    if (GameObject* f = FinalScoreBoard.get()) f->SetActive(!legend);
    if (GameObject* l = LegendScoreBoard.get()) l->SetActive(legend);
    auto& elements = legend ? legendScreenElements : finalScreenElements;
    for (size_t k = 0; k < elements.size(); ++k) {
        GameObject* e = elements[k].get();
        if (!e) continue;
        // Buttons stand whole from the first frame: a button scaled to nothing takes no tap.
        if (e->GetComponent<Button>()) {
            e->transform()->set_localScale(Vector3::one());
            continue;
        }
        e->transform()->set_localScale(Vector3::zero());
        Tweens::Scale(e->transform(), Vector3::one(), 0.2f)
            ->SetEase(Ease::Linear)
            ->SetDelay(0.2f * float(k))
            ->SetUpdate(true);
    }
}

// Counts real time, so a paused game clock does not hold it up. A button may have used the board's
// advertisement during the three seconds, hence the test after the wait.
Routine GameScoreBoardHandler::AdTimer() {
    co_await WaitForSecondsRealtime{3.0f};
    if (!adDisplayed) {
        adDisplayed = true;
        ShowAd(nullptr);
    }
}

// A null continuation becomes an empty function, so each route below can call or pass on `then`
// without testing it.
void GameScoreBoardHandler::ShowAd(std::function<void()> continuation) {
    const std::string& type = GlobalScript::adType;
    std::function<void()> then = continuation ? std::move(continuation) : [] {};
    if ((type == "unity" || type == "admob") && showAd) {
        showAd(type, then);
    } else if (AdsManager* ads = AdsManager::instance()) {
        ads->ShowAdOfType(type, then);  // runs `then` at once for other kinds
    } else {
        then();
    }
    if (ApiHandler* api = ApiHandler::Instance()) api->ApiAdsSelection();
}

// The shell's callback runs before the final board replaces the legend screen.
void GameScoreBoardHandler::ClickToContinue() {
    if (GlobalScript::continueBtnAction) GlobalScript::continueBtnAction();
    OpenPart(false);
}

// Takes the slot's address and reads it only when the action runs, so a callback set or cleared
// during the advertisement is respected. The slot must outlive the advertisement; both callers
// pass static members.
void GameScoreBoardHandler::ActAfterAd(const std::function<void()>* slot) {
    auto act = [slot] {
        if (*slot) (*slot)();
    };
    if (adDisplayed) {
        act();
    } else {
        // Set before the advertisement starts, so that AdTimer, firing while it is open, does not
        // show a second one.
        adDisplayed = true;
        ShowAd(act);
    }
}

void GameScoreBoardHandler::ClickToReplay() {
    ActAfterAd(&GlobalScript::ReplayBtnAction);
}

void GameScoreBoardHandler::ClickToChangeGame() {
    ActAfterAd(&GlobalScript::ChangeGameBtnAction);
}

}  // namespace kq
