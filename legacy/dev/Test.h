// Developer scene component: two uploads side by side when the scene starts.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace kq {

class Test : public Behaviour {
  public:
    Ref<Image> imageSprite, imageSprite2;
    std::string serverUrl;

    void Start() override;
};

}  // namespace kq
