// The leaderboard's decisions as plain functions: the podium and rows of a ranking, the points
// text, the view labels' font size, the country option of a stored code and the answer that
// still counts when several requests are on their way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/records/AppTranslation.h"
#include "services/records/MenuRecords.h"

namespace kq::menu {

inline constexpr int kPodiumSlots = 3;

// How a ranking of `entries` players is shown: the first `podium` fill the top slots (the
// others are cleared), rows are made from index `rowsFrom` to the end (none when it is past it).
struct RankingSplit {
    int podium = 0;
    int rowsFrom = kPodiumSlots;
    int rows = 0;
};
RankingSplit SplitRanking(int entries);

// Points as the "#,#" pattern writes them: a whole number rounded half away from zero, ","
// between thousands; zero (and a value that is not a number) gives "".
std::string GroupedPoints(double point);

// The largest font size of the three view labels for the stored language index.
int ViewLabelMaxFont(int languageInd);

// The drop-down option of a country code; -1 when the list does not hold it.
int CountryOptionIndex(const std::vector<CountriesData>& countries, const std::string& code);
// The code to send for the option picked: the option's code, else `fallback` (an empty list or
// an option outside it).
std::string CountryCodeOfOption(const std::vector<CountriesData>& countries, int option,
                                const std::string& fallback);

// The ranking of a "users-points" answer; nothing for a body that is not one (unreadable, or a
// refusal whose "status" is not "success"), with the reason in `why`.
std::optional<Leaderboard> ReadRanking(const std::string& body, std::string& why);

// Numbers the requests of one kind so that only the latest answer is taken: Next() before each
// request, Current(ticket) when its answer arrives.
class RequestTicket {
  public:
    int Next() { return ++last_; }
    bool Current(int ticket) const { return ticket == last_; }
    int last() const { return last_; }

  private:
    int last_ = 0;
};

}  // namespace kq::menu
