// Reading the seed content files.
#include "testservice/Content.h"

#include <fstream>
#include <sstream>

namespace kq::service {

namespace {

using Json = nlohmann::ordered_json;

// Gives false for a file that can't be opened or parsed. The reason is written only when error is
// not null, so a caller may pass null.
bool ReadJson(const std::string& path, Json& out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false turns parse exceptions off: bad text comes back as a discarded value, which the
    // next check turns into an error message.
    out = Json::parse(text.str(), nullptr, false);
    if (out.is_discarded()) {
        if (error) *error = path + " is not valid JSON";
        return false;
    }
    return true;
}

}  // namespace

// Stops at the first failure, and members filled before it keep what they read.
bool Content::Load(const std::string& dir, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!ReadJson(dir + "/languages.json", languageList_, error)) return false;
    Json games;
    if (!ReadJson(dir + "/games.json", games, error) ||
        !ReadJson(dir + "/players.json", players_, error) ||
        !ReadJson(dir + "/service.json", settings_, error))
        return false;
    if (!games.is_array()) return fail(dir + "/games.json must hold a list");
    for (const auto& g : games) {
        GameEntry entry;
        entry.game_id = g.value("game_id", 0);
        entry.english_name = g.value("english_name", std::string());
        // A game without domains gets an empty list, and entries that aren't integers are skipped.
        for (const auto& d : g.value("domains", Json::array()))
            if (d.is_number_integer()) entry.domains.push_back(d.get<int>());
        entry.levels = g.value("levels", std::string());
        entry.has_rating = g.value("has_rating", false);
        // A missing game_id was read as 0, so this one check refuses missing, zero and negative
        // ids.
        if (entry.game_id <= 0) return fail(dir + "/games.json: a game without a game_id");
        games_.push_back(std::move(entry));
    }
    const Json& list = languageList_["data"];
    // Past this check at least one language is stored under number 1, which the fallbacks in
    // Language and Label need: they dereference begin() without a test.
    if (!list.is_array() || list.empty()) return fail(dir + "/languages.json has no languages");
    int id = 0;
    for (const auto& language : list) {
        ++id;  // a language's number is its position in the list plus one
        LanguageContent c;
        c.code = language.value("language_code", std::string());
        std::string folder = dir + "/" + c.code;
        if (!ReadJson(folder + "/app-translate.json", c.appTranslate, error) ||
            !ReadJson(folder + "/game-texts.json", c.gameTexts, error) ||
            !ReadJson(folder + "/countries.json", c.countries, error) ||
            !ReadJson(folder + "/legal.json", c.legal, error) ||
            !ReadJson(folder + "/menu.json", c.menu, error))
            return false;
        languages_[id] = std::move(c);
    }
    return true;
}

// An unknown id gets the lowest-numbered language, the first in the list, so a successful Load
// must come first.
const LanguageContent& Content::Language(int id) const {
    auto found = languages_.find(id);
    return found != languages_.end() ? found->second : languages_.begin()->second;
}

// The pointer leads into games_ and holds only while that list is unchanged; an unknown id gives
// null.
const GameEntry* Content::Game(int id) const {
    for (const auto& g : games_)
        if (g.game_id == id) return &g;
    return nullptr;
}

std::string Content::Label(int language, const std::string& key) const {
    const Json& labels = Language(language).menu["labels"];
    auto found = labels.find(key);
    if (found != labels.end() && found->is_string()) return found->get<std::string>();
    // Second try: the first listed language, then the key itself.
    const Json& english = languages_.begin()->second.menu["labels"];
    found = english.find(key);
    return found != english.end() && found->is_string() ? found->get<std::string>() : key;
}

std::string Content::GameName(int language, int game_id) const {
    const Json& names = Language(language).menu["games"];
    // JSON object keys are text, so game 7 is looked up as "7".
    auto found = names.find(std::to_string(game_id));
    if (found != names.end() && found->is_string()) return found->get<std::string>();
    const GameEntry* g = Game(game_id);
    return g ? g->english_name : "";
}

std::string Content::DomainName(int language, int domain_id) const {
    const Json& domains = Language(language).menu["domains"];
    // Ids start at 1 and array indexes at 0: with five domains, id 5 reads index 4 and id 6 gives
    // an empty name. Testing the lower bound first keeps a negative id out of the unsigned cast.
    if (domain_id >= 1 && size_t(domain_id) <= domains.size())
        return domains[size_t(domain_id - 1)].value("name", std::string());
    return "";
}

}  // namespace kq::service
