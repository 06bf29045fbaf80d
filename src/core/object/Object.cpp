// SPDX-License-Identifier: MIT
#include "core/object/Object.h"

namespace Engine {

namespace {
// Backs the handle table with parallel arrays indexed by slot, plus a list of slots to reuse. An
// Object takes a slot in its constructor and gives it back in its destructor, which raises the
// slot's generation so that old handles stop matching.
struct Storage {
    std::vector<uint32_t> generations{UINT32_MAX};
    std::vector<void*> objects{nullptr};
    std::vector<uint32_t> freeSlots;
};

Storage& Store() {
    static Storage s;
    return s;
}
} // namespace

ObjectHandle HandleTable::Acquire(void* object) {
    Storage& s = Store();
    uint32_t slot;
    if (!s.freeSlots.empty()) {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(s.generations.size());
        s.generations.push_back(1);
        s.objects.push_back(nullptr);
        // Growing a vector may move its data, so the views that Alive and Get read must be set
        // again.
        generations_ = s.generations.data();
        objects_ = s.objects.data();
    }
    s.objects[slot] = object;
    return {slot, s.generations[slot]};
}

void HandleTable::Release(ObjectHandle h) {
    // A stale or default handle stops here, so no slot enters the free list twice.
    if (!Alive(h)) return;
    Storage& s = Store();
    // Skip the sentinel so that a recycled slot never matches a default handle.
    if (++s.generations[h.slot] == UINT32_MAX) s.generations[h.slot] = 1;
    s.objects[h.slot] = nullptr;
    s.freeSlots.push_back(h.slot);
}

Object::Object() : handle_(HandleTable::Acquire(this)) {}

Object::~Object() { HandleTable::Release(handle_); }

} // namespace Engine
