// One day cell of the streak calendar: its two-digit number over a circle that takes the colour
// of the day's streak.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kq {

class StreakCalendarItem : public Behaviour {
  public:
    Ref<Text> numText;
    Ref<Image> roundImg;

    // Shows the number ("01" .. "31") on a plain day.
    void SetDay(const std::string& text);
    // The circle in the colour of "low", "fair" or "hot" (white for another type), a white number.
    void SetColor(const std::string& streakType);
    // No circle; the number in the calendar's day colour.
    void SetEmptyColor();
};

// The colour of a streak type ("low", "fair", "hot"); white for another.
Color StreakColor(const std::string& streakType);

}  // namespace kq
