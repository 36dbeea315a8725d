// The pickers' selector.
#include "legacy/LanguageSeletionTextsColor.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/text/Arabic.h"
#include "legacy/AvailableLanguages_Countries.h"
#include "legacy/LanguageCountrySelectionPanels.h"

namespace kq {

namespace {
// Labels are matched by identity, not by their words, so two items with equal text stay distinct;
// -1 tells Select that the item is not in the list.
int PositionOf(const std::vector<Ref<Text>>& labels, const Text* label) {
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i].get() == label) return int(i);
    return -1;
}
}  // namespace

// Select sets values instead of toggling them, so repeated contacts with the same item end in the
// same state.
void LanguageSeletionTextsColor::OnTriggerStay2D(Collider2D* other) {
    if (other) Select(other->gameObject());
}

void LanguageSeletionTextsColor::Select(GameObject* item) {
    LanguageCountrySelectionPanels* p = panels.get();
    if (!p || !item) return;
    Text* label = item->GetComponent<Text>();
    if (!label) label = item->GetComponentInChildren<Text>(true);
    if (item->CompareTag("LanguageItem")) {
        const int position = PositionOf(p->languageTexts, label);
        if (position < 0) return;  // not an item of the built list
        // The n-th built label belongs to the n-th present entry of the held list.
        int seen = -1, entry = -1;
        const auto& present = AvailableLanguages_Countries::languagePresent;
        // The counter moves only on present entries: with flags {1, 0, 1} and position 1, entry 0
        // makes seen 0, entry 1 is skipped by the short circuit, and entry 2 makes seen 1, so
        // entry becomes 2.
        for (int i = 0; i < int(present.size()); ++i)
            if (present[size_t(i)] && ++seen == position) {
                entry = i;
                break;
            }
        // With too few present entries the call ends here, before the index, the colours or the
        // welcome text change.
        if (entry < 0) return;
        LanguageCountrySelectionPanels::currentSelectedLangIndex = entry;
        for (int i = 0; i < int(p->languageTexts.size()) &&
                        i < AvailableLanguages_Countries::totalAvailableLanguages;
             ++i)
            if (Text* t = p->languageTexts[size_t(i)].get()) t->color = gray;
        // Painted after the greying loop, which can also cover this label; the other order would
        // leave the selected item gray.
        if (label) label->color = black;
        if (const LanguageData* e = AvailableLanguages_Countries::LanguageAt(entry))
            if (Text* w = welcome_messageText.get()) w->set_text(e->welcome_message);
    } else if (item->CompareTag("countryItem")) {
        const int position = PositionOf(p->countryText, label);
        if (position < 0) return;
        for (const Ref<Text>& t : p->countryText)
            if (Text* other = t.get()) other->color = gray;
        if (label) label->color = black;
        int seen = -1;
        const auto& present = AvailableLanguages_Countries::countryPresent;
        // The index is written inside the loop, so without a match the earlier country index
        // stays.
        for (int i = 0; i < int(present.size()); ++i)
            if (present[size_t(i)] && ++seen == position) {
                LanguageCountrySelectionPanels::currentSelectedCountryIndex = i;
                break;
            }
        Debug::Log(" LanguageCountrySelectionPanels.currentSelectedCountryIndex    " +
                   std::to_string(LanguageCountrySelectionPanels::currentSelectedCountryIndex));
    }
}

}  // namespace kq
