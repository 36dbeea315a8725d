// The properties clips can animate, by name: how to read and write each on an object.
//
// Built in: "localPosition.x|y|z", "localScale.x|y|z", "localEulerAngles.x|y|z", "active",
// "color.r|g|b|a" and "alpha" (the object's UI Graphic, else its SpriteRenderer), "fillAmount"
// (Image), and the object curve "sprite" (Image, else SpriteRenderer). Other modules and games may
// register more (a component's own float, an abstract frame index).
#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace kq {

class GameObject;

struct FloatProperty {
    // False when the object has nothing that carries the property.
    std::function<bool(GameObject*, float)> set;
    std::function<bool(GameObject*, float&)> get;
};

struct SpriteProperty {
    std::function<bool(GameObject*, const SpritePtr&)> set;
    std::function<bool(GameObject*, SpritePtr&)> get;
};

class AnimatedProperty {
  public:
    static void RegisterFloat(const std::string& name, FloatProperty property);
    static void RegisterSprite(const std::string& name, SpriteProperty property);
    static const FloatProperty* Float(const std::string& name);
    static const SpriteProperty* SpriteRef(const std::string& name);
};

}  // namespace kq
