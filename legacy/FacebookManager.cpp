// The older shell's Facebook wrapper.
#include "legacy/FacebookManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/kits/Kits.h"

namespace kq {

FacebookManager* FacebookManager::Instance() {
    if (!instance_) {
        GameObject* object = GameObject::Create("FBManager");
        FacebookManager* created = object->AddComponent<FacebookManager>();
        instance_ = created;  // also when the object's wake-up is deferred by a scene build
    }
    return instance_.get();
}

void FacebookManager::Awake() {
    if (!instance_) instance_ = this;
}

void FacebookManager::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void FacebookManager::Logout() {
    Debug::Log("Facebook sign-out");
    kits::Kits::Facebook().LogOut();
}

}  // namespace kq
