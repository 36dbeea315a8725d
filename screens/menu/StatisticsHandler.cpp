// The statistics tab.
#include "screens/menu/StatisticsHandler.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuRules.h"
#include "screens/menu/StatisticsRules.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

// Fills one card per entry of domains with a month's percentage, bar and description, and shows
// either every card or a single one. The clock's month is stored here and read by OnEnable, which
// resets both lists and redraws the cards. Start connects the lists, so that a later choice
// reaches SetMonth or SetDomain. The two choices are independent: SetMonth writes to hidden cards
// too, and SetDomain only switches cards on and off.
void StatisticsHandler::Awake() {
    currentMonth = Clock::Month();
}

void StatisticsHandler::Start() {
    // The listeners hold a Ref and test it on each call, so a change that arrives after the
    // component has gone does nothing.
    Ref<StatisticsHandler> self(this);
    if (Dropdown* d = monthsDropDown.get())
        d->onValueChanged.AddListener([self](int) {
            if (self.get()) self->MonthDropdownValueChanged(self->monthsDropDown.get());
        });
    if (Dropdown* d = domainsDropDown.get())
        d->onValueChanged.AddListener([self](int) {
            if (self.get()) self->DomainDropdownValueChanged(self->domainsDropDown.get());
        });
}

// Setting a list to the value it holds runs no handler, so the month and the domain are shown
// here directly after the lists are set.
void StatisticsHandler::OnEnable() {
    // The options are built while the month list is empty; without a translation it stays empty
    // and the next enable tries again.
    if (monthsDropDown.get() && monthsDropDown->options.empty()) SetAllText();
    SetData();
    // currentMonth counts from 1 and the list from 0, so July (7) selects entry 6.
    if (Dropdown* d = monthsDropDown.get()) d->SetValueWithoutNotify(currentMonth - 1);
    if (Dropdown* d = domainsDropDown.get()) d->SetValueWithoutNotify(0);
    SetMonth(currentMonth - 1);
    SetDomain(0);
}

void StatisticsHandler::SetAllText() {
    if (!GlobalScript::app_Translation) return;
    const auto& m = GlobalScript::app_Translation->mainMenuPanels;
    menu::SetOptions(monthsDropDown.get(), menu::MonthOptions(m.Month));
    std::vector<std::string> names = m.homePanel.gameType;
    // A copy is resized to the number of cards, because option k must mean card k - 1: missing
    // names become empty options and surplus ones are cut.
    names.resize(domains.size());
    menu::SetOptions(domainsDropDown.get(),
                     menu::DomainOptions(m.statistics.allDomainTexts, names));
}

void StatisticsHandler::SetData() {
    const std::vector<std::string>* names =
        GlobalScript::app_Translation
            ? &GlobalScript::app_Translation->mainMenuPanels.homePanel.gameType
            : nullptr;
    for (size_t i = 0; i < domains.size(); ++i)
        if (names) kit::Show(domains[i].title.get(), menu::DomainText(*names, int(i)));
    SetMonth(monthsDropDown.get() ? monthsDropDown->value() : currentMonth - 1);
    SetDomain(0);
}

void StatisticsHandler::SetMonth(int val) {
    const GameList& list = GlobalScript::gameList;
    for (size_t i = 0; i < domains.size(); ++i) {
        const Domain& card = domains[i];
        const int p = menu::MonthPercent(list.statistics, int(i), val);
        kit::Show(card.ptsText.get(), menu::PercentText(p));
        if (Image* bar = card.progressBar.get()) {
            // The fill still running from an earlier choice is stopped first, so that two quick
            // choices do not animate the same bar at once.
            Tweens::Kill(bar);
            UITweens::FillAmount(bar, menu::PercentFill(p), menu::kStatisticsFillSeconds)
                ->SetEase(Ease::Linear);
        }
        // A card beyond the loaded domains keeps its description. A month without data counts as 0
        // percent and so picks the first description.
        if (i < list.domains.size())
            if (auto text = menu::DescriptionFor(list.domains[i].description, p))
                kit::Show(card.des.get(), *text);
    }
}

void StatisticsHandler::SetDomain(int val) {
    for (size_t i = 0; i < domains.size(); ++i)
        if (GameObject* card = domains[i].domainObj.get())
            card->SetActive(menu::CardShown(val, int(i)));
}

void StatisticsHandler::MonthDropdownValueChanged(Dropdown* dropdown) {
    if (!dropdown) return;
    Debug::Log("Statistics: month " + std::to_string(dropdown->value()));
    SetMonth(dropdown->value());
}

void StatisticsHandler::DomainDropdownValueChanged(Dropdown* dropdown) {
    if (!dropdown) return;
    Debug::Log("Statistics: domain " + std::to_string(dropdown->value()));
    SetDomain(dropdown->value());
}

}  // namespace kq
