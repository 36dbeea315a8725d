// Text endpoints: versions, screen texts, game texts, languages, countries and legal texts.
#include "testservice/Handlers.h"
#include "testservice/Texts.h"

namespace kq::service {

namespace {

// Gives the request's game_id as a number, or throws a 422 HttpError. A missing parameter reads as
// an empty string, so it is refused like a malformed one.
int GameIdParam(Call& call) {
    std::string text = call.req.get_param_value("game_id");
    // Digits only and at most four of them keep atoi within 0 to 9999: "007" gives 7, while "-1"
    // and "12345" are refused before the game list is asked.
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        throw HttpError{422, "game_id must be a whole number."};
    int id = std::atoi(text.c_str());
    if (!call.service.content().Game(id)) throw HttpError{422, "There is no game with this id."};
    return id;
}

// With a game_id the version is that of the language's shared game texts, so every valid id gets
// the same number; without one it is that of the screen texts. Either falls back to 1 when its
// file has no version.
Reply Version(Call& call) {
    VersionCheck answer;
    answer.status = "success";
    const LanguageContent& c = call.service.content().Language(call.language);
    if (call.req.has_param("game_id")) {
        GameIdParam(call);
        answer.version = c.gameTexts.value("version", 1);
    } else {
        answer.version = c.appTranslate.value("version", 1);
    }
    return Answer(answer);
}

Reply AppTranslate(Call& call) {
    return Answer(BuildAppTranslation(call.service.content(), call.language));
}

// The id is only checked: the answer holds the texts of all games, whichever valid id was sent.
Reply GameTranslate(Call& call) {
    GameIdParam(call);
    return Answer(BuildGameTexts(call.service.content(), call.language));
}

Reply Languages(Call& call) {
    AvailableKivoLanguages answer;
    kq::json::FromJsonTree(call.service.content().Languages(), answer);
    // Set after the read, so a status in the content cannot replace it.
    answer.status = "success";
    return Answer(answer);
}

Reply Countries(Call& call) {
    return Answer(CountryList(call));
}

Reply Eula(Call& call) {
    std::vector<EULAData> answer;
    kq::json::FromJsonTree(call.service.content().Language(call.language).legal["eula"], answer);
    return Answer(answer);
}

Reply Privacy(Call& call) {
    std::vector<PrivacyPolicyData> answer;
    kq::json::FromJsonTree(call.service.content().Language(call.language).legal["privacy"], answer);
    return Answer(answer);
}

Reply Terms(Call& call) {
    std::vector<std::string> answer;
    kq::json::FromJsonTree(call.service.content().Language(call.language).legal["terms"], answer);
    return Answer(answer);
}

}  // namespace

AvailableKivoCountries CountryList(Call& call) {
    AvailableKivoCountries answer;
    kq::json::FromJsonTree(call.service.content().Language(call.language).countries, answer);
    answer.status = "success";
    // Only empty flags are filled, so one given in the content wins. Code "AE" becomes
    // /media/flag-AE.png under the address this client used, which is why it is worked out per
    // request.
    for (auto& c : answer.data)
        if (c.flag.empty()) c.flag = call.Url("/media/flag-" + c.country_code + ".png");
    return answer;
}

// No route here needs a token or reads a body, so user_id stays 0 and body stays null in these
// handlers; they work from the query and the loaded content, without the store.
std::vector<Route> TextRoutes() {
    return {
        {"POST", "get-version", false, Body::None, Version},
        {"GET", "get-app-translate", false, Body::None, AppTranslate},
        {"GET", "get-game-translate", false, Body::None, GameTranslate},
        {"GET", "get-languages", false, Body::None, Languages},
        {"POST", "global-countries", false, Body::None, Countries},
        {"POST", "get-eula-terms", false, Body::None, Eula},
        {"POST", "get-privacy-policy-duplicated", false, Body::None, Privacy},
        {"POST", "get-terms-conditions-duplicated", false, Body::None, Terms},
    };
}

}  // namespace kq::service
