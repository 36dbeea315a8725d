// The older shell's language and country lists: fetched into static holders, counted, and their
// counts handed to the two snapping pickers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "legacy/LegacyMessages.h"
#include "services/records/AppTranslation.h"

namespace kq {

class StepScrollPanel;

// Which positions of the answer's "data" list hold an entry (null entries keep their position).
std::vector<bool> PresentEntries(std::string_view body);

class AvailableLanguages_Countries : public Behaviour {
  public:
    std::string basicUrl;
    Ref<StepScrollPanel> langStepScrollPanel, countryStepScrollPanel;

    static inline std::optional<AvailableKivoLanguages> languages;
    static inline std::optional<AvailableKivoCountries> countries;
    // Whether each position of the held list holds an entry.
    static inline std::vector<bool> languagePresent, countryPresent;
    static inline int totalAvailableLanguages = 0;
    static inline int totalAvailableCountries = 0;
    static inline bool availableLangBool = false;
    static inline bool availableCountryBool = false;
    // Why the last fetch of a list gave nothing to choose from (no reply, an answer that cannot be
    // read, not "success", or no entry at all); None while a fetch runs and after one that gave
    // a list. The panels show it with a retry.
    static inline ListFailure languagesFailure = ListFailure::None;
    static inline ListFailure countriesFailure = ListFailure::None;

    void Start() override;
    Routine AccessLanguages();
    Routine AccessCountries();

    // The held entry at a position, or null when there is none (null entry, out of range).
    static const LanguageData* LanguageAt(int position);
    static const CountriesData* CountryAt(int position);

    static void ResetStatics();
};

}  // namespace kq
