// Building the text records from the content files.
#include "testservice/Texts.h"

namespace kq::service {

// Reads the language's file into the record first, then overwrites the status and the per-game
// menu lists, so the file's own values for those do not last.
AppTranslation BuildAppTranslation(const Content& content, int language) {
    const LanguageContent& c = content.Language(language);
    AppTranslation t;
    kq::json::FromJsonTree(c.appTranslate, t);
    t.status = "success";
    auto& menu = t.mainMenuPanels;
    // The older menu reads these by game position; they come from the one game list.
    menu.gameNames.clear();
    std::vector<std::string> english, descriptions;
    for (const auto& game : content.Games()) {
        menu.gameNames.push_back(content.GameName(language, game.game_id));
        english.push_back(game.english_name);
        const auto& about = c.menu["descriptions"];
        auto found = about.find(std::to_string(game.game_id));
        // Descriptions are keyed by the id as text, game 7 under "7". A missing or non-string one
        // falls back to the name pushed just above, which keeps both lists in step.
        descriptions.push_back(found != about.end() && found->is_string()
                                   ? found->get<std::string>()
                                   : menu.gameNames.back());
    }
    // The record's slots set the count, not the games: with 5 slots and 3 games, slots 3 and 4
    // repeat the last game. This needs at least one game, and the other lists must be as long as
    // gameNames_english.
    for (size_t i = 0; i < menu.gameNames_english.size(); ++i) {
        menu.gameNames_english[i] = i < english.size() ? english[i] : english.back();
        menu.gamesDescription[i] = i < descriptions.size() ? descriptions[i] : descriptions.back();
        menu.label_total_plays[i] = content.Label(language, "label_total_plays");
        menu.label_time_spent[i] = content.Label(language, "label_time_spent");
        menu.label_total_saved[i] = content.Label(language, "label_total_saved");
        menu.label_top_scores[i] = content.Label(language, "label_top_scores");
        menu.label_saved_list[i] = content.Label(language, "label_saved_list");
    }
    return t;
}

GamesTransData BuildGameTexts(const Content& content, int language) {
    const LanguageContent& c = content.Language(language);
    GamesTransData g;
    kq::json::FromJsonTree(c.gameTexts, g);
    g.status = "success";
    // The file keeps gameInfo at its top level but the record holds it under games, hence a second
    // read.
    kq::json::FromJsonTree(c.gameTexts["gameInfo"], g.games.gameInfo);
    return g;
}

}  // namespace kq::service
