// Eggs farm's game texts ("*_7" and the unnumbered egg keys), the guide line they go to (shaped
// right to left when the language runs so), the short bonus pop both controllers play and the
// tutorial's hint.
#pragma once

#include <string>

namespace kq {
class Text;
class GameObject;
}  // namespace kq

namespace kq::eggs {

// The game text of `key` in the chosen language; empty without texts.
std::string GameText(const std::string& key);
// Writes the text of `key` into the guide line.
void SetGuideText(Text* guide, const std::string& key);
// Pops the bonus object in and hides it again a moment later.
void PlayBonus(GameObject* bonus);
// Shows the hint hand sliding to and fro a few times, then hides it.
void PlayHint(GameObject* hand);

}  // namespace kq::eggs
