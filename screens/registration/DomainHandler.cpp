// Skill-domain choice.
#include "screens/registration/DomainHandler.h"

#include "engine/core/GameObject.h"
#include "screens/registration/ScreenTexts.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

// Runs the screen where skill domains are picked. OpenScreen resets the choice and shows the
// tiles, SelectDomain toggles one tile and repaints it, and Proceed stores the indices and calls
// ProceedAction. choice_ decides what is chosen; SelectedDomainsIndex is copied from it and
// selectedDomains holds the matching tiles, so the three must change together.
void DomainHandler::Start() {
    SetAllText();
}

void DomainHandler::SetAllText() {
    const auto& menu = ScreenTexts().mainMenuPanels;
    // Once opened for a user the welcome line carries the name (Start may run after OpenScreen).
    kit::SetText(title,
                 opened_ ? menu.welcomePanel.welcomeText + " " + GlobalScript::profileData.data.name
                         : menu.welcomePanel.welcomeText);
    kit::SetText(select_your_domains, menu.welcomePanel.domainText);
    Ref<Text> names[] = {AttentionTitle, MemoryTitle,       ProblemSolvingTitle, MathTitle,
                         SpeedTitle,     MultitaskingTitle, FlexibilityTitle};
    const auto& gameType = menu.homePanel.gameType;
    // A translation with fewer than seven names leaves the remaining titles blank instead of
    // reading past its end.
    for (size_t i = 0; i < 7; ++i)
        kit::SetText(names[i], i < gameType.size() ? gameType[i] : std::string());
    kit::SetText(proceedText, ScreenTexts().RegisterationPanels.SignUpPanel.proceedButtonText);
}

void DomainHandler::Paint(Transform* tile, bool chosen) {
    if (!tile) return;
    if (Image* image = tile->gameObject()->GetComponent<Image>())
        image->color = chosen ? selectedColor : unselectedColor;
    for (Transform* child : tile->children())
        if (child->gameObject()->name == "tick")
            if (Image* tick = child->gameObject()->GetComponent<Image>())
                tick->sprite = chosen ? selectedSprite : unselectedSprite;
    // The name stays readable on either colour.
    if (Text* name = tile->gameObject()->GetComponentInChildren<Text>(true))
        name->color = chosen ? Color::white() : Color{0.13f, 0.12f, 0.2f, 1};
}

void DomainHandler::OpenScreen() {
    if (proceedBtn) proceedBtn->set_interactable(false);
    for (auto& tile : domains) Paint(tile, false);
    selectedDomains.clear();
    SelectedDomainsIndex.clear();
    choice_.Clear();
    // Must be set before SetAllText, which reads it to decide whether the welcome line carries the
    // name.
    opened_ = true;
    SetAllText();
    gameObject()->SetActive(true);
}

void DomainHandler::SelectDomain(Transform* tile) {
    if (!tile) return;
    // The position under the parent serves as the domain's value, so the tiles must stay in
    // DomainType order with no other object before them.
    int index = tile->GetSiblingIndex();
    bool chosen = choice_.Toggle(index);
    SelectedDomainsIndex = choice_.chosen();
    if (chosen) {
        selectedDomains.push_back(tile);
    } else {
        // A tile is added only when it becomes chosen, so it is listed once and the search can
        // stop at the first match.
        for (size_t i = 0; i < selectedDomains.size(); ++i)
            if (selectedDomains[i].get() == tile) {
                selectedDomains.erase(selectedDomains.begin() + long(i));
                break;
            }
    }
    Paint(tile, chosen);
    if (proceedBtn) proceedBtn->set_interactable(choice_.CanProceed());
}

void DomainHandler::Proceed() {
    // Checked again here, so a call that does not come through the button cannot store an empty
    // choice.
    if (!choice_.CanProceed()) return;
    GlobalScript::SetSelectedDomainsIndex(SelectedDomainsIndex);
    if (ProceedAction) ProceedAction();
}

}  // namespace kq
