// A scene of every widget kind for tests of the UI and of the script driver.
#pragma once

#include <string>

namespace kq::test {

inline constexpr const char* kWidgetScene = "UITest";

// What the widgets' events did, for in-process checks.
struct WidgetLog {
    int clicks = 0;
    int toggleChanges = 0;
    int nameChanges = 0;
    int nameEndEdits = 0;
    int levelChanges = 0;
    int scrollChanges = 0;
    std::string lastName;
};
WidgetLog& Log();

// Builds the scene: a button, a toggle (and buttons that set it silently), an input field, a
// drop-down, a scroll view of rows, a grid and a right-to-left label, each with a label that shows
// what its events did.
void BuildWidgetScene();

}  // namespace kq::test
