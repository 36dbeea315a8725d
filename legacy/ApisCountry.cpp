// The older client's country detection, the country's training restriction, the unused country
// list and the prizes of the user's country with their winners.
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "legacy/APIsManager.h"
#include "legacy/LegacyMenuRules.h"
#include "legacy/LegacyPicture.h"
#include "services/records/OlderClientRecords.h"
#include "services/records/UserGeneralRecords.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

namespace {

Text* ChildText(GameObject* row, int index) {
    if (!row || index >= row->transform()->childCount()) return nullptr;
    return row->transform()->GetChild(index)->gameObject()->GetComponent<Text>();
}

}  // namespace

Routine APIsManager::CurrentCountryData() {
    // An address of our own setting, never a public service.
    if (!IsHttpUrl(geolocationURL)) {
        Debug::LogWarning("no geolocation address is set");
        co_return;
    }
    HttpRequest request = BuildLegacyRequest(geolocationURL, legacy_rows::kGeolocation, "");
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(std::move(request), legacy_rows::kGeolocation, reply);
    if (reply->connectionFailed()) co_return;
    CurrentCountry place;
    (void)kq::json::FromJson(reply->body(), place);
    // Outside input: only a plain code goes into the next address.
    countryCode = legacy::SafeCountryCode(place.countryCode);
    // The answer fills the panel the menu shows: the one of the stored direction.
    const bool rtl = Rtl();
    StartCoroutine(CountryStatus(
        countryCode,
        {rtl ? restrictTextRTL1 : restrictTextLTR1, rtl ? restrictTextRTL2 : restrictTextLTR2,
         rtl ? restrictTextRTL3 : restrictTextLTR3, rtl ? restrictTextRTL4 : restrictTextLTR4,
         restrictText5, restrictText6, phoneText}));
}

Routine APIsManager::CountryStatus(std::string code, std::array<Ref<Text>, 7> texts) {
    const std::string query = "country_code=" + EscapeQueryValue(legacy::SafeCountryCode(code));
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kCountryStatus, "", query),
                        legacy_rows::kCountryStatus, reply);
    CurrentCountry answer;
    if (reply->connectionFailed() || !kq::json::FromJson(reply->body(), answer)) co_return;
    countryRestricBool = answer.translate.resistricationStatus;
    if (answer.status != "success" || !countryRestricBool) co_return;
    const kq::CountryStatus& s = answer.translate;
    const bool rtl = Rtl();
    const std::string* lines[] = {&s.objectNo1, &s.objectNo2, &s.objectNo3, &s.objectNo4,
                                  &s.objectNo5};
    for (int i = 0; i < 5; ++i)
        if (Text* t = texts[size_t(i)].get()) t->set_text(Shaped(*lines[i]));
    if (Text* t = texts[5].get()) {
        if (rtl)
            ArabicLineFixer::instance()->SetArabicText(t, s.objectNo6, 7);
        else
            t->set_text(s.objectNo6);
    }
    if (Text* t = texts[6].get()) t->set_text(s.phone_number);
}

Routine APIsManager::CountriesData() {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kUserCountries), legacy_rows::kUserCountries, reply);
    Debug::Log("countires data " + std::to_string(reply->body().size()) + " bytes");
}

Routine APIsManager::CountryPrizeInfo(Prefab prizeInfoObj, Ref<Transform> prizeInfoParent) {
    const int request = ++prizeRequest_;
    if (PlayerPrefs::GetString("countryCode") == "UAE") PlayerPrefs::SetString("countryCode", "AE");
    const std::string code = legacy::PrizeCountry(PlayerPrefs::GetString("countryCode"));
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kPrizes, "", "country_code=" + EscapeQueryValue(code)),
                        legacy_rows::kPrizes, reply);
    // Only the newest request fills the list; an older one's answer is dropped.
    if (request != prizeRequest_) co_return;
    Transform* parent = prizeInfoParent.get();
    if (parent)
        for (int i = parent->childCount() - 1; i >= 0; --i)
            Destroy(parent->GetChild(i)->gameObject());
    Prize answer;
    if (reply->connectionFailed() || !kq::json::FromJson(reply->body(), answer) ||
        answer.status != "success")
        co_return;
    const bool rtl = Rtl();
    for (size_t k = 0; k < answer.prizes.size(); ++k) {
        parent = prizeInfoParent.get();
        if (!prizeInfoObj || !parent || request != prizeRequest_) co_return;
        GameObject* row = Instantiate(prizeInfoObj, parent);
        row->SetActive(true);
        row->transform()->set_localScale({1, 1, 1});
        const PrizeData& p = answer.prizes[k];
        // Fewer winners than prizes: the rest of the rows name nobody.
        if (Text* t = ChildText(row, 1)) {
            t->set_text(Shaped(k < answer.winners.size() ? answer.winners[k] : ""));
            t->alignment = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
        }
        if (Text* t = ChildText(row, 2)) t->set_text(Shaped(p.title));
        // The currency is a word too: right to left it is shaped, or it reads backwards.
        if (Text* t = ChildText(row, 3)) t->set_text(Shaped(p.value + "  " + p.symbol));
        Ref<Image> picture;
        if (row->transform()->childCount() > 0)
            picture = row->transform()->GetChild(0)->gameObject()->GetComponent<Image>();
        std::vector<Ref<Image>> targets{picture};
        co_await legacy::FetchPicture(p.image, std::move(targets));
    }
}

}  // namespace kq
