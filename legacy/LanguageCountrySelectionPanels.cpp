// The older language and country panels.
#include "legacy/LanguageCountrySelectionPanels.h"
#include "legacy/LegacyPicture.h"

#include "engine/core/Log.h"
#include "engine/net/PictureDownload.h"
#include "engine/net/Reachability.h"
#include "engine/net/Url.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "legacy/APIsManager.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/AvailableLanguages_Countries.h"
#include "legacy/LegacyRules.h"
#include "legacy/SplashShow.h"
#include "services/FirebaseHandler.h"
#include "services/ui/LanguageSelectionBtn.h"

namespace kq {

namespace {

// Without a FirebaseHandler instance the event is dropped, so callers can report a choice without
// checking for one.
void Event(const std::string& name) {
    if (FirebaseHandler* f = FirebaseHandler::Instance()) f->CustomEventNoParameters(name);
}

// Reads the stored direction on every call, so the answer changes as soon as LanguageSelection
// saves another language. Any value other than "rtl", a missing one included, counts as left to
// right.
bool Rtl() {
    return PlayerPrefs::GetString("languageDir") == "rtl";
}

// The forward index works only while Destroy leaves a child in its place for the length of the
// loop. If children were detached at once, the index would step over every second one.
void DestroyChildren(Transform* content) {
    if (!content) return;
    if (content->childCount() > 0)
        Debug::Log("languges childs " + std::to_string(content->childCount()));
    for (int i = 0; i < content->childCount(); ++i)
        Object::Destroy(content->GetChild(i)->gameObject());
}

// Changes the height alone and keeps the width. A null transform or one that is not a
// RectTransform fails the cast and is left as it is.
void SetHeight(Transform* content, float height) {
    if (auto* rect = dynamic_cast<RectTransform*>(content)) {
        Vector2 size = rect->sizeDelta();
        size.y = height;
        rect->set_sizeDelta(size);
    }
}

float HeightOf(Transform* content) {
    auto* rect = dynamic_cast<RectTransform*>(content);
    return rect ? rect->sizeDelta().y : 0;
}

}  // namespace

// These values are static, so they outlive any one panels object and have to be put back by hand.
// Index 0 is the first position of a list, not "nothing chosen".
void LanguageCountrySelectionPanels::ResetStatics() {
    currentSelectedLangIndex = 0;
    langSettingPanelBool = resetLanguageBool = langsPanelLoadedBool = false;
    currentSelectedCountryIndex = 0;
    countryPanelLoadedBool = false;
}

// Child 2 holds the language list, child 1 the country list, and child 0 is opened once both
// choices are stored. A missing child gives null, which callers test; a negative index is not
// checked for.
GameObject* LanguageCountrySelectionPanels::ChildPanel(int index) const {
    Transform* t = transform();
    if (index >= t->childCount()) return nullptr;
    return t->GetChild(index)->gameObject();
}

// Both routines wait on flags of AvailableLanguages_Countries before they build anything, so the
// country one can start here long before a country list has been asked for.
void LanguageCountrySelectionPanels::Start() {
    StartCoroutine(FirstLangSettings());
    StartCoroutine(SettingUpAvailableCountry());
}

void LanguageCountrySelectionPanels::Update() {
    InternetAvailabilityCheck();
    ListFailureCheck();
}

namespace {

bool ActiveSelf(GameObject* o) {
    return o && o->activeSelf();
}

}  // namespace

// Runs every frame, and once more from RetryList, to match the notice to the open panel. The
// language panel is looked at first, so its failure wins if both are open. With neither open the
// failure stays None and the notice is hidden.
void LanguageCountrySelectionPanels::ListFailureCheck() {
    using Lists = AvailableLanguages_Countries;
    ListFailure failure = ListFailure::None;
    if (ActiveSelf(ChildPanel(2)))
        failure = Lists::languagesFailure;
    else if (ActiveSelf(ChildPanel(1)))
        failure = Lists::countriesFailure;
    GameObject* panel = listFailedPanel.get();
    if (!panel) return;
    if (failure == ListFailure::None) {
        if (panel->activeSelf()) panel->SetActive(false);
        return;
    }
    // Logical text: the labels' own right-to-left path lays out the lines in reading order.
    if (Text* t = listFailedText.get()) {
        t->rightToLeft = Rtl();
        if (const std::string message = ListFailureText(failure); t->text() != message)
            t->set_text(message);
    }
    if (Text* t = listFailedTwinText.get()) {
        const std::string twin = ListFailureTwinText(failure);
        t->rightToLeft = true;
        if (t->text() != twin) t->set_text(twin);
        // The two sides are equal exactly when the label is in the wrong state: active with an
        // empty twin (true == true) or hidden with a text to show (false == false). SetActive is
        // therefore called only on a change.
        if (t->gameObject()->activeSelf() == twin.empty())
            t->gameObject()->SetActive(!twin.empty());
    }
    // Shown last, after the texts are set, so the notice never opens with the previous failure's
    // wording.
    if (!panel->activeSelf()) panel->SetActive(true);
}

void LanguageCountrySelectionPanels::RetryList() {
    using Lists = AvailableLanguages_Countries;
    AvailableLanguages_Countries* fetcher = availableLanguages_Countries.get();
    if (!fetcher) return;
    // On the fetcher: the routine outlives a panel closed meanwhile.
    if (ActiveSelf(ChildPanel(2)) && Lists::languagesFailure != ListFailure::None)
        fetcher->StartCoroutine(fetcher->AccessLanguages());
    else if (ActiveSelf(ChildPanel(1)) && Lists::countriesFailure != ListFailure::None)
        fetcher->StartCoroutine(fetcher->AccessCountries());
    // Brings the notice up to date within this call instead of waiting for the next frame.
    ListFailureCheck();
}

// interNetConnBool remembers that the connection was already found lost, so the panel is switched
// once per loss and once per return rather than every frame.
void LanguageCountrySelectionPanels::InternetAvailabilityCheck() {
    const bool reachable = Reachability::IsReachable();
    if (!reachable && !interNetConnBool) {
        interNetConnBool = true;
        if (GameObject* p = internetConnectionPanel.get()) p->SetActive(true);
    } else if (reachable && interNetConnBool) {
        interNetConnBool = false;
        if (GameObject* p = internetConnectionPanel.get()) p->SetActive(false);
    }
}

// The stored "language" is the list position plus one, which leaves 0 to mean that none was chosen
// yet. A stored 3 selects position 2, waits for the splash to end, then opens the country panel
// or, if a country is stored too, child 0. A stored 0 goes straight to the language list.
Routine LanguageCountrySelectionPanels::FirstLangSettings() {
    langsPanelLoadedBool = false;
    const int language = PlayerPrefs::GetInt("language");
    if (language != 0) {
        currentSelectedLangIndex = language - 1;
        co_await WaitUntil{[] { return SplashShow::splashBool; }};
        if (PlayerPrefs::GetString("countryCode").empty()) {
            if (AvailableLanguages_Countries* fetcher = availableLanguages_Countries.get())
                StartCoroutine(fetcher->AccessCountries());
            if (GameObject* p = ChildPanel(1)) p->SetActive(true);
        } else if (GameObject* p = ChildPanel(0)) {
            p->SetActive(true);
        }
        if (GameObject* p = ChildPanel(2)) p->SetActive(false);
    } else {
        currentSelectedLangIndex = 0;
        if (GameObject* p = ChildPanel(2)) p->SetActive(true);
        StartCoroutine(SettingUpAvailableLanguages());
    }
}

Routine LanguageCountrySelectionPanels::SettingUpAvailableLanguages() {
    langsPanelLoadedBool = false;
    languageTexts.clear();
    // The base height, to which the loop below adds 80 for each item: three languages give 160 + 3
    // * 80 = 400. Without this reset a second build would add to the height of the first.
    SetHeight(languagesContent.get(), 160);
    co_await WaitUntil{[] { return AvailableLanguages_Countries::availableLangBool; }};
    Transform* content = languagesContent.get();
    if (!content || !languageItemPrefab) co_return;
    DestroyChildren(content);
    Debug::Log("available languages " +
               std::to_string(AvailableLanguages_Countries::totalAvailableLanguages));
    const auto& held = *AvailableLanguages_Countries::languages;
    // Every position is walked and the empty ones skipped: a position is the language's id - 1.
    int built = 0;
    for (int i = 0; i < int(held.data.size()); ++i) {
        const LanguageData* e = AvailableLanguages_Countries::LanguageAt(i);
        if (!e) continue;
        GameObject* item = Object::Instantiate(languageItemPrefab, content);
        item->transform()->set_localScale({1, 1, 1});
        SetHeight(content, HeightOf(content) + 80);
        Text* label = item->GetComponentInChildren<Text>(true);
        if (label) label->set_text(LanguageItemLabel(*e));
        // A missing label is stored as null, so entry n of languageTexts still belongs to the nth
        // item built.
        languageTexts.push_back(label);
        // Back is offered only when langSettingPanelBool is set. This and the loaded flag sit
        // inside the loop, so a list without entries leaves langsPanelLoadedBool false.
        if (GameObject* back = backButton.get()) back->SetActive(langSettingPanelBool);
        langsPanelLoadedBool = true;
        // built counts the items shown while i is the position in the list, and only the first six
        // items get a button. With positions 0 and 2 filled, the second item takes button 1 but is
        // handed 2, the value LanguageAt needs later.
        if (built <= 5 && built < int(languageButtons.size())) {
            if (LanguageSelectionBtn* button = languageButtons[size_t(built)].get()) {
                button->SetData(*e, i);
                button->gameObject()->SetActive(true);
                // The handler holds a Ref and tests it on each click instead of capturing a bare
                // this, which could outlive the panels.
                Ref<LanguageCountrySelectionPanels> self(this);
                button->OnClickAction = [self](int index) {
                    if (auto* panels = self.get()) panels->OnLanguageBtnClicked(index);
                };
            }
        }
        ++built;
    }
    // Pressed only after the loop, when the button has its data and its handler.
    if (!languageButtons.empty())
        if (LanguageSelectionBtn* first = languageButtons[0].get())
            if (first->gameObject()->activeSelf()) first->OnClick();
}

Routine LanguageCountrySelectionPanels::SettingUpAvailableCountry() {
    countryPanelLoadedBool = false;
    countryText.clear();
    countryImage.clear();
    co_await WaitUntil{[] { return AvailableLanguages_Countries::availableCountryBool; }};
    Transform* content = countriesContent.get();
    if (!content) co_return;
    DestroyChildren(content);
    Debug::Log("available countries " +
               std::to_string(AvailableLanguages_Countries::totalAvailableCountries));
    const auto& held = *AvailableLanguages_Countries::countries;
    // Read once, after the wait, so the heading, the prefab and all the names follow the same
    // direction even if the language changed while the list was loading.
    const bool rtl = Rtl();
    if (Text* heading = chooseCountryText.get())
        heading->set_text(rtl ? text::ShapeArabic(held.choose_country) : held.choose_country);
    const Prefab& prefab = rtl ? countryItemPrefabRTL : countryItemPrefabLTR;
    // An unset prefab ends the loop at once: no rows are built, yet the steps after it still run
    // and the panel counts as loaded.
    for (int i = 0; i < int(held.data.size()) && prefab; ++i) {
        const CountriesData* c = AvailableLanguages_Countries::CountryAt(i);
        if (!c) continue;
        GameObject* item = Object::Instantiate(prefab, content);
        item->transform()->set_localScale({1, 1, 1});
        Transform* t = item->transform();
        Text* name = t->childCount() > 0 ? t->GetChild(0)->GetComponent<Text>() : nullptr;
        Image* flag = t->childCount() > 1 ? t->GetChild(1)->GetComponent<Image>() : nullptr;
        if (name) name->set_text(rtl ? text::ShapeArabic(c->name) : c->name);
        // Each flag loads in a routine of its own, so a slow picture does not hold up the
        // remaining rows.
        if (flag) StartCoroutine(ImageFetching(c->flag, flag));
        // Both lists grow by one per row, nulls included, so the same index finds a row's flag and
        // its name. Skipped positions add nothing, so that index is the row number, not the
        // country's position.
        countryImage.push_back(flag);
        countryText.push_back(name);
    }
    if (GameObject* dummy = dummyCountryItem.get()) dummy->transform()->SetParent(content, false);
    countryPanelLoadedBool = true;
    Debug::Log("countryPanelLoadedBool   True");
}

// The parameters are taken by value because the routine can be suspended after its caller's
// arguments are gone.
Routine LanguageCountrySelectionPanels::ImageFetching(std::string url, Ref<Image> flagImage) {
    std::vector<Ref<Image>> targets{flagImage};
    co_await legacy::FetchPicture(std::move(url), std::move(targets), 0.1f);
}

// Only remembers the position; nothing is saved or loaded until LanguageSelection confirms it.
void LanguageCountrySelectionPanels::OnLanguageBtnClicked(int index) {
    currentSelectedLangIndex = index;
}

void LanguageCountrySelectionPanels::LanguageSelection() {
    const int p = currentSelectedLangIndex;
    const LanguageData* e = AvailableLanguages_Countries::LanguageAt(p);
    // A position without an entry (the list was replaced, or a foreign label) chooses nothing.
    if (!e) return;
    Debug::Log("currentSelectedLangIndex =>" + std::to_string(p));
    Event(LanguageEventName(p));
    resetLanguageBool = true;
    if (GameObject* after = GameObject::FindWithTag("AfterSplash"))
        if (auto* loader = after->GetComponent<AppTranslationManager>()) {
            // On the loader: these panels close as soon as the choice is made from the menu.
            if (langSettingPanelBool) loader->KeepLanguageToRestore();
            // The id is the position plus one, the same number stored under "language" below:
            // position 2 loads and saves 3.
            loader->StartCoroutine(loader->AppTranslation(p + 1));
        }
    // Taken from the chosen entry, because Rtl() still answers for the previous language until the
    // direction is stored further down.
    const bool rtl = e->direction == "rtl";
    if (Text* t = loadingStatmentText.get())
        t->set_text(rtl ? text::ShapeArabic(e->languageLoadingStatment)
                        : e->languageLoadingStatment);
    if (Text* t = loadingText.get())
        t->set_text(rtl ? text::ShapeArabic(e->languageLoadingText) : e->languageLoadingText);
    if (GameObject* ld = GameObject::FindWithTag("LD"))
        if (ld->transform()->childCount() > 0)
            ld->transform()->GetChild(0)->gameObject()->SetActive(true);
    PlayerPrefs::SetInt("language", p + 1);
    PlayerPrefs::SetString("languageDir", e->direction);
    // Stored in its plain form, unlike the label above, which gets the shaped text for a
    // right-to-left language.
    PlayerPrefs::SetString("loadingText", e->languageLoadingText);
    // The registration's fields were aligned before there was a language.
    if (APIsManager* api = APIsManager::instance()) api->AlignInputFields();
    if (GameObject* panel = ChildPanel(2)) panel->SetActive(false);
    if (PlayerPrefs::GetString("countryCode").empty()) {
        Debug::Log("activate the country panel");
        if (AvailableLanguages_Countries* fetcher = availableLanguages_Countries.get())
            StartCoroutine(fetcher->AccessCountries());
        if (GameObject* panel = ChildPanel(1)) panel->SetActive(true);
    } else if (GameObject* panel = ChildPanel(0)) {
        panel->SetActive(true);
    }
}

// Saves the flag and code of the country at the current position; an empty position changes
// nothing. Once a non-empty code is stored, FirstLangSettings and LanguageSelection skip the
// country panel.
void LanguageCountrySelectionPanels::CountrySelection() {
    const int q = currentSelectedCountryIndex;
    const CountriesData* c = AvailableLanguages_Countries::CountryAt(q);
    if (!c) return;
    Event(CountryEventName(q));
    PlayerPrefs::SetString("countryFlagUrl", c->flag);
    PlayerPrefs::SetString("countryCode", c->country_code);
    if (GameObject* panel = ChildPanel(1)) panel->SetActive(false);
    if (GameObject* panel = ChildPanel(0)) panel->SetActive(false);
    Debug::Log("currentSelectedLangIndex     " + std::to_string(currentSelectedLangIndex));
    // Both panels were closed above; child 0 opens again only while "GameFirstStart" is 0. With
    // any other value, all that is left is the screen behind these panels.
    if (PlayerPrefs::GetInt("GameFirstStart") == 0)
        if (GameObject* panel = ChildPanel(0)) panel->SetActive(true);
}

// Clearing the flag matters as much as closing the panel: left set, a later LanguageSelection
// would call KeepLanguageToRestore and a rebuilt list would show the back button.
void LanguageCountrySelectionPanels::Back(GameObject* languagePanel) {
    if (languagePanel) languagePanel->SetActive(false);
    langSettingPanelBool = false;
}

}  // namespace kq
