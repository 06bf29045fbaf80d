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

/// The table of live objects. Slot 0 is never used, so a default handle is never alive. The table never
/// shrinks and handles come only from Acquire (or are default), so every handle names a slot that exists.
class HandleTable {
public:
    static ObjectHandle Acquire(void* object);
    static void Release(ObjectHandle h);
    /// One load and a compare: this runs on every event invoke and Ref read.
    static bool Alive(ObjectHandle h) { return generations_[h.slot] == h.generation; }
    static void* Get(ObjectHandle h) { return Alive(h) ? objects_[h.slot] : nullptr; }

private:
    // Views of the storage in Object.cpp. Before any object exists they show slot 0 alone, holding a generation
    // no handle has, so a ref read that early is simply dead.
    inline static constexpr uint32_t kNoGeneration[1] = {UINT32_MAX};
    inline static void* const kNoObject[1] = {nullptr};
    inline static const uint32_t* generations_ = kNoGeneration;
    inline static void* const* objects_ = kNoObject;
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
