// Static events between the menu screens: domain chosen, header title, game opened, back from
// games.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/DomainType.h"
#include "services/GameData.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

// A multicast event. Add returns a token for Remove. Raising works on a snapshot of the handlers,
// so adding or removing during a raise does not disturb the raise in progress.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        auto next = std::make_shared<List>(*handlers_);
        next->push_back({++lastId_, std::move(handler)});
        handlers_ = std::move(next);
        return lastId_;
    }
    void Remove(int token) {
        auto next = std::make_shared<List>();
        for (const auto& entry : *handlers_)
            if (entry.first != token) next->push_back(entry);
        handlers_ = std::move(next);
    }
    void Clear() { handlers_ = std::make_shared<List>(); }
    size_t size() const { return handlers_->size(); }

    // Each handler in the order it was added; nothing when there is none.
    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = handlers_;
        for (const auto& entry : *snapshot) entry.second(args...);
    }

  private:
    using List = std::vector<std::pair<int, Handler>>;
    std::shared_ptr<const List> handlers_ = std::make_shared<List>();
    int lastId_ = 0;
};

class DelegateHandler : public Behaviour {
  public:
    using SelectDomain = Event<DomainType>;
    // header mode ("Title_With_Back", "Title_Without_Back", "DomainName"), domain, title text
    using HeaderTitle = Event<const std::string&, DomainType, const std::string&>;
    // the server's game entry, the game's assets (by value), where from ("Home" or other), domain
    using SelecGame = Event<const GameListData&, GameData, const std::string&, DomainType>;
    using Click = Event<>;

    static inline SelectDomain DomainFromHome;
    static inline SelectDomain DomainFromGames;
    static inline HeaderTitle ChangeHeaderTitle;
    static inline SelecGame selectGame;
    static inline Click GamesBack;

    static void SelectDomainFromHome(DomainType domainType) { DomainFromHome.Raise(domainType); }
    static void SelectDomainFromGames(DomainType domainType) { DomainFromGames.Raise(domainType); }
    static void SetHeaderTitle(const std::string& str, DomainType domainType,
                               const std::string& title) {
        ChangeHeaderTitle.Raise(str, domainType, title);
    }
    static void OpenGame(const GameListData& gameListData, GameData gameData,
                         const std::string& from, DomainType domainType) {
        selectGame.Raise(gameListData, std::move(gameData), from, domainType);
    }
    static void ClickGamesBack() { GamesBack.Raise(); }

    // Drops every handler (tests, and a world reset).
    static void ClearAll();
};

}  // namespace kq
