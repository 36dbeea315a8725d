// One row of the streak history: the run's days, its length and its streak type with its dot
// and flame.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class StreakPartHandler : public Behaviour {
  public:
    Ref<Image> dot, streakIcon;
    Ref<Text> date_Text, consicutiveRow_Text, streak_Text;

    // `run` of the month named `monthName` (upper-cased) of `year`.
    void SetData(const EdgeDates& run, const std::string& monthName, const std::string& year);
};

}  // namespace kq
