// The app-text loader. Only a good screen-text answer replaces the cache, atomically; every
// failure ends in the callback once: with a good cache the app goes on with it.
#include "services/CommanMethods.h"

#include "engine/core/Log.h"
#include "engine/files/PersistentData.h"
#include "engine/json/Record.h"
#include "engine/store/PlayerPrefs.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/OverlayLogic.h"
#include "services/SuccessAnswer.h"
#include "services/records/TextRecords.h"

namespace kq {

std::optional<AppTranslation> ReadGoodAppTexts(const std::string& body, std::string* why) {
    // Texts without their panels would leave every screen blank.
    return ReadCompleteAnswer<AppTranslation>(body, {"RegisterationPanels", "mainMenuPanels"}, why);
}

int CommanMethods::CacheLanguage() {
    return PlayerPrefs::GetInt(kCacheLanguageKey, 0);
}

std::optional<AppTranslation> CommanMethods::ReadCache(const std::string& fileName) {
    // Texts of another language are no texts for this one, whatever their version.
    if (CacheLanguage() == 0 || CacheLanguage() != GlobalScript::LanguageInd()) return std::nullopt;
    std::optional<std::string> text = files::ReadFile(GlobalScript::GetFilePath(fileName));
    if (!text || text->empty()) return std::nullopt;
    return ReadGoodAppTexts(*text);
}

namespace {

void Call(const TranslationCallback& callBack, bool ok, const std::string& message) {
    if (callBack) callBack(ok, message);
}

// A request failed or answered no usable texts: go on with a good cache, else report `message`.
void FallBackToCache(const std::string& fileName, TranslationCallback callBack,
                     const std::string& message) {
    if (CommanMethods::ReadCache(fileName)) {
        Debug::LogWarning("screen texts: using the cached copy (" + message + ")");
        CommanMethods::TranslationFile(std::move(callBack), fileName);
        return;
    }
    Call(callBack, false, message);
}

// The message for the error box: a JSON body as it is (the box shows its "message"), else the
// app's own words; the detail goes to the log.
std::string FailureMessage(const std::string& body, const std::string& why) {
    Debug::LogWarning("screen texts: " + why);
    // A refusal carries its own message; the words of a success that lacked its data do not
    // say what went wrong.
    if (!MissingPart(body, {}).empty() || SaysSuccess(body)) return ServerErrorText();
    return body;
}

ApiHandler* Api(const TranslationCallback& callBack) {
    ApiHandler* api = ApiHandler::Instance();
    if (!api) Call(callBack, false, "The connection to the server is not set up");
    return api;
}

}  // namespace

void CommanMethods::CheckTranslationVersion(const std::string& fileName,
                                            TranslationCallback callBack) {
    ApiHandler* api = Api(callBack);
    if (!api) return;
    api->ApiVersionCheck([fileName, callBack](bool ok, const std::string& body) {
        if (!ok) {
            FallBackToCache(fileName, callBack, body);
            return;
        }
        std::optional<VersionCheck> version = ReadSuccessAnswer<VersionCheck>(body);
        if (!version) {
            FallBackToCache(fileName, callBack, FailureMessage(body, "version check"));
            return;
        }
        if (PlayerPrefs::GetInt("appTransVer", 0) == version->version && ReadCache(fileName)) {
            TranslationFile(callBack, fileName);
        } else {
            CheckAppTranslation(fileName, callBack);
        }
    });
}

void CommanMethods::CheckAppTranslation(const std::string& fileName, TranslationCallback callBack,
                                        bool cacheFallback) {
    ApiHandler* api = Api(callBack);
    if (!api) return;
    api->ApiAppTranslation([fileName, callBack, cacheFallback](bool ok, const std::string& body) {
        auto fail = [&](const std::string& message) {
            if (cacheFallback)
                FallBackToCache(fileName, callBack, message);
            else
                Call(callBack, false, message);
        };
        if (!ok) {
            fail(body);
            return;
        }
        std::string why;
        if (!ReadGoodAppTexts(body, &why)) {
            fail(FailureMessage(body, why));
            return;
        }
        // The language goes with the file: until both are written the old pair stands no more.
        PlayerPrefs::DeleteKey(kCacheLanguageKey);
        if (!files::WriteFileAtomic(GlobalScript::GetFilePath(fileName), body)) {
            Call(callBack, false, "The texts could not be saved on this device");
            return;
        }
        PlayerPrefs::SetInt(kCacheLanguageKey, GlobalScript::LanguageInd());
        TranslationFile(callBack, fileName);
    });
}

void CommanMethods::TranslationFile(TranslationCallback callBack, const std::string& fileName) {
    const std::string path = GlobalScript::GetFilePath(fileName);
    std::optional<std::string> text = files::ReadFile(path);
    std::string why = "empty cache";
    std::optional<AppTranslation> texts;
    if (CacheLanguage() != GlobalScript::LanguageInd())
        why = "the cache holds the texts of language " + std::to_string(CacheLanguage());
    else if (text && !text->empty())
        texts = ReadGoodAppTexts(*text, &why);
    if (!texts) {
        Debug::LogWarning("screen texts could not be read: " + why);
        Call(callBack, false, ServerErrorText());
        return;
    }
    Debug::Log("updatedTranslation => " + text->substr(0, 200));
    GlobalScript::app_Translation = std::move(*texts);
    PlayerPrefs::SetInt("appTransVer", GlobalScript::app_Translation->version);
    ApiHandler* api = Api(callBack);
    if (!api) return;
    api->ApiAccessCountries([callBack](bool ok, const std::string& body) {
        if (!ok) {
            Call(callBack, false, body);
            return;
        }
        Debug::Log("ApiAccessCountries => " + AnswerForLog(body));
        // Without its list the sign-up would offer no country at all.
        std::string why;
        std::optional<AvailableKivoCountries> countries =
            ReadCompleteAnswer<AvailableKivoCountries>(body, {"data"}, &why);
        if (!countries) {
            Call(callBack, false, FailureMessage(body, why));
            return;
        }
        GlobalScript::countries = std::move(*countries);
        Call(callBack, true, "");
    });
}

}  // namespace kq

namespace kq {

void CommanMethods::ChangeLanguage(int languageInd, const std::string& languageDir,
                                   const std::string& loadingText, const std::string& fileName,
                                   TranslationCallback callBack) {
    struct Saved {
        int languageInd, cacheLanguage, version;
        bool hadCacheLanguage, hadVersion, hadLoadingText;
        std::string languageDir, loadingText;
        std::optional<std::string> cache;
        std::optional<AppTranslation> texts;
        std::optional<AvailableKivoCountries> countries;
    };
    const std::string path = GlobalScript::GetFilePath(fileName);
    Saved old{GlobalScript::LanguageInd(),
              CacheLanguage(),
              PlayerPrefs::GetInt("appTransVer", 0),
              PlayerPrefs::HasKey(kCacheLanguageKey),
              PlayerPrefs::HasKey("appTransVer"),
              PlayerPrefs::HasKey("loadingText"),
              GlobalScript::languageDir(),
              PlayerPrefs::GetString("loadingText", ""),
              files::ReadFile(path),
              GlobalScript::app_Translation,
              GlobalScript::countries};
    GlobalScript::SetLanguageInd(languageInd);
    GlobalScript::SetLanguageDir(languageDir);
    PlayerPrefs::SetString("loadingText", loadingText);
    auto restoreInt = [](const char* key, bool had, int value) {
        if (had)
            PlayerPrefs::SetInt(key, value);
        else
            PlayerPrefs::DeleteKey(key);
    };
    CheckAppTranslation(
        fileName,
        [=](bool ok, const std::string& message) {
            if (!ok) {
                // The app stays in the language it was in: a later start reads the same settings
                // and the same cache as before the attempt.
                GlobalScript::SetLanguageInd(old.languageInd);
                GlobalScript::SetLanguageDir(old.languageDir);
                if (old.hadLoadingText)
                    PlayerPrefs::SetString("loadingText", old.loadingText);
                else
                    PlayerPrefs::DeleteKey("loadingText");
                bool cacheBack = files::ReadFile(path) == old.cache ||
                                 files::WriteFileAtomic(path, old.cache.value_or(""));
                if (!cacheBack)
                    Debug::LogWarning("screen texts: the previous cache could not be put back");
                // A cache that is not the old one is no one's: the next start downloads.
                restoreInt(kCacheLanguageKey, old.hadCacheLanguage && cacheBack, old.cacheLanguage);
                restoreInt("appTransVer", old.hadVersion, old.version);
                GlobalScript::app_Translation = old.texts;
                GlobalScript::countries = old.countries;
            }
            Call(callBack, ok, message);
        },
        false);
}

}  // namespace kq
