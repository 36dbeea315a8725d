// Slot table and the Object base: acquire on creation, invalidate on Destroy, release when freed.
#include "engine/core/Object.h"

namespace kq {

std::vector<ObjectSlots::Slot>& ObjectSlots::slots() {
    // Never freed, so objects destroyed during static teardown still find their slots.
    static auto* table = new std::vector<Slot>(1);  // slot 0 is never handed out
    return *table;
}

std::vector<uint32_t>& ObjectSlots::freeList() {
    static auto* list = new std::vector<uint32_t>();
    return *list;
}

uint32_t ObjectSlots::Acquire(void* object, uint32_t& generation) {
    uint32_t index;
    if (!freeList().empty()) {
        index = freeList().back();
        freeList().pop_back();
    } else {
        index = uint32_t(slots().size());
        slots().push_back({});
    }
    slots()[index].object = object;
    generation = slots()[index].generation;
    return index;
}

void ObjectSlots::Invalidate(uint32_t slot) {
    if (slot < slots().size()) ++slots()[slot].generation;
}

void ObjectSlots::Release(uint32_t slot) {
    if (slot == 0 || slot >= slots().size()) return;
    slots()[slot].object = nullptr;
    freeList().push_back(slot);
}

Object::Object() {
    slot_ = ObjectSlots::Acquire(this, generation_);
}

Object::~Object() {
    if (!destroyed_) ObjectSlots::Invalidate(slot_);
    ObjectSlots::Release(slot_);
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    ObjectSlots::Invalidate(slot_);
}

}  // namespace kq
