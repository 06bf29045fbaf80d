// SPDX-License-Identifier: MIT
#include "core/Object.h"

namespace Engine {

namespace {
// Gives each Object a table slot on construction and takes it back on destruction, reusing freed
// slots last in, first out.
std::vector<uint32_t> freeSlots;
}

ObjectHandle HandleTable::Acquire(void* object) {
    auto& g = gens();
    auto& o = objects();
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(g.size());
        g.push_back(1);
        o.push_back(nullptr);
    }
    o[slot] = object;
    return {slot, g[slot]};
}

void HandleTable::Release(ObjectHandle h) {
    // A second release of the same handle must not put its slot on the free list twice.
    if (!Alive(h)) return;
    // Handles to the old occupant stop matching: {5, 1} is dead once slot 5 reaches generation 2.
    gens()[h.slot]++;
    objects()[h.slot] = nullptr;
    freeSlots.push_back(h.slot);
}

Object::Object() : handle_(HandleTable::Acquire(this)) {}

Object::~Object() { HandleTable::Release(handle_); }

} // namespace Engine
