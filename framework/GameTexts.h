// A game's own texts: one read from the downloaded game texts with the game's English words as
// the fallback (before the texts arrive, or when the key is missing), and a label written with the
// game's words per line in a right-to-left language.
#pragma once

#include <string>

namespace kq {

class Text;

// The game text under `key`, or `fallback` when there are no game texts or the key is empty.
std::string GameText(const std::string& key, const std::string& fallback);
// In a right-to-left language the text is shaped and laid out `wordsPerLine` words a line;
// otherwise it is shown with every line feed turned into a blank.
void SetMultiLineText(Text* label, const std::string& text, int wordsPerLine);

}  // namespace kq
