// The domain editor.
#include "screens/menu/DomainsEditHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "screens/menu/MenuRules.h"
#include "screens/menu/ProfileRules.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

// Edits a working copy of the chosen domains. OpenScreen loads the copy and paints the tiles,
// SelectDomain toggles one entry and repaints its tile, and Proceed writes the copy back. Closing
// the page by other means leaves the stored choice as it was, since the next OpenScreen loads it
// afresh.
void DomainsEditHandler::Start() {
    SetAllText();
}

void DomainsEditHandler::SetAllText() {
    if (!GlobalScript::app_Translation) return;
    const auto& m = GlobalScript::app_Translation->mainMenuPanels;
    kit::Show(select_your_domains.get(), m.welcomePanel.domainText);
    // The order is that of the domain numbers, because the index also picks the name: entry 3 is
    // the maths title and takes name 3.
    const Ref<Text> titles[] = {AttentionTitle, MemoryTitle,       ProblemSolvingTitle, MathTitle,
                                SpeedTitle,     MultitaskingTitle, FlexibilityTitle};
    for (int i = 0; i < 7; ++i)
        kit::Show(titles[i].get(), menu::DomainText(m.homePanel.gameType, i));
    kit::Show(proceedText.get(), m.playerProfile.saveText);
}

void DomainsEditHandler::OpenScreen() {
    SetAllText();
    if (proceedBtn.get()) proceedBtn->set_interactable(true);
    SelectedDomainsIndex = GlobalScript::SelectedDomainsIndex();
    // Refilled in tile order, while SelectedDomainsIndex keeps the stored order: with {4, 1}
    // stored, the tiles are listed as 1, then 4.
    selectedDomains.clear();
    for (int i = 0; i < int(domains.size()); ++i) {
        GameObject* tile = domains[size_t(i)].get();
        const bool on = std::find(SelectedDomainsIndex.begin(), SelectedDomainsIndex.end(), i) !=
                        SelectedDomainsIndex.end();
        Look(tile, on);
        if (on && tile) selectedDomains.push_back(tile);
    }
    gameObject()->SetActive(true);
}

void DomainsEditHandler::SelectDomain(GameObject* tile) {
    if (!tile) return;
    // A tile's place among its siblings is its domain number, so adding another child before the
    // tiles or reordering them would select the wrong domain.
    const int value = tile->transform()->GetSiblingIndex();
    // Has to be read before ToggleDomain changes the list; afterwards the test would give the new
    // state.
    const bool wasSelected = std::find(SelectedDomainsIndex.begin(), SelectedDomainsIndex.end(),
                                       value) != SelectedDomainsIndex.end();
    const bool canSave = menu::ToggleDomain(SelectedDomainsIndex, value);
    if (wasSelected)
        std::erase_if(selectedDomains,
                      [tile](const Ref<GameObject>& t) { return t.get() == tile; });
    else
        selectedDomains.push_back(tile);
    Look(tile, !wasSelected);
    if (proceedBtn.get()) proceedBtn->set_interactable(canSave);
}

void DomainsEditHandler::Proceed() {
    if (SelectedDomainsIndex.empty()) return;  // the button is disabled then
    // Stored before the callback runs, so ProceedAction can read the new choice.
    GlobalScript::SetSelectedDomainsIndex(SelectedDomainsIndex);
    if (ProceedAction) ProceedAction();
    gameObject()->SetActive(false);
}

void DomainsEditHandler::Look(GameObject* tile, bool selected) {
    if (!tile) return;
    if (auto* image = tile->GetComponent<Image>())
        image->color = selected ? selectedColor : unselectedColor;
    // The tick stays visible in both states and only changes its sprite. A tile without a "tick"
    // child still changes colour.
    if (Transform* tick = tile->transform()->Find("tick"))
        if (auto* image = tick->gameObject()->GetComponent<Image>())
            image->sprite = selected ? selectedSprite : unselectedSprite;
}

}  // namespace kq
