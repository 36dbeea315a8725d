// The score-board tab.
#include "screens/menu/LeaderBoardHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/text/Case.h"
#include "engine/ui/Selectable.h"
#include "screens/menu/LeaderboardPlayerHandler.h"
#include "screens/menu/MenuPageKit.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SuccessAnswer.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {
// Turns a choice of view into a request for a ranking, and the answer into podium slots and list
// rows. OpenScreen, the view buttons and the drop-down all send through GetData, which numbers its
// requests; LeaderBoardData takes only the answer to the newest one, stores it in leaderboardData
// and has SetPlayersdata draw it. The winners panel is filled from that same stored ranking, so
// opening it sends no request. The country list must be filled before an option can be turned into
// a code, which is why OpenScreen calls SetOptions early.
void Active(const Ref<GameObject>& object, bool on) {
    if (object.get()) object->SetActive(on);
}
}  // namespace

// The started_ flag lets the body run once, whoever calls first. A second run would add a second
// listener to the drop-down, and one choice of country would then send two requests.
void LeaderBoardHandler::Start() {
    if (started_) return;  // OpenScreen may have started it first
    SetPrizesData();
    if (Dropdown* d = MyCountry_DropDown.get()) {
        Ref<LeaderBoardHandler> self(this);
        // The listener keeps a Ref and tests it, so a change reported after this handler is gone
        // does nothing.
        d->onValueChanged.AddListener([self](int option) {
            if (self.get()) self->ChangeCountry(option);
        });
    }
    SetAllTexts();
    started_ = true;
}

void LeaderBoardHandler::Update() {
    // Prize pictures still on their way when the view opened show once they are there.
    if (PrizesInfo.get() && PrizesInfo->activeInHierarchy()) SetPrizesData();
}

// Runs at start, when the prizes view is opened and on each update while that view is visible, so
// it has to be cheap to repeat. An image is touched only when its picture exists and differs from
// the one it has; the shorter of the two lists sets the end.
void LeaderBoardHandler::SetPrizesData() {
    CommanResources* res = CommanResources::Instance.get();
    if (!res) return;
    for (size_t i = 0; i < prizesImages.size() && i < res->prizesImages.size(); ++i)
        if (Image* image = prizesImages[i].get())
            if (res->prizesImages[i] && image->sprite != res->prizesImages[i]) {
                image->sprite = res->prizesImages[i];
                // The page builds these images with a tint as placeholder; white lets the picture
                // show in its own colours.
                image->color = Color::white();
            }
}

// Without a loaded translation the labels keep what they have.
void LeaderBoardHandler::SetAllTexts() {
    if (!GlobalScript::app_Translation) return;
    const auto& m = GlobalScript::app_Translation->mainMenuPanels;
    kit::Show(Global_Text.get(), text::ToUpper(m.leaderBoard.globallyText));
    kit::Show(Prizes_Text.get(), m.Stat.prizesText);
    kit::Show(TopPlayerText.get(), m.leaderBoard.topPlayersText);
    kit::Show(ScoreBoardText.get(), m.statistics.scoreBoardText);
    kit::Show(CheckWonPrizes_Text.get(), m.leaderBoard.checkWonPrizesText);
    kit::Show(backText.get(),
              GlobalScript::app_Translation->RegisterationPanels.Walk_through.backButton);
    for (const Ref<Text>& won : {_1st_prizeWonText, _2nd_prizeWonText, _3rd_prizeWonText})
        kit::Show(won.get(), m.leaderBoard.prizeWonText);
    kit::Show(prizeDescription.get(), m.leaderBoard.prizeDescriptionText2);
    // The cap depends on the language. It goes on both the best-fit maximum and the plain size:
    // with a cap of 26 a label of size 30 drops to 26, while one of size 20 stays at 20.
    const int largest = menu::ViewLabelMaxFont(GlobalScript::LanguageInd());
    Text* caption = MyCountry_DropDown.get() ? MyCountry_DropDown->captionText.get() : nullptr;
    for (Text* label : {Global_Text.get(), Prizes_Text.get(), caption})
        if (label) {
            label->resizeTextMaxSize = largest;
            label->fontSize = std::min(label->fontSize, largest);
        }
}

// Returns false only when this call filled the drop-down, and true when there was nothing to do.
// The countries are copied together with the option names, so an option's index is also its index
// in that list. If the country list was not there yet, the options stay empty and the next opening
// tries again.
bool LeaderBoardHandler::SetOptions() {
    Dropdown* d = MyCountry_DropDown.get();
    if (!d || !d->options.empty()) return true;
    countries =
        GlobalScript::countries ? GlobalScript::countries->data : std::vector<CountriesData>{};
    std::vector<std::string> names;
    for (const CountriesData& c : countries) names.push_back(c.name);
    d->AddOptions(names);
    return false;
}

// Each opening sends one request for the stored country: the drop-down is set without its
// handler, so that setting it sends nothing of its own.
void LeaderBoardHandler::OpenScreen() {
    // The listener and texts come first, then the options, because the stored code can only be
    // looked up in a filled list.
    if (!started_) Start();
    SetOptions();
    const std::string code = GlobalScript::CountryCode();
    const int option = menu::CountryOptionIndex(countries, code);
    // A stored code missing from the list keeps the option shown and asks for the stored code.
    if (Dropdown* d = MyCountry_DropDown.get(); d && option >= 0) d->SetValueWithoutNotify(option);
    GetData(code);
    MyCountrySelected();
}

// The two ranking views change the tab and send a request. The prizes view sends nothing, so the
// ranking under it stays as it was, and an answer still on its way is drawn there when it arrives.
void LeaderBoardHandler::ClickToButton(const std::string& view) {
    if (view == "MyCountry") {
        MyCountrySelected();
        // Without a drop-down the option is -1, which matches no entry of the list.
        const int option = MyCountry_DropDown.get() ? MyCountry_DropDown->value() : -1;
        GetData(menu::CountryCodeOfOption(countries, option, GlobalScript::CountryCode()));
    } else if (view == "Global") {
        ShowView("Global");
        GetData("GLOBAL");
    } else if (view == "Prizes") {
        SetPrizesData();  // pictures that arrived since the tab started
        ShowView("Prizes");
    }
}

void LeaderBoardHandler::ChangeCountry(int option) {
    GetData(menu::CountryCodeOfOption(countries, option, GlobalScript::CountryCode()));
}

// Changes the view only. Callers send the request themselves, so opening the tab asks once.
void LeaderBoardHandler::MyCountrySelected() {
    ShowView("MyCountry");
}

void LeaderBoardHandler::ShowView(const std::string& view) {
    selectedView = view;
    Text* caption = MyCountry_DropDown.get() ? MyCountry_DropDown->captionText.get() : nullptr;
    // The index follows the order of the labels handed to SelectTab: 0 is the drop-down's caption,
    // 1 global, 2 prizes.
    const int index = view == "MyCountry" ? 0 : view == "Global" ? 1 : 2;
    menu::SelectTab({Ref<Text>(caption), Global_Text, Prizes_Text}, index, selectedColor,
                    unselectedColor);
    const bool mine = view == "MyCountry";
    if (Button* b = MyCountry_btn.get()) {
        // The button lies over the drop-down. While another view is shown it takes the touch and
        // brings my country back; once there, it steps aside and the drop-down opens on the next
        // touch.
        b->set_interactable(!mine);
        // In the my-country view the touches go through to the drop-down under it.
        if (auto* g = b->gameObject()->GetComponent<Image>()) g->raycastTarget = !mine;
    }
    if (Dropdown* d = MyCountry_DropDown.get()) d->set_interactable(mine);
    Active(PrizesInfo, view == "Prizes");
}

// Taking a new ticket makes the answers to earlier requests stale. After two quick choices with
// tickets 4 and 5, the answer to 4 is dropped even if it comes last.
void LeaderBoardHandler::GetData(const std::string& code) {
    ApiHandler* api = ApiHandler::Instance();
    if (!api) {
        Overlay::ShowError("ERROR", "The app's server client is missing.");
        return;
    }
    Overlay::ShowLoading();
    const int ticket = tickets_.Next();
    Ref<LeaderBoardHandler> self(this);
    api->ApiLeaderBoardData(code, [self, ticket](bool ok, const std::string& body) {
        if (self.get()) self->LeaderBoardData(ticket, ok, body);
    });
}

void LeaderBoardHandler::LeaderBoardData(int ticket, bool ok, const std::string& body) {
    // Only the answer to the latest request is shown; that answer also closes the overlay.
    if (!tickets_.Current(ticket)) return;
    if (!ok) {
        // The loading overlay closes before the error box opens, and the stored ranking is left
        // alone.
        Overlay::HideLoading();
        Overlay::ShowError("ERROR", body);
        return;
    }
    std::string why;
    std::optional<Leaderboard> board = menu::ReadRanking(body, why);
    // A ranking without its players would show an empty podium with no word.
    if (board && !MissingPart(body, {"data"}).empty()) {
        // An answer that parses but lacks its player list is handled as a failure, with its own
        // reason in the log.
        why = "a success without \"data\"";
        board.reset();
    }
    if (!board) {
        // The previous ranking stays.
        Debug::LogWarning("users-points: not a ranking: " + why);
        Overlay::HideLoading();
        Overlay::ShowError("ERROR", body);
        return;
    }
    leaderboardData = std::move(*board);
    SetPlayersdata();
}

// Old rows are removed first, since each drawing adds new ones. Podium slots are reused instead:
// those without a player are cleared, so a short ranking leaves no names from the previous one.
void LeaderBoardHandler::SetPlayersdata() {
    ClearData();
    const auto& data = leaderboardData.data;
    const menu::RankingSplit split = menu::SplitRanking(int(data.size()));
    for (int i = 0; i < int(topPlayers.size()); ++i) {
        LeaderboardPlayerHandler* slot = topPlayers[size_t(i)].get();
        if (!slot) continue;
        if (i < split.podium)
            slot->SetData(data[size_t(i)], true, nullptr);
        else
            slot->Clear();
    }
    if (LeaderBoard_Player_Item && PlayersDataContent.get())
        for (int i = split.rowsFrom; i < int(data.size()); ++i) {
            // Rows start at split.rowsFrom and keep their index in the whole ranking, which also
            // goes into the object's name.
            GameObject* row = Instantiate(LeaderBoard_Player_Item, PlayersDataContent.get());
            row->name = "LeaderboardRow_" + std::to_string(i);
            if (auto* h = row->GetComponent<LeaderboardPlayerHandler>())
                h->SetData(data[size_t(i)], false, nullptr);
        }
    CommanResources::Adjust(content.get());
    Overlay::HideLoading();
}

void LeaderBoardHandler::ClearData() {
    Transform* rows = PlayersDataContent.get();
    if (!rows) return;
    // The loop walks a copy of the child list, so destroying a child cannot disturb the iteration.
    const std::vector<Transform*> children = rows->children();
    for (Transform* child : children) Destroy(child->gameObject());
}

// Filled from the stored ranking at each opening. A picture the podium slot already shows is
// handed over; if there is none yet, the winner slot gets null and SetData may download it itself.
void LeaderBoardHandler::CheckWonPrizes() {
    const auto& data = leaderboardData.data;
    for (size_t i = 0; i < wonPlayers.size() && i < topPlayers.size(); ++i) {
        LeaderboardPlayerHandler* won = wonPlayers[i].get();
        if (!won) continue;
        LeaderboardPlayerHandler* top = topPlayers[i].get();
        if (i < data.size())
            won->SetData(data[i], true, top ? top->shownAvatar() : nullptr);
        else
            won->Clear();
    }
    Active(WonPrizes, true);
}

void LeaderBoardHandler::CloseWonPrizes() {
    Active(WonPrizes, false);
}

Routine LeaderBoardHandler::ChangeVal(int option) {
    WaitForSeconds wait{1.0f};
    co_await wait;
    if (Dropdown* d = MyCountry_DropDown.get()) d->set_value(option);
}

}  // namespace kq
