// The screen-text and game-text records of a language, built from the content files.
#pragma once

#include "services/records/ServerRecords.h"
#include "testservice/Content.h"

namespace kq::service {

// The screen texts, with the lists the older screens read filled from the game list.
AppTranslation BuildAppTranslation(const Content& content, int language);
// The shared game texts and every game's keys.
GamesTransData BuildGameTexts(const Content& content, int language);

}  // namespace kq::service
