// The tutorial's guide box: its backdrop shows only while its line has text, so a cleared line
// leaves no empty bar on the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Image;
class Text;

class GuideBox : public Behaviour {
  public:
    Ref<Image> box;  // scene: the backdrop
    Ref<Text> line;  // scene: the guide line on it

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

  private:
    void Follow();
};

}  // namespace kq
