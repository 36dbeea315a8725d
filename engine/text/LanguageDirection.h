// The reading direction of the language the user chose (the stored "languageDir"), read by the
// widgets that lay themselves out or draw themselves after it.
#pragma once

namespace kq::text {

// The stored "languageDir" is "rtl".
bool LanguageRightToLeft();

}  // namespace kq::text
