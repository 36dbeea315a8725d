// The older language and country chooser: child 2 the language list (with up to six language
// buttons), child 1 the country list, child 0 what follows once both are known.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kq {

class AvailableLanguages_Countries;
class LanguageSelectionBtn;

class LanguageCountrySelectionPanels : public Behaviour {
  public:
    Ref<Transform> languagesContent;
    Prefab languageItemPrefab;  // a label on an object tagged "LanguageItem"
    Ref<Text> loadingText, loadingStatmentText;
    Ref<GameObject> backButton;
    std::vector<Ref<Text>> languageTexts;
    Ref<GameObject> internetConnectionPanel;
    bool interNetConnBool = false;
    Ref<Text> chooseCountryText;
    Prefab countryItemPrefabLTR, countryItemPrefabRTL;  // child 0 the name, child 1 the flag
    Ref<GameObject> dummyCountryItem;
    Ref<Transform> countriesContent;
    std::vector<Ref<Text>> countryText;
    std::vector<Ref<Image>> countryImage;
    Ref<AvailableLanguages_Countries> availableLanguages_Countries;
    std::vector<Ref<LanguageSelectionBtn>> languageButtons;
    // Over the language or country panel when its list could not be had: the message and a retry.
    Ref<GameObject> listFailedPanel;
    Ref<Text> listFailedText, listFailedTwinText;

    static inline int currentSelectedLangIndex = 0;
    static inline bool langSettingPanelBool = false;
    static inline bool resetLanguageBool = false;
    static inline bool langsPanelLoadedBool = false;
    static inline int currentSelectedCountryIndex = 0;
    static inline bool countryPanelLoadedBool = false;

    void Start() override;
    void Update() override;
    Routine FirstLangSettings();
    Routine SettingUpAvailableLanguages();
    Routine SettingUpAvailableCountry();
    Routine ImageFetching(std::string url, Ref<Image> flagImage);
    void OnLanguageBtnClicked(int index);
    void LanguageSelection();
    void CountrySelection();
    void Back(GameObject* languagePanel);
    void InternetAvailabilityCheck();
    // Shows listFailedPanel while the shown list's last fetch failed, with its message.
    void ListFailureCheck();
    // The retry of listFailedPanel: fetches the failed list again; the waiting panel fills in.
    void RetryList();

    static void ResetStatics();

  private:
    GameObject* ChildPanel(int index) const;
};

}  // namespace kq
