// Showing and hiding the older shell's scene objects through their handles.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace kq::legacy {

inline void Show(const Ref<GameObject>& object, bool value) {
    if (GameObject* o = object.get()) o->SetActive(value);
}

// Shown by its own flag (its parents aside).
inline bool Shown(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o && o->activeSelf();
}

}  // namespace kq::legacy
