// One day cell of the reminders calendar: its two-digit number and the mark of a chosen day; a
// tap flips the mark and tells the calendar.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace kq {

class DateHandler : public Behaviour {
  public:
    Ref<Text> numText;
    Ref<GameObject> selected;
    std::function<void(const std::string&)> SelectDateCallBack;

    void SetData(const std::string& date, bool isSelected);
    // The cell's tap.
    void SelectDate();

  private:
    void Colour(bool isSelected);
};

}  // namespace kq
