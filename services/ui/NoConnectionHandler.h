// The no-connection panel's texts: taken from the screen texts each time the panel shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace kq {

class NoConnectionHandler : public Behaviour {
  public:
    Ref<Text> oppsText;
    Ref<Text> noInternetText;
    Ref<Text> noInternetText2;

    // With the screen texts loaded, the three labels get the ExitPanels texts; without them the
    // labels keep what the scene gave them.
    void SetAllTexts();
    void OnEnable() override { SetAllTexts(); }
};

}  // namespace kq
