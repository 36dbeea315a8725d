// The older menu's leaderboard, on the menu's object: the user's league with its bars, one list of
// players per league, the country choice, the unlocked-league pop-up and last month's winners.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/records/MenuRecords.h"

namespace kq {

class GameSelectionMenu;

class KivoLeaderBoard : public Behaviour {
  public:
    // --- Set in the scene ---
    float offset = 0.0f;
    std::vector<Color> rankColor;        // 0 wood … 4 champion, 5 the champion's "next"
    std::vector<SpritePtr> rankSprites;  // the same indexes
    SpritePtr leaderboardSkelton;
    Ref<Transform> ranksMainButtonsParent;
    Ref<GameObject> woodPanel, silverPanel, bronzePanel, goldPanel, champPanel;
    Ref<Transform> woodPanelContent, silverPanelContent, bronzePanelContent, goldPanelContent,
        champPanelContent;
    // One row: 0 number, 1 name, 2 points, 3 ring, 4 the picture's holder (its child 0).
    Prefab rowTemplateLTR, rowTemplateRTL;
    // One country: 0 its toggle's box, 1 the name.
    Prefab countryItemLTR, countryItemRTL;
    Ref<GameObject> leaderBoardPanel, unlockedRankPanel, skeletonPanel, countrySelectionPanel,
        monthlyWinnerPanelParent, monthlyWinnerDataPanelLTR, monthlyWinnerDataPanelRTL,
        youWinnerPanel, errorNotice;
    Ref<Transform> countrySelectionPanelContent, countriesToggleParent, colorsButtonParent;
    Ref<ToggleGroup> countriesGroup;
    Ref<Text> nameText, rankText, pointsText, remainingPointsText, countryLabel, rankDetailsText,
        mainRankText, mainPointsText, chooseCountryText, saveButtonText, currentLeagueName,
        nextLeagueName;
    Ref<Image> rankImage, rankRing, userAvatar, currentLeagueImage, nextLeagueImage, nextLeagueRing;
    Ref<Image> usersPerformanceImage, levelFilledBar, levelFilledBarBG;
    // The main menu's copy of the user's league: picture, ring, background, bar and points.
    Ref<Image> mainRankImage, mainRankRing, mainRankBackground, mainlevelFilledBar,
        mainlevelFilledBarBG;
    Ref<Text> mainRemainingPointsText;
    // The winner's card: 0 its caption, 1 the animation (its child 0 the coloured rays), 2 the
    // ring, 3 the crown, 4 the picture's holder (its child 0).
    Ref<Text> istWinnercongratsText, youIstWinnerText, firstInRankText;
    Ref<Text> unlockedRankText1, unlockedRankText2, unlockedRankText3, unlockedScoreText,
        unlockedScoreCaption, unlockedPointsCaption;
    Ref<Image> unlockedRankImage;

    // --- State ---
    int totalRanks = 0;
    std::vector<Ref<Image>> filledRankImages;
    int countingIndex = 0;
    int basicNumber = 500;
    bool leaderBoardLoadingBool = false;
    std::string myRank, myRankName;
    int usersLevel = 0;
    float usersPoint = 0, remaingPoints = 0;
    SpritePtr userAvatarSprite;
    Ref<GameSelectionMenu> gameSelectionMenu;
    Ref<Transform> istWinnerAnimParent;
    std::vector<std::string> countryCode;
    std::vector<Ref<Toggle>> countriesToggle;
    int selectedCountryCodeIndex = 0;
    bool monthlyWinnerLoadingBool = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Routine LeaderBoardData(std::string currentCountryCode);
    Routine TopMonthlyWinner();
    void SaveCountry();
    void RankCheckButton();
    void ColorTest(Image* leaugeColor);
    void PerformanceBarFill(float currentPoints);
    void LevelFillBar();
    void LevelUnlocking(int level);
    void EmptyPreviousLeaderBoard(Transform* panel);
    void LeaderBoardFillData(const std::string& name, float point, const std::string& avatarString,
                             Transform* content, Color ringColor);
    // Shows one league's list (the league buttons).
    void ShowLeague(int league);

  private:
    bool Rtl() const;
    Color RankColor(int index) const;
    SpritePtr RankSprite(int index) const;
    void ShowBoard(const Leaderboard& board);
    void FillLeagues(const Leaderboard& board);
    void BoardFailed(const std::string& why);
    // The winner card's rays, ring and crown in league `k`'s colour.
    void ColourWinner(int k);
    // The user's picture on the winner's card.
    void ShowWinnerPicture();
    // The board request of this enabling failed: the winners stop waiting for it.
    bool boardFailed_ = false;
    bool winnerCardMirrored_ = false;  // the winner's card laid out right to left
    int boardRequest_ = 0;
};

}  // namespace kq
