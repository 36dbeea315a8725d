// The older language and country lists.
#include "legacy/AvailableLanguages_Countries.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "legacy/LegacyRequest.h"
#include "legacy/StepScrollPanel.h"

namespace kq {

// Downloads the language and country lists and records which positions in them can be chosen.
// AccessLanguages and AccessCountries both run FetchList, which fills a held list, a parallel
// vector of flags, a ready flag, a count and a failure reason; LanguageAt and CountryAt then read
// the list and flags together. PresentEntries supplies the flags from the raw JSON: a "data" array
// of object, null, object gives true, false, true. Text that does not parse, or has no "data"
// array, gives an empty vector rather than an exception.
std::vector<bool> PresentEntries(std::string_view body) {
    auto tree = nlohmann::json::parse(body, nullptr, false);
    std::vector<bool> present;
    if (!tree.is_object() || !tree.contains("data") || !tree["data"].is_array()) return present;
    for (const auto& entry : tree["data"]) present.push_back(entry.is_object());
    return present;
}

void AvailableLanguages_Countries::ResetStatics() {
    languages.reset();
    countries.reset();
    languagePresent.clear();
    countryPresent.clear();
    totalAvailableLanguages = totalAvailableCountries = 0;
    availableLangBool = availableCountryBool = false;
    languagesFailure = countriesFailure = ListFailure::None;
}

// Returns null when no list is held, the position is out of range or the position holds no entry,
// so callers can pass an unchecked index. The pointer leads into the held list and is good only
// until that list is replaced or reset.
const LanguageData* AvailableLanguages_Countries::LanguageAt(int position) {
    if (!languages || position < 0 || position >= int(languages->data.size()) ||
        position >= int(languagePresent.size()) || !languagePresent[size_t(position)])
        return nullptr;
    return &languages->data[size_t(position)];
}

const CountriesData* AvailableLanguages_Countries::CountryAt(int position) {
    if (!countries || position < 0 || position >= int(countries->data.size()) ||
        position >= int(countryPresent.size()) || !countryPresent[size_t(position)])
        return nullptr;
    return &countries->data[size_t(position)];
}

// Only the languages are requested here. AccessCountries reads the stored language when it is
// called, so it belongs after the choice of language.
void AvailableLanguages_Countries::Start() {
    availableLangBool = false;
    availableCountryBool = false;
    StartCoroutine(AccessLanguages());
}

namespace {
int CountPresent(const std::vector<bool>& present) {
    int n = 0;
    for (bool p : present) n += p ? 1 : 0;
    return n;
}
}  // namespace

namespace {

// Fetches one list into its holder: the held list, which positions hold an entry, the ready flag
// and the count of entries, then the picker's snap count. A list with no entry to choose is not
// ready: the panel would wait on it for ever, or confirm nothing.
template <class List>
Routine FetchList(HttpRequest request, LegacyRow row, std::string logPrefix,
                  std::optional<List>* held, std::vector<bool>* present, bool* ready, int* total,
                  ListFailure* failure, Ref<StepScrollPanel> picker) {
    *failure = ListFailure::None;
    auto reply = std::make_shared<LegacyReply>();
    // The results are written through the pointers after this wait, so what they point to must
    // outlive the request.
    co_await SendLegacy(std::move(request), row, reply);
    // On a lost connection or an unreadable answer the held list, flags, count and picker keep
    // their earlier values; only the failure reason changes.
    if (reply->connectionFailed()) {
        *failure = ListFailure::NoConnection;
        co_return;
    }
    Debug::Log(logPrefix + std::to_string(reply->body().size()) + " bytes");
    List list;
    if (!kq::json::FromJson(reply->body(), list)) {
        *failure = ListFailure::BadAnswer;
        co_return;
    }
    *held = std::move(list);
    *present = PresentEntries(reply->body());
    // Makes the flags exactly as long as the list, filling with false, so one index serves both:
    // three records with no flags become three positions that cannot be chosen.
    present->resize((*held)->data.size(), false);
    // Counts entries, not positions: object, null, object gives 2, although the last entry sits at
    // position 2.
    const int entries = CountPresent(*present);
    if ((*held)->status == "success" && entries > 0) {
        *ready = true;
        *total = entries;
    } else {
        Debug::LogWarning(logPrefix + "no list to choose from");
        *failure = ListFailure::BadAnswer;
    }
    // total changes only for a list that is ready, so after a refused or empty one the picker is
    // given the count already held.
    if (StepScrollPanel* p = picker.get()) p->screens = *total;
}

}  // namespace

// A plain function that returns FetchList's routine, so the request is built at the call. It
// passes language 0 because this list is needed before a language is chosen.
Routine AvailableLanguages_Countries::AccessLanguages() {
    return FetchList<AvailableKivoLanguages>(
        BuildLegacyRequest(LegacyAddress(basicUrl, legacy_rows::kLanguages, 0),
                           legacy_rows::kLanguages, ""),
        legacy_rows::kLanguages, "******************* languages : ", &languages, &languagePresent,
        &availableLangBool, &totalAvailableLanguages, &languagesFailure, langStepScrollPanel);
}

Routine AvailableLanguages_Countries::AccessCountries() {
    // The language stored when the fetch starts is the one asked for.
    const int language = PlayerPrefs::GetInt("language");
    return FetchList<AvailableKivoCountries>(
        BuildLegacyRequest(LegacyAddress(basicUrl, legacy_rows::kCountries, language),
                           legacy_rows::kCountries, ""),
        legacy_rows::kCountries, "languages : ", &countries, &countryPresent, &availableCountryBool,
        &totalAvailableCountries, &countriesFailure, countryStepScrollPanel);
}

}  // namespace kq
