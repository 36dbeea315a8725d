// The FAQ page: one row per question of the user's general data, built once per menu scene.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace kq {

class FaqPageHandler : public Behaviour {
  public:
    std::string dummyString;
    Ref<Text> title, aboutKivoquestText;
    Prefab faqPartPrefab;    // a row with a FaqPartHandler
    Ref<Transform> content;  // carries a vertical layout group

    // Adds one row per question in an active hierarchy, then hides the page again.
    void SetData();
    void OnEnable() override;
};

}  // namespace kq
