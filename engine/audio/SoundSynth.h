// Effects that no instrument gives (air, water, paper), made in code with soft envelopes: the clip
// table names them with a "synth" line, and the sound tool renders them beside the scored sounds.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kq {

// "whoosh", "jet", "splash", "drip", "flick", "spray".
const std::vector<std::string>& SynthRecipes();
// Mono samples at 44.1 kHz in full-scale units; `args` are the recipe's numbers (its length in
// seconds first, then a colour in Hz for "flick"). Nothing for an unknown recipe.
std::optional<std::vector<float>> SynthEffect(const std::string& recipe,
                                              const std::vector<float>& args);

}  // namespace kq
