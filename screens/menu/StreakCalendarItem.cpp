// Day cells of the streak calendar.
#include "screens/menu/StreakCalendarItem.h"

#include "services/ui/CommanResources.h"

namespace kq {

// Gives the calendar's day cells their colours and supplies the same streak colours to the lines
// between them. SetDay resets a cell to plain, so it has to come before SetColor. SetEmptyColor
// hides the circle through its alpha alone, and SetColor replaces the whole colour, alpha
// included.
Color StreakColor(const std::string& streakType) {
    const CommanResources* res = CommanResources::Instance.get();
    if (!res) return Color::white();
    if (streakType == "low") return res->lowStreakColor;
    if (streakType == "fair") return res->fairStreakColor;
    if (streakType == "hot") return res->hotStreakColor;
    return Color::white();
}

void StreakCalendarItem::SetDay(const std::string& text) {
    if (Text* t = numText.get()) t->set_text(text);
    SetEmptyColor();
}

void StreakCalendarItem::SetColor(const std::string& streakType) {
    if (Image* round = roundImg.get()) round->color = StreakColor(streakType);
    if (Text* t = numText.get()) t->color = Color::white();
}

void StreakCalendarItem::SetEmptyColor() {
    if (Image* round = roundImg.get()) round->color.a = 0;
    if (Text* t = numText.get()) {
        const CommanResources* res = CommanResources::Instance.get();
        // A fixed dark tone keeps the number readable when the shared resources are absent.
        t->color = res ? res->streckCalendarDayDefaultColor : Color{0.35f, 0.35f, 0.45f, 1};
    }
}

}  // namespace kq
