// The older leaderboard: the board request and its answer, the league lists, the bars, the
// country choice, the unlocked-league pop-up and the monthly winners.
#include "legacy/KivoLeaderBoard.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/Record.h"
#include "engine/net/Url.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "legacy/APIsManager.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/LeagueRules.h"
#include "legacy/LegacyMenuRules.h"
#include "legacy/LegacyPicture.h"
#include "legacy/LegacyRequest.h"
#include "legacy/Panels.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/records/OlderClientRecords.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

using legacy::Show;

namespace {

void SetLabel(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.get()) t->set_text(value);
}

void Tint(const Ref<Image>& image, Color color) {
    if (Image* i = image.get()) i->color = color;
}

void Fill(const Ref<Image>& image, float fill) {
    if (Image* i = image.get()) i->set_fillAmount(fill);
}

// Drops the fraction rather than rounding: 1250.9 becomes "1250".
std::string Number(float value) {
    return std::to_string(static_cast<long long>(value));
}

// Child `i` of `parent`'s object, or null.
GameObject* ChildOf(Transform* parent, int i) {
    // Only the upper bound is checked, so callers must pass an index of 0 or more.
    return parent && i < parent->childCount() ? parent->GetChild(i)->gameObject() : nullptr;
}

Text* ChildText(Transform* parent, int i) {
    GameObject* o = ChildOf(parent, i);
    return o ? o->GetComponent<Text>() : nullptr;
}

}  // namespace

// Reads the stored direction on each call, so a language change counts from the next use without
// any refresh here.
bool KivoLeaderBoard::Rtl() const {
    return PlayerPrefs::GetString("languageDir") == "rtl";
}

// An index outside the table, negative ones included, gives white, so callers need no check of
// their own.
Color KivoLeaderBoard::RankColor(int index) const {
    return index >= 0 && size_t(index) < rankColor.size() ? rankColor[size_t(index)]
                                                          : Color::white();
}

SpritePtr KivoLeaderBoard::RankSprite(int index) const {
    return index >= 0 && size_t(index) < rankSprites.size() ? rankSprites[size_t(index)] : nullptr;
}

// Collects what the scene provides and starts the winners' request. The board itself is requested
// in OnEnable, and TopMonthlyWinner waits for that outcome before it fills its rows.
void KivoLeaderBoard::Awake() {
    myRank.clear();
    Transform* buttons = ranksMainButtonsParent.get();
    totalRanks = buttons ? buttons->childCount() : 0;
    // The scene may name each button's fill; otherwise it is the button's first image.
    if (filledRankImages.size() != size_t(totalRanks)) {
        // Emptied first so that an incomplete list from the scene is not mixed with the images
        // found here. Inactive children are searched too, and a button without an image gives a
        // null entry that Fill skips.
        filledRankImages.clear();
        for (int i = 0; i < totalRanks; ++i)
            filledRankImages.push_back(
                buttons->GetChild(i)->gameObject()->GetComponentInChildren<Image>(true));
    }
    gameSelectionMenu = GetComponent<GameSelectionMenu>();
    // The rays are child 0 of the panel's child 1. If either is missing, istWinnerAnimParent is
    // left alone and ColourWinner colours only what it finds.
    if (GameObject* you = youWinnerPanel.get())
        if (GameObject* anim = ChildOf(you->transform(), 1))
            if (GameObject* rays = ChildOf(anim->transform(), 0))
                istWinnerAnimParent = rays->transform();
    StartCoroutine(TopMonthlyWinner());
}

// Each enabling asks for a fresh board. A request still under way is overtaken through the request
// number.
void KivoLeaderBoard::OnEnable() {
    StartCoroutine(LeaderBoardData(GlobalScript::CountryCode()));
}

// Requests the board for one country, shows the figures at once, then waits for the picture and
// the screen texts before it builds the country choice, the league lists and the bars. A failure
// ends in BoardFailed, which leaves the earlier figures in place.
Routine KivoLeaderBoard::LeaderBoardData(std::string currentCountryCode) {
    // Both flags are cleared before asking, because TopMonthlyWinner waits until one of them is
    // set.
    leaderBoardLoadingBool = false;
    boardFailed_ = false;
    // Numbers the requests so that a late answer can be told apart. If request 1 answers after
    // request 2 has started, it finds boardRequest_ at 2 and stops before showing anything.
    const int request = ++boardRequest_;
    ApiHandler* handler = ApiHandler::Instance();
    if (!handler) {
        BoardFailed("no current client to ask");
        co_return;
    }
    // Outside input goes into the address only as a plain, escaped code.
    const std::string code = legacy::SafeCountryCode(currentCountryCode);
    const std::string address = handler->baseUrl + "users-points?code=" + EscapeQueryValue(code) +
                                "&language_id=" + std::to_string(GlobalScript::LanguageInd());
    kq::Leaderboard body;
    body.is_me = false;
    // Shared, so the reply stays alive for as long as this routine or the sending one still holds
    // it.
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(BuildLegacyRequest(address, legacy_rows::kUsersPoints,
                                           GlobalScript::SessionToken(), LegacyBody(body)),
                        legacy_rows::kUsersPoints, reply);
    if (request != boardRequest_) co_return;  // a newer request owns the screen
    kq::Leaderboard board;
    if (reply->connectionFailed()) {
        BoardFailed(reply->response().error);
        co_return;
    }
    // A successful HTTP status is not enough: the body can itself carry a refusal, or fail to
    // parse. A logged "HTTP 200" therefore means that the body was the reason.
    if (!reply->response().isHttpSuccess() || legacy::StatusRefused(reply->body()) ||
        !kq::json::FromJson(reply->body(), board)) {
        BoardFailed("HTTP " + std::to_string(reply->response().status));
        co_return;
    }
    // Comes before the picture is fetched, so names and points do not wait for a slow image.
    ShowBoard(board);
    // The user's picture, then the countries, the lists and the bars.
    std::vector<Ref<Image>> avatarTargets{userAvatar};
    co_await legacy::FetchPicture(board.image, std::move(avatarTargets));
    // Kept in a member because the winner's card needs the same picture, and TopMonthlyWinner may
    // ask for it later.
    if (Image* a = userAvatar.get()) userAvatarSprite = a->sprite;
    ShowWinnerPicture();
    // The board can answer before the screen texts are in: the league names and the pop-up
    // wait a while for them rather than show empty captions.
    for (float waited = 0; !AppTranslationManager::mainAppTranslationDone && waited < 10.0f;
         waited += Time::unscaledDeltaTime)
        co_await nullptr;
    // The picture and up to ten seconds of waiting for the texts lie behind this point, so the
    // number is compared again before the lists are rebuilt.
    if (request != boardRequest_) co_return;
    const bool rtl = Rtl();
    if (Text* t = chooseCountryText.get()) {
        t->set_text(rtl ? board.choose_country : text::ToUpper(board.choose_country));
        t->alignment = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    }
    const auto& texts = AppTranslationManager::app_Translation;
    if (texts) {
        const auto& m = texts->mainMenuPanels;
        // Gives an empty name when the translation has fewer entries than there are leagues.
        auto league = [&](int i) {
            return i < int(m.Stat.rankNameWithLeague.size()) ? m.Stat.rankNameWithLeague[size_t(i)]
                                                             : std::string();
        };
        const std::string save = m.Account.saveButtonText;
        SetLabel(saveButtonText, rtl ? save : text::ToUpper(save));
        SetLabel(currentLeagueName, rtl ? league(usersLevel) : text::ToUpper(league(usersLevel)));
        // The highest league has no next one, so its caption is left as it is.
        if (usersLevel < legacy::kLeagues - 1)
            SetLabel(nextLeagueName,
                     rtl ? league(usersLevel + 1) : text::ToUpper(league(usersLevel + 1)));
    }
    // These two lists run in parallel: entry i of both is the same country. Update finds the index
    // in countriesToggle and SaveCountry uses it in countryCode, so they have to be cleared and
    // filled together.
    countryCode.clear();
    countriesToggle.clear();
    EmptyPreviousLeaderBoard(countriesToggleParent.get());
    const std::string stored = PlayerPrefs::GetString("countryCode");
    for (const kq::LeaderBoardData& c : board.countries) {
        if (c.code.empty() && c.name.empty()) continue;
        const Prefab& make = rtl ? countryItemRTL : countryItemLTR;
        if (!make || !countriesToggleParent.get()) break;
        GameObject* item = make();
        item->transform()->SetParent(countriesToggleParent.get(), false);
        item->transform()->set_localScale({1, 1, 1});
        Toggle* toggle = item->GetComponent<Toggle>();
        // Skipped before either list grows, which keeps their indexes in step.
        if (!toggle) continue;
        // The switch joins the group before it may be turned on below, so the group's rule of one
        // choice at a time already applies to it.
        if (ToggleGroup* g = countriesGroup.get()) toggle->set_group(g);
        if (Text* name = ChildText(item->transform(), 1)) name->set_text(c.name);
        countriesToggle.push_back(toggle);
        countryCode.push_back(c.code);
        // Marks the country saved on this device and shows its name. If the server does not offer
        // that code, no switch is turned on here.
        if (stored == c.code) {
            toggle->set_isOn(true);
            SetLabel(countryLabel, c.name);
        }
    }
    FillLeagues(board);
    PerformanceBarFill(usersPoint);
    LevelFillBar();
    LevelUnlocking(usersLevel);
    // The loading panel is shared with the winners' request. While that one is still running, the
    // panel is left for TopMonthlyWinner to hide when its reply is in.
    if (monthlyWinnerLoadingBool)
        if (APIsManager* api = APIsManager::instance()) Show(api->loadingPanel, false);
    Show(skeletonPanel, false);
    Tint(rankRing, RankColor(usersLevel));
}

// The lists, the contents and the colours share one index: 0 wood, 1 silver, 2 bronze, 3 gold, 4
// champion. A change of order has to be made in both arrays and in the colour table.
void KivoLeaderBoard::FillLeagues(const Leaderboard& board) {
    const std::vector<kq::LeaderBoardData>* lists[] = {&board.wood, &board.silver, &board.bronze,
                                                       &board.gold, &board.champion};
    Transform* contents[] = {woodPanelContent.get(), silverPanelContent.get(),
                             bronzePanelContent.get(), goldPanelContent.get(),
                             champPanelContent.get()};
    for (Transform* c : contents) EmptyPreviousLeaderBoard(c);
    for (int l = 0; l < legacy::kLeagues; ++l) {
        // Starts the numbering again for each league, so the first player of every list is number
        // 1.
        countingIndex = 0;
        for (const kq::LeaderBoardData& player : *lists[l])
            LeaderBoardFillData(player.name, player.point, player.image, contents[l], RankColor(l));
    }
}

// Copies the answer into the members that the bars, the pop-up and the winner's card read later,
// and paints what needs no screen texts. The level is clamped before its first use as an index.
void KivoLeaderBoard::ShowBoard(const Leaderboard& board) {
    Show(errorNotice, false);
    usersPoint = board.my_point;
    remaingPoints = board.levelUpValue;
    // The server's league index starts at 0 (wood); anything else is kept inside the tables.
    usersLevel = legacy::ClampLeague(board.my_level);
    myRank = board.my_rank;
    myRankName = board.my_badge;
    SetLabel(nameText, board.name);
    // Lets TopMonthlyWinner go on. It colours the winner's card by usersLevel, which is already
    // set at this point.
    leaderBoardLoadingBool = true;
    const int L = usersLevel;
    for (const Ref<Image>* i : {&rankImage, &mainRankImage, &currentLeagueImage})
        if (Image* image = i->get()) image->sprite = RankSprite(L);
    for (const Ref<Image>* i :
         {&rankRing, &mainRankRing, &mainRankBackground, &levelFilledBar, &mainlevelFilledBar})
        Tint(*i, RankColor(L));
    // The backgrounds take the league's colour at 0.4 opacity, so the filled part of the bar
    // stands out against them.
    Color faint = RankColor(L);
    faint.a = 0.4f;
    Tint(levelFilledBarBG, faint);
    Tint(mainlevelFilledBarBG, faint);
    SetLabel(rankDetailsText, myRankName);
    SetLabel(mainRankText, myRankName);
    SetLabel(remainingPointsText, Number(remaingPoints));
    SetLabel(mainRemainingPointsText, Number(remaingPoints));
    // In the last league there is no next picture: with five sprites and L at 4, the test 5 < 5
    // fails and the next-league images stay unchanged.
    if (L + 1 < int(rankSprites.size())) {
        if (Image* i = nextLeagueImage.get()) i->sprite = RankSprite(L + 1);
        Tint(nextLeagueRing, RankColor(L + 1));
    }
}

// Ends a board request that brought nothing. Setting boardFailed_ also releases TopMonthlyWinner,
// which would otherwise wait for a board that is not coming.
void KivoLeaderBoard::BoardFailed(const std::string& why) {
    Debug::LogWarning("leaderboard not loaded: " + why);
    boardFailed_ = true;
    Show(skeletonPanel, false);
    if (APIsManager* api = APIsManager::instance()) Show(api->loadingPanel, false);
    // What was shown stays; a line says the new board did not come.
    if (GameObject* notice = errorNotice.get()) {
        notice->SetActive(true);
        if (Text* t = notice->GetComponentInChildren<Text>(true))
            t->set_text(Rtl() ? "تعذر تحميل لوحة المتصدرين. حاول مرة أخرى."
                              : "The leaderboard could not be loaded. Try again.");
    }
}

// Accepts null, since the callers pass the scene's holders on without checking them.
void KivoLeaderBoard::EmptyPreviousLeaderBoard(Transform* panel) {
    if (!panel) return;
    for (Transform* child : panel->children()) Destroy(child->gameObject());
}

// Builds one row from the template of the reading direction. The template's child order is fixed:
// 0 number, 1 name, 2 points, 3 ring, 4 the holder whose first child is the picture. A missing
// child is passed over and the rest of the row is still filled.
void KivoLeaderBoard::LeaderBoardFillData(const std::string& name, float point,
                                          const std::string& avatarString, Transform* content,
                                          Color ringColor) {
    const bool rtl = Rtl();
    const Prefab& make = rtl ? rowTemplateRTL : rowTemplateLTR;
    if (!content || !make) return;
    GameObject* row = make();
    // False keeps the template's own local placement instead of preserving its position in the
    // world.
    row->transform()->SetParent(content, false);
    row->transform()->set_localScale({1, 1, 1});
    Transform* r = row->transform();
    if (Text* t = ChildText(r, 1)) t->set_text(name);
    if (Text* t = ChildText(r, 2)) t->set_text(Number(point));
    if (GameObject* ring = ChildOf(r, 3))
        if (Image* i = ring->GetComponent<Image>()) i->color = ringColor;
    // Raised before it is used, so numbering starts at 1, and only after the checks above, so a
    // row that could not be made takes no number.
    ++countingIndex;
    if (Text* t = ChildText(r, 0)) t->set_text(legacy::RowNumber(countingIndex, rtl));
    // Each picture loads in its own routine. The rows stand at once and their images fill in as
    // they arrive.
    if (GameObject* holder = ChildOf(r, 4))
        if (GameObject* picture = ChildOf(holder->transform(), 0))
            StartCoroutine(legacy::FetchPicture(avatarString, {picture->GetComponent<Image>()}));
}

// Sets the points, the user's performance ring and the fill of each league button. When
// PerformanceShare gives no value, the ring keeps its previous fill; otherwise the share is added
// to offset.
void KivoLeaderBoard::PerformanceBarFill(float currentPoints) {
    SetLabel(rankText, myRank);
    SetLabel(pointsText, Number(currentPoints));
    if (auto share = legacy::PerformanceShare(currentPoints))
        Fill(usersPerformanceImage, offset + *share);
    SetLabel(mainPointsText, legacy::PointsLabel(currentPoints));
    // The fills are worked out from both the points and the clamped level, one entry per league
    // button.
    const std::vector<float> fills = legacy::ButtonFills(currentPoints, usersLevel);
    // As many bars as there are buttons.
    for (size_t i = 0; i < fills.size() && i < filledRankImages.size(); ++i)
        Fill(filledRankImages[i], fills[i]);
}

// Picks the league from the points, not from usersLevel, and opens its panel. It closes no other
// panel, so a caller that needs a single open list must hide them first, as RankCheckButton does.
void KivoLeaderBoard::LevelFillBar() {
    const int league = legacy::LeagueOf(usersPoint);
    // Points outside every band give a negative league: no panel opens and the board's bar keeps
    // its fill.
    if (league >= 0) {
        GameObject* panels[] = {woodPanel.get(), silverPanel.get(), bronzePanel.get(),
                                goldPanel.get(), champPanel.get()};
        if (panels[league]) panels[league]->SetActive(true);
        if (auto fill = legacy::LevelFill(usersPoint)) Fill(levelFilledBar, *fill);
    }
    // The main menu's bar follows; above every band it takes what the board's bar shows.
    if (Image* bar = levelFilledBar.get()) Fill(mainlevelFilledBar, bar->fillAmount());
}

// Prepares the texts, the score and the picture of the pop-up on every board, then opens it only
// when the league is higher than the one stored on this device.
void KivoLeaderBoard::LevelUnlocking(int level) {
    const bool rtl = Rtl();
    const auto& texts = AppTranslationManager::app_Translation;
    if (texts) {
        const kq::Stat& s = texts->mainMenuPanels.Stat;
        const std::string message = size_t(level) < s.rankCongratsMessages.size()
                                        ? s.rankCongratsMessages[size_t(level)]
                                        : std::string();
        SetLabel(unlockedRankText1, s.rankCongrats);
        // Null for left-to-right text, so the one test on wrap sends each text either through the
        // line fixer or straight to its label. Right-to-left text also goes straight to the label
        // when there is no fixer.
        ArabicLineFixer* wrap = rtl ? ArabicLineFixer::instance() : nullptr;
        if (wrap && unlockedRankText3.get())
            wrap->SetArabicText(unlockedRankText3.get(), s.rankCongrats2, 6);
        else
            SetLabel(unlockedRankText3, s.rankCongrats2);
        if (wrap && unlockedRankText2.get())
            wrap->SetArabicText(unlockedRankText2.get(), message, 6);
        else
            SetLabel(unlockedRankText2, message);
        SetLabel(istWinnercongratsText, s.rankCongrats);
        if (wrap && firstInRankText.get())
            wrap->SetArabicText(firstInRankText.get(), s.firstInRankText, 5);
        else
            SetLabel(firstInRankText, s.firstInRankText);
        SetLabel(youIstWinnerText, s.firstInRankText);
    }
    SetLabel(unlockedScoreText, Number(usersPoint));
    // The captions are black in leagues 0 and 1 and white from league 2 upwards.
    const Color caption = usersLevel >= 2 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
    for (const Ref<Text>* t : {&unlockedScoreCaption, &unlockedPointsCaption})
        if (Text* x = t->get()) x->color = caption;
    if (Image* i = unlockedRankImage.get()) i->sprite = RankSprite(level);
    // Once per league reached on this device.
    if (PlayerPrefs::GetInt("UserRank") < level) {
        Show(unlockedRankPanel, true);
        // With 1 stored and level 2 reached, the pop-up opens and 2 is stored; the next board at
        // level 2 stays quiet. Falling back to a lower league does not reduce the stored number,
        // so climbing again to 2 shows nothing.
        PlayerPrefs::SetInt("UserRank", level);
    }
}

// Opens the board from the figures already held, without a new request. The five lists are hidden
// before LevelFillBar runs, because that call opens the user's own league and must come last.
void KivoLeaderBoard::RankCheckButton() {
    PerformanceBarFill(usersPoint);
    if (GameSelectionMenu* m = gameSelectionMenu.get()) m->LeaderBoardButton();
    for (const Ref<GameObject>* p :
         {&woodPanel, &silverPanel, &bronzePanel, &goldPanel, &champPanel})
        Show(*p, false);
    Show(leaderBoardPanel, true);
    LevelFillBar();
}

// Shows one list and hides the other four. An index outside 0 to 4 hides them all.
void KivoLeaderBoard::ShowLeague(int league) {
    const Ref<GameObject>* panels[] = {&woodPanel, &silverPanel, &bronzePanel, &goldPanel,
                                       &champPanel};
    for (int i = 0; i < legacy::kLeagues; ++i) Show(*panels[i], i == league);
}

// Follows the country choice by looking at the switches each frame, and only while the choice is
// on screen. If more than one is on, the last in the list decides both the label and the index.
void KivoLeaderBoard::Update() {
    const GameObject* panel = countrySelectionPanel.get();
    if (!panel || !panel->activeInHierarchy()) return;
    for (size_t i = 0; i < countriesToggle.size(); ++i) {
        Toggle* t = countriesToggle[i].get();
        if (!t || !t->isOn()) continue;
        if (Text* name = ChildText(t->transform(), 1)) SetLabel(countryLabel, name->text());
        selectedCountryCodeIndex = int(i);
    }
}

// Applies the choice that Update recorded. The code goes to LeaderBoardData as an argument, so
// that request does not depend on the preference being stored further down.
void KivoLeaderBoard::SaveCountry() {
    if (selectedCountryCodeIndex < 0 || size_t(selectedCountryCodeIndex) >= countryCode.size())
        return;  // nothing offered to choose from
    const std::string chosen = countryCode[size_t(selectedCountryCodeIndex)];
    StartCoroutine(LeaderBoardData(chosen));
    if (GameObject* s = skeletonPanel.get())
        if (GameObject* picture = ChildOf(s->transform(), 0))
            if (Image* i = picture->GetComponent<Image>()) i->sprite = leaderboardSkelton;
    // This stored code is what LeaderBoardData marks in the country list and what TopMonthlyWinner
    // sends with its request.
    PlayerPrefs::SetString("countryCode", chosen);
    if (APIsManager* api = APIsManager::instance())
        if (GameSelectionMenu* m = gameSelectionMenu.get())
            api->StartCoroutine(api->CountryPrizeInfo(m->prizeObject, m->prizeInfoParent));
    Show(skeletonPanel, true);
    Show(countrySelectionPanel, false);
}

// Asks for the winners three seconds after waking, then holds the answer until the board has
// arrived or failed, because the card needs the user's league and picture. A failed winners'
// request ends here without touching the panels.
Routine KivoLeaderBoard::TopMonthlyWinner() {
    // While this is false, LeaderBoardData leaves the shared loading panel alone.
    monthlyWinnerLoadingBool = false;
    co_await WaitForSeconds{3.0f};
    APIsManager* api = APIsManager::instance();
    if (!api) co_return;
    kq::LeaderBoardData body;
    body.country_code = legacy::SafeCountryCode(PlayerPrefs::GetString("countryCode"));
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(
        BuildLegacyRequest(
            LegacyAddress(api->basicURL, legacy_rows::kTopMonthly, PlayerPrefs::GetInt("language")),
            legacy_rows::kTopMonthly, api->sessionToken, LegacyBody(body)),
        legacy_rows::kTopMonthly, reply);
    // Set as soon as the reply is in, before it is judged, so a failed request also counts as
    // finished and the board may hide the loading panel.
    monthlyWinnerLoadingBool = true;
    // The manager is looked up again, since it may have gone while the request was waiting.
    if (APIsManager* a = APIsManager::instance()) Show(a->loadingPanel, false);
    kq::TopMonthlyUsers winners;
    if (reply->connectionFailed() || !reply->response().isHttpSuccess() ||
        !kq::json::FromJson(reply->body(), winners)) {
        Debug::LogWarning("monthly winners not loaded");
        co_return;
    }
    // The rows wait for the board of this waking, unless it failed.
    co_await WaitUntil{[this] { return leaderBoardLoadingBool || boardFailed_; }};
    // After a failed board usersLevel still holds its earlier value, and the card is coloured by
    // that.
    ColourWinner(usersLevel);
    ShowWinnerPicture();
    // The winner's card is the user's own: shown when the user is among them, its picture on
    // the side the reading starts from.
    if (GameObject* you = youWinnerPanel.get()) {
        // The flag remembers which way the card now lies, so positions are turned only when the
        // direction has changed. A child at x 120 moves to -120 once; running again in the same
        // direction leaves it there.
        if (Rtl() != winnerCardMirrored_) {
            winnerCardMirrored_ = !winnerCardMirrored_;
            for (Transform* child : you->transform()->children())
                if (auto* rect = dynamic_cast<RectTransform*>(child)) {
                    Vector2 at = rect->anchoredPosition();
                    at.x = -at.x;
                    rect->set_anchoredPosition(at);
                }
        }
        you->SetActive(winners.is_me);
    }
    GameObject* panel = (Rtl() ? monthlyWinnerDataPanelRTL : monthlyWinnerDataPanelLTR).get();
    Transform* rows = panel ? panel->transform() : nullptr;
    // Rows without a winner stay out of sight; winners beyond the rows are left out.
    for (int i = 0; rows && i < rows->childCount(); ++i)
        rows->GetChild(i)->gameObject()->SetActive(size_t(i) < winners.data.size());
    // With 3 winners and 5 rows, rows 0 to 2 are filled and the last two stay hidden. With more
    // winners than rows, or no panel at all, ChildOf returns null and the loop ends.
    for (size_t i = 0; i < winners.data.size(); ++i) {
        GameObject* row = ChildOf(rows, int(i));
        if (!row) break;
        if (Text* t = ChildText(row->transform(), 1)) t->set_text(winners.data[i].name);
        if (Text* t = ChildText(row->transform(), 2)) t->set_text(Number(winners.data[i].points));
        // The picture's holder is child 5 here, not child 4 as in the league rows, so the two
        // templates cannot be swapped.
        if (GameObject* holder = ChildOf(row->transform(), 5))
            if (GameObject* picture = ChildOf(holder->transform(), 0))
                StartCoroutine(
                    legacy::FetchPicture(winners.data[i].image, {picture->GetComponent<Image>()}));
    }
    // Both calls are needed: one shows the panel of the current direction, the other hides its
    // counterpart from an earlier language.
    Show(monthlyWinnerDataPanelRTL, Rtl());
    Show(monthlyWinnerDataPanelLTR, !Rtl());
    // The parent opens only after the rows are filled, and only when the answer's own status says
    // so.
    if (winners.status) Show(monthlyWinnerPanelParent, true);
}

// Uses the place of the given image among the buttons as the league index, so the order of the
// buttons has to match the colour table. An image that is not a direct child changes nothing.
void KivoLeaderBoard::ColorTest(Image* leaugeColor) {
    Transform* parent = colorsButtonParent.get();
    if (!leaugeColor || !parent) return;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i) == leaugeColor->transform()) ColourWinner(i);
}

// Called by both routines, because either the picture or the winners' answer can come first. Until
// a picture has been stored it leaves the card as it is.
void KivoLeaderBoard::ShowWinnerPicture() {
    if (!userAvatarSprite) return;
    if (GameObject* you = youWinnerPanel.get())
        if (GameObject* holder = ChildOf(you->transform(), 4))
            if (GameObject* picture = ChildOf(holder->transform(), 0))
                if (Image* i = picture->GetComponent<Image>()) i->sprite = userAvatarSprite;
}

// Colours the rays, inactive ones included, and children 2 and 3 of the winner's card. A league
// outside the colour table gives white through RankColor.
void KivoLeaderBoard::ColourWinner(int k) {
    const Color colour = RankColor(k);
    if (Transform* rays = istWinnerAnimParent.get())
        for (Image* i : rays->gameObject()->GetComponentsInChildren<Image>(true)) i->color = colour;
    if (GameObject* you = youWinnerPanel.get())
        for (int child : {2, 3})
            if (GameObject* o = ChildOf(you->transform(), child))
                if (Image* i = o->GetComponent<Image>()) i->color = colour;
}

}  // namespace kq
