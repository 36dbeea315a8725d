// The older language and country lists.
#include "legacy/AvailableLanguages_Countries.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "legacy/LegacyRequest.h"
#include "legacy/StepScrollPanel.h"

namespace kq {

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
}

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

Routine AvailableLanguages_Countries::AccessLanguages() {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(BuildLegacyRequest(LegacyAddress(basicUrl, legacy_rows::kLanguages, 0),
                                           legacy_rows::kLanguages, ""),
                        legacy_rows::kLanguages, reply);
    if (reply->connectionFailed()) co_return;
    Debug::Log("******************* languages : " + std::to_string(reply->body().size()) +
               " bytes");
    AvailableKivoLanguages list;
    if (!kq::json::FromJson(reply->body(), list)) co_return;
    languages = std::move(list);
    languagePresent = PresentEntries(reply->body());
    languagePresent.resize(languages->data.size(), false);
    if (languages->status == "success") {
        availableLangBool = true;
        totalAvailableLanguages = CountPresent(languagePresent);
    }
    if (StepScrollPanel* picker = langStepScrollPanel.get())
        picker->screens = totalAvailableLanguages;
}

Routine AvailableLanguages_Countries::AccessCountries() {
    const int language = PlayerPrefs::GetInt("language");
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(
        BuildLegacyRequest(LegacyAddress(basicUrl, legacy_rows::kCountries, language),
                           legacy_rows::kCountries, ""),
        legacy_rows::kCountries, reply);
    if (reply->connectionFailed()) co_return;
    Debug::Log("languages : " + std::to_string(reply->body().size()) + " bytes");
    AvailableKivoCountries list;
    if (!kq::json::FromJson(reply->body(), list)) co_return;
    countries = std::move(list);
    countryPresent = PresentEntries(reply->body());
    countryPresent.resize(countries->data.size(), false);
    if (countries->status == "success") {
        availableCountryBool = true;
        totalAvailableCountries = CountPresent(countryPresent);
    }
    if (StepScrollPanel* picker = countryStepScrollPanel.get())
        picker->screens = totalAvailableCountries;
}

}  // namespace kq
