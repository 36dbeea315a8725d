// Day cells of the reminders calendar.
#include "screens/menu/DateHandler.h"

#include "engine/core/GameObject.h"
#include "services/ui/CommanResources.h"

namespace kq {

// Shows one day and reports taps on it. SetData fills in the number, mark and colour; SelectDate
// flips the mark and passes the number's text to the callback, so the text must be set before a
// tap can name a day.
void DateHandler::Colour(bool isSelected) {
    Text* t = numText.get();
    const CommanResources* res = CommanResources::Instance.get();
    if (!t || !res) return;
    t->color = isSelected ? res->calenderDateSelecteClr : res->calenderDateUnSelecteClr;
}

void DateHandler::SetData(const std::string& date, bool isSelected) {
    if (Text* t = numText.get()) t->set_text(date);
    if (GameObject* mark = selected.get()) mark->SetActive(isSelected);
    Colour(isSelected);
}

void DateHandler::SelectDate() {
    GameObject* mark = selected.get();
    // The mark's active state is the cell's only record of being chosen. Without a mark object,
    // every tap counts as choosing.
    const bool now = !(mark && mark->activeSelf());
    if (mark) mark->SetActive(now);
    Colour(now);
    if (SelectDateCallBack) SelectDateCallBack(numText.get() ? numText->text() : "");
}

}  // namespace kq
