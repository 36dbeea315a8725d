// The games tab (the chosen domains as chips and a section of game tiles per domain, the chosen
// domain's section first) and the game page with play, help and back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/DomainType.h"
#include "services/GameData.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class GamesPageHandler : public Behaviour {
  public:
    struct DomainGameData {
        DomainType domainType = DomainType::Attention;
        Ref<Text> gameTypeText;
        Ref<Transform> GamesContent;
        Ref<GameObject> GamesDetails;
    };

    std::vector<DomainGameData> domainGameDatas;
    Ref<Text> bestScoreText, myScoreText, myRankText;
    Ref<Text> YouDomainsText, SeeAllGamesBtn_Text, trainYourText, latestReportText, bestScoreLable,
        myScoreLable, myRankLable, playGameText, howToPlayText, getHelpText, editText;
    Ref<Text> unavailableText;  // on the game page of a game that cannot be played yet
    Ref<Button> playButton, helpButton;
    Ref<Transform> domainsContent;
    Ref<GameObject> DomainGamesData;
    Ref<GameObject> DomainsAndGamesPage_ScrollView;
    Ref<GameObject> GameDataPage;
    Ref<GameObject> plusIcon;
    Ref<Image> gameBanner;
    DomainType domainType = DomainType::Attention;
    std::function<void()> EditDomainAction;
    std::function<void()> BackToHome;
    Ref<LayoutGroup> DomainsAndGamesPage;  // relaid after the chips change
    std::string backStatus;
    GameListData gameListData;
    GameData gameData;

    void Start() override;
    void OnDestroy() override;

    void OpenScreen(DomainType domain);
    void SetAllGames();
    void SetDomains();
    void ChangeDomain(DomainType domain);
    void DomainSelection();
    void SetGamesData();
    void RemoveDomains();
    void OpenGamePage(const GameListData& game, const GameData& assets, const std::string& from,
                      DomainType domain);
    void ClickToPlayGame();
    void ClickToGetHelp();
    void Back();
    void ClickToDomainPlus();
    void CloseEditDomain();
    static void EmptyContent(Transform* content);
    void SetAllText();

  private:
    int domainToken_ = 0, backToken_ = 0;
};

}  // namespace kq
