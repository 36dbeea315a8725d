// Reading direction, cached until the stored settings change.
#include "engine/ui/ReadingDirection.h"

#include "engine/store/PlayerPrefs.h"

namespace kq {

bool LanguageReadsRightToLeft() {
    // Before the app has its settings there is no language chosen; a label must not open the store.
    if (PlayerPrefs::Path().empty()) return false;
    static unsigned long readAt = ~0ul;
    static bool rightToLeft = false;
    const unsigned long now = PlayerPrefs::Revision();
    if (now != readAt) {
        rightToLeft = PlayerPrefs::GetString("languageDir", "") == "rtl";
        readAt = now;
    }
    return rightToLeft;
}

}  // namespace kq
