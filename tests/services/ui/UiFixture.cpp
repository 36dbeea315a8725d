// The shared-UI tests' fixture.
#include "UiFixture.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "services/GlobalScript.h"
#include "services/SoundPause.h"

namespace kq::test {

// Gives each shared-UI test a freshly reset world, and lets it advance frames and plant texts or
// languages by hand. The data folder is made first because its constructor resets the engine; the
// UI events are installed on the result. Dropping the folder in TearDown resets everything again.
// The two loaders write straight into GlobalScript's statics, so a test calls them itself at the
// moment the data should appear.
void UiTest::SetUp() {
    data = std::make_unique<testing::DataFolder>("kq-ui");
    dir = data->path();
    SoundPause::Set(false);
    UISystem::Install();
}

void UiTest::TearDown() {
    data.reset();
}

void UiTest::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Engine::Step(dt);
}

void UiTest::LoadScreenTexts(const std::string& statementPrefix) {
    AppTranslation texts;
    texts.status = "success";
    auto& s = texts.RegisterationPanels.Statements;
    s.text1 = statementPrefix + " 1";
    s.text2 = statementPrefix + " 2";
    s.text3 = statementPrefix + " 3";
    s.text4 = statementPrefix + " 4";
    auto& exit = texts.RegisterationPanels.ExitPanels;
    exit.leavingStatment = "See you soon";
    exit.oppsText = "Whoops";
    exit.noInternetText = "You are offline";
    exit.noInternetText2 = "We wait for the connection";
    texts.mainMenuPanels.Settings.restartAppBtn_Text = "Start again";
    // Replaces the whole translation, so a field not set above has its default value even after an
    // earlier load.
    GlobalScript::app_Translation = texts;
}

void UiTest::LoadLanguages() {
    AvailableKivoLanguages list;
    list.data.clear();
    LanguageData en;
    en.id = "1";
    en.language_code = "en";
    en.direction = "ltr";
    en.languageLoadingText = "Loading";
    en.languageLoadingStatment = "Getting the English texts";
    LanguageData ar;
    ar.id = "2";
    ar.language_code = "ar";
    ar.direction = "rtl";
    ar.languageLoadingText = "جار التحميل";
    ar.languageLoadingStatment = "نحضر النصوص العربية";
    list.data = {en, ar};
    GlobalScript::languages = list;
}

}  // namespace kq::test
