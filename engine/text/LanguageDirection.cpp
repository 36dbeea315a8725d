// The chosen language's reading direction, from the stored settings.
#include "engine/text/LanguageDirection.h"

#include "engine/store/PlayerPrefs.h"

namespace kq::text {

bool LanguageRightToLeft() {
    return PlayerPrefs::GetString("languageDir", "") == "rtl";
}

}  // namespace kq::text
