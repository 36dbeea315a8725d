// The property table and the built-in properties of transforms, renderers and UI graphics.
#include "engine/anim/AnimatedProperty.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace kq {
namespace {

// Maps property names to pairs of set and get functions, so that a clip can drive a value on an
// object knowing just its name. The table fills itself with the built-in names on first use;
// registration adds to it or replaces entries, and lookups hand out pointers into it. The
// functions find their component on the object at each call and return false when it is missing.
// Sampling a clip therefore goes from name to entry to component, and nothing about the object is
// kept between calls.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Makes the pair for one axis from a getter and setter of Transform. The lambdas capture by value
// because they live on in the table after this call returns.
FloatProperty VectorAxis(Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
                         int axis) {
    return {[=](GameObject* go, float value) {
                Transform* t = go->transform();
                Vector3 v = (t->*get)();
                // The getter returns a copy, so one axis is changed and the whole vector written
                // back: (1, 2, 3) with axis 1 and value 5 becomes (1, 5, 3).
                Axis(v, axis) = value;
                (t->*set)(v);
                return true;
            },
            [=](GameObject* go, float& out) {
                Vector3 v = (go->transform()->*get)();
                out = Axis(v, axis);
                return true;
            }};
}

// The colour the object shows: its UI graphic's, else its sprite renderer's.
Color* ColorOf(GameObject* go) {
    // The pointer leads into the live component, so callers use it at once and do not store it.
    // With both components present, only the graphic is coloured.
    if (auto* g = go->GetComponent<Graphic>()) return &g->color;
    if (auto* s = go->GetComponent<SpriteRenderer>()) return &s->color;
    return nullptr;
}

// One member pointer serves both reading and writing a channel. When the object has no colour, the
// getter returns false and leaves out as it was, so callers must check the result.
FloatProperty Channel(float Color::*channel) {
    return {[=](GameObject* go, float value) {
                Color* c = ColorOf(go);
                if (c) (*c).*channel = value;
                return c != nullptr;
            },
            [=](GameObject* go, float& out) {
                Color* c = ColorOf(go);
                if (c) out = (*c).*channel;
                return c != nullptr;
            }};
}

struct Table {
    std::unordered_map<std::string, FloatProperty> floats;
    std::unordered_map<std::string, SpriteProperty> sprites;
    Table() {
        const char* axes[] = {"x", "y", "z"};
        for (int i = 0; i < 3; ++i) {
            // Completes the names, such as "localScale.y" for i = 1; three vectors times three
            // axes make nine entries.
            std::string a = axes[i];
            floats["localPosition." + a] =
                VectorAxis(&Transform::localPosition, &Transform::set_localPosition, i);
            floats["localScale." + a] =
                VectorAxis(&Transform::localScale, &Transform::set_localScale, i);
            floats["localEulerAngles." + a] =
                VectorAxis(&Transform::localEulerAngles, &Transform::set_localEulerAngles, i);
        }
        // A curve gives floats, so the switch needs a threshold: 0.51 activates the object,
        // exactly 0.5 deactivates it.
        floats["active"] = {[](GameObject* go, float v) {
                                go->SetActive(v > 0.5f);
                                return true;
                            },
                            [](GameObject* go, float& out) {
                                out = go->activeSelf() ? 1.0f : 0.0f;
                                return true;
                            }};
        floats["color.r"] = Channel(&Color::r);
        floats["color.g"] = Channel(&Color::g);
        floats["color.b"] = Channel(&Color::b);
        floats["color.a"] = Channel(&Color::a);
        // A second name for the same channel as "color.a"; if a clip has curves for both, the one
        // sampled later wins.
        floats["alpha"] = Channel(&Color::a);
        floats["fillAmount"] = {[](GameObject* go, float v) {
                                    auto* img = go->GetComponent<Image>();
                                    if (img) img->set_fillAmount(v);
                                    return img != nullptr;
                                },
                                [](GameObject* go, float& out) {
                                    auto* img = go->GetComponent<Image>();
                                    if (img) out = img->fillAmount();
                                    return img != nullptr;
                                }};
        // The comma expressions assign first and then return true. Image is tried first, so an
        // object with both components changes only its Image.
        sprites["sprite"] = {[](GameObject* go, const SpritePtr& s) {
                                 if (auto* img = go->GetComponent<Image>())
                                     return img->sprite = s, true;
                                 if (auto* r = go->GetComponent<SpriteRenderer>())
                                     return r->sprite = s, true;
                                 return false;
                             },
                             [](GameObject* go, SpritePtr& out) {
                                 if (auto* img = go->GetComponent<Image>())
                                     return out = img->sprite, true;
                                 if (auto* r = go->GetComponent<SpriteRenderer>())
                                     return out = r->sprite, true;
                                 return false;
                             }};
    }
};

// A local static is built on first use, so code that registers properties during static
// initialisation finds the built-in ones already there.
Table& T() {
    static Table table;
    return table;
}

}  // namespace

// An existing name is overwritten, built-in ones included, so the last registration counts.
void AnimatedProperty::RegisterFloat(const std::string& name, FloatProperty property) {
    T().floats[name] = std::move(property);
}

void AnimatedProperty::RegisterSprite(const std::string& name, SpriteProperty property) {
    T().sprites[name] = std::move(property);
}

// Null means the name is unknown. The pointer survives later registrations, because unordered_map
// does not move its elements when it grows; registering the same name again changes what it points
// to.
const FloatProperty* AnimatedProperty::Float(const std::string& name) {
    auto it = T().floats.find(name);
    return it == T().floats.end() ? nullptr : &it->second;
}

const SpriteProperty* AnimatedProperty::SpriteRef(const std::string& name) {
    auto it = T().sprites.find(name);
    return it == T().sprites.end() ? nullptr : &it->second;
}

}  // namespace kq
