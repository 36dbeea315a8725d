// What the messy artist's game and its tutorial share on the board: the colour names of the chosen
// language, the jar labels found under a shelf, a dealt question written on the middle word and
// the jars, a filled jar, and the response picture moved onto a tapped jar.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/memory/messy_artist/MessyArtistRules.h"

namespace kq {

class Image;
class Text;
class Transform;

namespace artist {

// The game text keys of the ten names, by colour index.
extern const char* const kColourKeys[kColours];

// The ten colour names by colour index from the game texts (English ones while there are none),
// shaped for a right-to-left language. Two names that read the same are reported in the log: a
// jar carrying the second would be judged as the first.
std::vector<std::string> ColourNames();
// A text of the game shaped for a right-to-left language (as single-line labels show it).
std::string ShapedGameText(const std::string& key, const std::string& fallback);

// The label of jar i on a shelf: child 0 of child 0 of child 0 of the shelf's child i.
Text* JarLabel(Transform* shelf, int i);

// What the game and its tutorial hold of the question on show, with the deal that writes it on the
// middle word and the jars.
struct JarQuestion {
    Ref<Text> mainColorText;             // scene: the middle colour word
    std::vector<Ref<Text>> optionText;   // the jar labels
    std::vector<std::string> colorName;  // by colour index, shaped right to left
    std::vector<Color> optionColor;      // scene: the ink of each colour index
    bool selectedColorIncluded = false;  // a jar drew the answer's name at this deal
    int currentColor = 0;                // the middle word's ink: the answer
    std::vector<int> randomColorNumber, randomTextNumber;
    int totalColors = kColours;
    Question question;

    // Deals a question on the first `jars` labels: the middle word in the answer's ink with its
    // own name, and each jar label with its ink and name.
    void DealJars(int jars, const DrawInt& draw);
    // Whether a tapped label names the answer (its text looked up among the names).
    bool NamesTheAnswer(const Text* label) const;
    Color AnswerInk() const;
};

// The jar of a label (its grandparent's image) filled with `ink` at alpha 0.75; null when the
// label is not on a jar.
Image* FillJar(Text* label, Color ink);

// Moves the response picture onto a label's mark (its child 0).
void PlaceResponse(Transform* response, Text* label);

}  // namespace artist
}  // namespace kq
