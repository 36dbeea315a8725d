// Game texts: fetches the current game's texts in the chosen language, caches them per game and
// hands them to the scene's text binder.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/records/GameTexts.h"

namespace kq {

class GamesTranslationManager : public Behaviour {
  public:
    // Called after each parse: the scene's binder starts its apply routine on its own component,
    // so that the routine ends with the scene (the manager outlives it).
    using GamesDataFetching = std::function<void()>;

    static GamesTranslationManager* instance() { return instance_.get(); }
    // The texts last applied; empty until the first good answer or cache.
    static inline std::optional<GamesTransData> game_Translation;
    // False from the creation of a manager until this game's texts are applied, or until their
    // failure has been reported (then gameTranslationFailed is set): the wait for it always ends.
    static inline bool gameTranslationDone = false;
    static inline bool gameTranslationFailed = false;
    // Set by the scene's scorer to its comment refresh; called after every parse.
    std::function<void()> SetComlementsAndWrongCommets;

    void Awake() override;
    void OnDestroy() override;

    // Both routines are started by the scene's binder on itself: they use its texts' labels.
    // Version check: a second download when the server's version differs from the stored one.
    Routine GameVersionCheck(std::string gameTranslationPP, int game_id,
                             GamesDataFetching gameDataFetching);
    // Download; only a good game-text answer replaces the cache and is applied.
    Routine GameTranslation(std::string gameTranslationPP, int game_id,
                            GamesDataFetching gameDataFetching);
    // Reads, parses and applies the file; false (nothing applied) when it holds no good record.
    bool TranslationFile(const std::string& transFileUrl, const std::string& gameTranslationPP,
                         GamesDataFetching gameDataFetching);
    // The game's cache path; the folder and the file are made when missing.
    static std::string GetFilePath(const std::string& fileName);

  private:
    void ReportFailure(const std::string& path, const std::string& gameTranslationPP,
                       const GamesDataFetching& gameDataFetching, const std::string& detail,
                       const std::string& shown);
    static inline Ref<GamesTranslationManager> instance_;
};

// The texts in a body when it is a game-text record with status "success".
std::optional<GamesTransData> ReadGoodGameTexts(const std::string& body,
                                                std::string* why = nullptr);

}  // namespace kq
