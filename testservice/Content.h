// The seed content of the service, read once from its text files: languages, countries, screen
// and game texts, legal texts, FAQ, prizes, the game list and the demo players.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kq::service {

struct GameEntry {
    int game_id = 0;
    std::string english_name;
    std::vector<int> domains;  // domain ids: the DomainType value + 1
    std::string levels;        // "task" or "time" for a level game whose best is a time or a score
    bool has_rating = false;   // the game gives stars per level
};

// One language's files.
struct LanguageContent {
    std::string code;                     // folder name, "en" or "ar"
    nlohmann::ordered_json appTranslate;  // the screen-text tree
    nlohmann::ordered_json gameTexts;     // shared game texts with the flat per-game keys
    nlohmann::ordered_json countries;
    nlohmann::ordered_json legal;  // "eula", "privacy", "terms": bare arrays
    nlohmann::ordered_json menu;   // faqs, aboutApp, prizes, domains, games, labels
};

class Content {
  public:
    // Reads every file below `dir`; false with the file and the reason at the first bad one.
    bool Load(const std::string& dir, std::string* error);

    bool HasLanguage(int id) const { return languages_.count(id) != 0; }
    const LanguageContent& Language(int id) const;
    const nlohmann::ordered_json& Languages() const { return languageList_; }
    const std::vector<GameEntry>& Games() const { return games_; }
    const GameEntry* Game(int id) const;
    const nlohmann::ordered_json& Players() const { return players_; }
    const nlohmann::ordered_json& Settings() const { return settings_; }

    // A service text of the language ("labels" of its menu file); the key itself when missing.
    std::string Label(int language, const std::string& key) const;
    // The translated name of a game, the English name when the language has none.
    std::string GameName(int language, int game_id) const;
    std::string DomainName(int language, int domain_id) const;

  private:
    std::map<int, LanguageContent> languages_;
    nlohmann::ordered_json languageList_;
    std::vector<GameEntry> games_;
    nlohmann::ordered_json players_;
    nlohmann::ordered_json settings_;
};

}  // namespace kq::service
