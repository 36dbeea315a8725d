// The app-text loader: version check, cached or downloaded screen texts, then the country list.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/records/AppTranslation.h"

namespace kq {

// (true, "") once GlobalScript::app_Translation and GlobalScript::countries are set; (false,
// message) for the error box otherwise. Called exactly once per call of the loader.
using TranslationCallback = std::function<void(bool ok, const std::string& message)>;

class CommanMethods {
  public:
    CommanMethods() = delete;

    // Version check, then the cache (same version) or a download, then the countries.
    static void CheckTranslationVersion(const std::string& fileName, TranslationCallback callBack);
    // Download without a version check, then texts and countries (after a language change).
    // Without `cacheFallback` a failed or unusable download reports (false, message) instead of
    // going on with the cached copy.
    static void CheckAppTranslation(const std::string& fileName, TranslationCallback callBack,
                                    bool cacheFallback = true);
    // Parses the cache file, stores its version and fetches the countries.
    static void TranslationFile(TranslationCallback callBack, const std::string& fileName);

    // The settings' language change: stores the new language (number, direction, loading text),
    // downloads its texts without the cache fallback and, when anything fails, puts everything
    // back as it was (the three settings, "appTransVer", the cache file and its language, the
    // texts and countries in memory) before the callback reports (false, message).
    static void ChangeLanguage(int languageInd, const std::string& languageDir,
                               const std::string& loadingText, const std::string& fileName,
                               TranslationCallback callBack);

    // The screen texts in the cache file when it holds a good record of the chosen language;
    // nothing otherwise.
    static std::optional<AppTranslation> ReadCache(const std::string& fileName);
    // The language number whose texts the cache file holds ("appTransLang"; 0 when unknown).
    static int CacheLanguage();
    static constexpr const char* kCacheLanguageKey = "appTransLang";
};

// The texts in a body when it is a screen-text record with status "success".
std::optional<AppTranslation> ReadGoodAppTexts(const std::string& body, std::string* why = nullptr);

}  // namespace kq
