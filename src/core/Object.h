// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Identifies a live Object: a slot in the handle table and the generation the slot had when the object took it.
/// A handle whose generation no longer matches names a destroyed object and is caught, not dereferenced.
struct ObjectHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

/// The table of live objects. Slot 0 is never used, so a default handle is never alive.
class HandleTable {
public:
    static ObjectHandle Acquire(void* object);
    static void Release(ObjectHandle h);
    /// One bounds check and one load: this runs on every event invoke and Ref read.
    static bool Alive(ObjectHandle h) { return h.slot < count_ && generations_[h.slot] == h.generation; }
    static void* Get(ObjectHandle h) { return Alive(h) ? objects_[h.slot] : nullptr; }

private:
    // Views of the storage in Object.cpp, constant-initialised to empty so that a ref read before any object
    // exists is simply dead. Slot 0 holds a generation no handle has, so a default handle is never alive.
    inline static const uint32_t* generations_ = nullptr;
    inline static void* const* objects_ = nullptr;
    inline static uint32_t count_ = 0;
};

/// Base of everything a Ref can point at: scene objects, transforms and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The handle refs hold; it stops being alive when this object is destroyed.
    ObjectHandle Handle() const { return handle_; }
    /// True once Destroy was asked for; the object still exists until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

private:
    friend class Runtime;
    ObjectHandle handle_;
    bool destroyRequested_ = false;
};

} // namespace Engine
