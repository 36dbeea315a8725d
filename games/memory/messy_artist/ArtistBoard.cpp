/*
 * Shows a dealt colour question on the word and the jars, and judges a jar by the text on its
 * label. A colour is an index shared by the keys, the English words, colorName and optionColor, so
 * these lists must keep one order. DealJars fills the labels, NamesTheAnswer turns a label's text
 * back into an index, and the free functions reach the jars through a fixed nesting of objects.
 */
#include "games/memory/messy_artist/ArtistBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameTexts.h"
#include "services/GlobalScript.h"

namespace kq::artist {

const char* const kColourKeys[kColours] = {
    "yellowText_11", "orangeText_11", "redText_11",  "fuchsiaText_11", "blueText_11",
    "greenText_11",  "purpleText_11", "greyText_11", "brownText_11",   "blackText_11"};

namespace {
// Entry c is the fallback for kColourKeys[c]: index 3 pairs "pink" with fuchsiaText_11. Moving an
// entry in one list alone would give a colour another's word.
const char* const kEnglish[kColours] = {"yellow", "orange", "red",  "pink",  "blue",
                                        "green",  "purple", "grey", "brown", "black"};
}  // namespace

std::string ShapedGameText(const std::string& key, const std::string& fallback) {
    const std::string value = GameText(key, fallback);
    return value;
}

std::vector<std::string> ColourNames() {
    std::vector<std::string> names;
    for (int c = 0; c < kColours; ++c) names.push_back(ShapedGameText(kColourKeys[c], kEnglish[c]));
    // Judging goes by text, so two equal names cannot be told apart. The clash is only logged and
    // the list is returned unchanged.
    for (auto [a, b] : SameNames(names))
        Debug::LogError(std::string("Messy artist: the colour names ") + kColourKeys[a] + " and " +
                        kColourKeys[b] + " are both \"" + names[size_t(a)] +
                        "\"; a jar named so is judged as the first");
    return names;
}

Text* JarLabel(Transform* shelf, int i) {
    Transform* t = shelf;
    if (!t || i < 0 || i >= t->childCount()) return nullptr;
    t = t->GetChild(i);
    // The label sits three first children below the shelf's child i. A shallower branch gives
    // null.
    for (int depth = 0; depth < 3; ++depth) {
        if (t->childCount() == 0) return nullptr;
        t = t->GetChild(0);
    }
    return t->gameObject()->GetComponent<Text>();
}

void JarQuestion::DealJars(int jars, const DrawInt& draw) {
    question = DealQuestion(jars, draw);
    currentColor = question.currentColor;
    randomColorNumber = question.colorOrder;
    randomTextNumber = question.textOrder;
    // A negative relabelledJar sets the flag; a jar index, 0 included, clears it.
    selectedColorIncluded = question.relabelledJar < 0;
    auto ink = [&](int c) -> Color {
        return c >= 0 && size_t(c) < optionColor.size() ? optionColor[size_t(c)] : Color::black();
    };
    auto name = [&](int c) -> std::string {
        return c >= 0 && size_t(c) < colorName.size() ? colorName[size_t(c)] : "";
    };
    // The word is inked in the answer's colour but spells wordName, which is a separate index and
    // may name another colour.
    if (Text* word = mainColorText.get()) {
        word->color = ink(currentColor);
        word->set_text(name(question.wordName));
    }
    // Stops at the shorter list: four names on six labels leave the last two labels as they were.
    for (size_t i = 0; i < question.jarName.size() && i < optionText.size(); ++i) {
        Text* label = optionText[i].get();
        if (!label) continue;
        label->color = ink(question.jarInk[i]);
        label->set_text(name(question.jarName[i]));
    }
}

bool JarQuestion::NamesTheAnswer(const Text* label) const {
    return label && ColourOf(colorName, label->text()) == currentColor;
}

Color JarQuestion::AnswerInk() const {
    // A negative index becomes a huge size_t, so this one comparison catches both ends and gives
    // black.
    return size_t(currentColor) < optionColor.size() ? optionColor[size_t(currentColor)]
                                                     : Color::black();
}

Image* FillJar(Text* label, Color ink) {
    if (!label) return nullptr;
    // The jar's image is two parents above the label, so adding a level between them would make
    // this tint the wrong object or none.
    Transform* holder = label->transform()->parent();
    Transform* jar = holder ? holder->parent() : nullptr;
    Image* image = jar ? jar->gameObject()->GetComponent<Image>() : nullptr;
    if (image) image->color = {ink.r, ink.g, ink.b, 0.75f};
    return image;
}

void PlaceResponse(Transform* response, Text* label) {
    if (!response || !label) return;
    Transform* t = label->transform();
    response->set_position((t->childCount() > 0 ? t->GetChild(0) : t)->position());
}

}  // namespace kq::artist
