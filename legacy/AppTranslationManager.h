// The older shell's screen-text loader: version check, download, cache file, parse, then the
// registration panels are written and the loading panel goes.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "services/records/AppTranslation.h"

namespace kq {

class AppTranslationManager : public Behaviour {
  public:
    static inline std::optional<kq::AppTranslation> app_Translation;
    static inline bool mainAppTranslationDone = false;

    std::string basicURL;
    std::string updatedTranslation;
    std::string fileName = "AppTranslation.json";
    Ref<GameObject> loadingPanel;
    std::string transFileUrl;
    Ref<Text> loadingStatmentText;
    // Shown when neither the service nor the cache gives the texts; its button retries.
    Ref<GameObject> textsFailedPanel;

    void Start() override;
    // The cache path under the persistent data folder; folder and an empty file made when missing.
    std::string GetFilePath();
    Routine VersionCheck();
    Routine AppTranslation(int language_id);
    Routine TranslationFile();
    // The retry button of textsFailedPanel.
    void RetryVersionCheck();

    // Before a language chosen from the menu is stored: what to go back to when its texts cannot
    // be had (the menu stays in the language it has, and says so).
    void KeepLanguageToRestore();

    static void ResetStatics();

  private:
    struct LanguageChoice {
        int language = 0;
        std::string direction, loadingText;
    };
    std::optional<LanguageChoice> restore_;
    // Reads and parses the cache into app_Translation; false (nothing changed) when it does not
    // parse.
    bool ReadCache();
    // After a failed check or download: the cache when it parses, else the failure panel.
    void FallBackToCache();
};

}  // namespace kq
