// One offered-prize tile: its value and symbol, and its picture, downloaded. No screen of the
// menu places these tiles today.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class OfferPrizeElementHandler : public Behaviour {
  public:
    Ref<Text> prizesText;
    Ref<GameObject> loader;
    Ref<Image> banner;

    void SetData(const PrizeData& prizeData);
};

}  // namespace kq
