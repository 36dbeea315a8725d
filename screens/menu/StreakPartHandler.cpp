// Streak history rows.
#include "screens/menu/StreakPartHandler.h"

#include <cstdlib>

#include "engine/core/Clock.h"
#include "screens/menu/StreakRules.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq {

// Fills one history row from a run. The two ISO dates become day numbers, which turn into the date
// and length lines, and the streak type becomes one index that selects the type's name, dot colour
// and flame sprite alike. Texts and images are optional, and a missing one leaves out only its own
// part.
void StreakPartHandler::SetData(const EdgeDates& run, const std::string& monthName,
                                const std::string& year) {
    const std::optional<Date> first = ParseIsoDate(run.date1), last = ParseIsoDate(run.date2);
    // An unreadable date counts as day 0, and the date and length texts are still written.
    const int d1 = first ? first->day : 0, d2 = last ? last->day : 0;
    const auto* texts =
        GlobalScript::app_Translation ? &GlobalScript::app_Translation->mainMenuPanels : nullptr;
    if (Text* t = date_Text.get())
        kit::SetText(t, menu::RunDatesText(d1, d2, monthName, std::atoi(year.c_str()),
                                           GlobalScript::RightToLeft()));
    if (Text* t = consicutiveRow_Text.get())
        kit::SetText(t, menu::RunLengthText(d1, d2, texts ? texts->homePanel.daysInRow_Text : ""));
    const std::optional<int> type = menu::StreakTypeIndex(run.streakType);
    if (!type) return;  // another type keeps the row as it was made
    const CommanResources* res = CommanResources::Instance.get();
    const std::vector<std::string>* names = texts ? &texts->homePanel.streak : nullptr;
    if (Text* t = streak_Text.get(); t && names && size_t(*type) < names->size())
        kit::SetText(t, GlobalScript::UppercaseFirst((*names)[size_t(*type)]));
    if (!res) return;
    // The order of both arrays must match StreakTypeIndex: "hot" gives 2, which picks
    // hotStreakColor here and hotStreakSprite below.
    const Color colours[] = {res->lowStreakColor, res->fairStreakColor, res->hotStreakColor};
    const SpritePtr icons[] = {res->lowStreakSprite, res->fairStreakSprite, res->hotStreakSprite};
    if (Image* d = dot.get()) d->color = colours[*type];
    if (Image* i = streakIcon.get()) {
        i->sprite = icons[*type];
        i->color = Color::white();
    }
}

}  // namespace kq
