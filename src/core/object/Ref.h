// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Object.h"

#include <type_traits>

namespace Engine {

/// A weak handle to an Object or one of its subclasses. Get() answers null once the target is destroyed,
/// so a Ref may be kept across frames where a raw pointer may not.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), handle_(target ? static_cast<const Object*>(target)->Handle() : ObjectHandle{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when none was set or it has been destroyed.
    T* Get() const { return HandleTable::Alive(handle_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return HandleTable::Alive(handle_); }
    /// True when a target was set, even if it has been destroyed since.
    bool WasSet() const { return handle_.slot != 0; }
    ObjectHandle Handle() const { return handle_; }

    bool operator==(const Ref& o) const { return handle_ == o.handle_; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* ptr_ = nullptr;
    ObjectHandle handle_;
};

} // namespace Engine
