// The score-board tab: the points ranking of the user's country (picked in a drop-down) or of all
// countries, the podium of the best three with the rows below, the winners panel and the prizes
// view.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "screens/menu/LeaderboardRules.h"
#include "services/records/AppTranslation.h"
#include "services/records/MenuRecords.h"

namespace kq {

class Button;
class LeaderboardPlayerHandler;

class LeaderBoardHandler : public Behaviour {
  public:
    Ref<Text> Global_Text, Prizes_Text;
    Ref<Text> TopPlayerText, ScoreBoardText, CheckWonPrizes_Text, backText;
    Ref<Text> _1st_prizeWonText, _2nd_prizeWonText, _3rd_prizeWonText;
    Ref<Text> prizeDescription;
    Ref<Dropdown> MyCountry_DropDown;
    Ref<Button> MyCountry_btn;
    Color selectedColor{0.38f, 0.25f, 0.82f, 1}, unselectedColor{0.45f, 0.44f, 0.55f, 1};
    Ref<Transform> PlayersDataContent;
    Ref<LayoutGroup> content;
    Prefab LeaderBoard_Player_Item;
    Ref<GameObject> WonPrizes;
    Ref<GameObject> PrizesInfo;
    std::vector<Ref<LeaderboardPlayerHandler>> topPlayers;
    std::vector<Ref<LeaderboardPlayerHandler>> wonPlayers;
    std::vector<Ref<Image>> prizesImages;
    Leaderboard leaderboardData;
    std::vector<CountriesData> countries;

    // The view shown: "MyCountry", "Global" or "Prizes".
    std::string selectedView = "MyCountry";

    void Start() override;
    void Update() override;

    void OpenScreen();
    void ClickToButton(const std::string& view);
    void ChangeCountry(int option);
    void GetData(const std::string& code);
    void LeaderBoardData(int ticket, bool ok, const std::string& body);
    void SetPlayersdata();
    void ClearData();
    void CheckWonPrizes();
    void CloseWonPrizes();
    bool SetOptions();
    void MyCountrySelected();
    void SetPrizesData();
    void SetAllTexts();
    // Waits a second, then selects that option of the drop-down (nothing starts it).
    Routine ChangeVal(int option);

    // Requests sent (tests).
    int requests() const { return tickets_.last(); }

  private:
    void ShowView(const std::string& view);
    menu::RequestTicket tickets_;
    bool started_ = false;
};

}  // namespace kq
