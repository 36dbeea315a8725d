// Showing and hiding the older shell's scene objects through their handles.
#pragma once

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace kq::legacy {

inline void Show(const Ref<GameObject>& object, bool value) {
    if (GameObject* o = object.get()) o->SetActive(value);
}

// Shown by its own flag (its parents aside).
inline bool Shown(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o && o->activeSelf();
}

// The label at a path of child positions below `parent`, or null where the path ends early.
inline Text* TextAtPath(Transform* parent, std::initializer_list<int> path) {
    Transform* t = parent;
    for (int index : path) {
        if (!t || index >= t->childCount()) return nullptr;
        t = t->GetChild(index);
    }
    return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

}  // namespace kq::legacy
