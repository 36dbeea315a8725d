// The reading direction of the app's language, as stored under "languageDir": the one place labels,
// input fields and mirrored pictures learn whether the screen reads right to left.
#pragma once

namespace kq {

// True when the stored "languageDir" is "rtl". Cheap enough for every label in every frame: the
// stored value is read again only after the settings changed.
bool LanguageReadsRightToLeft();

}  // namespace kq
