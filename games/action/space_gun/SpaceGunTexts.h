// The space gun's game texts (keys "*_9") and the two text setters: one line (shaped right to
// left when the language runs so), and several lines through the Arabic line fixer.
#pragma once

#include <string>

namespace kq {
class Text;
}

namespace kq::spacegun {

// The game text of `key` in the chosen language; empty without texts.
std::string GameText(const std::string& key);
std::string Upper(const std::string& text);
void SetText(Text* text, const std::string& value);
void SetMultiLineText(Text* text, const std::string& value, int totalWordInLine);

}  // namespace kq::spacegun
