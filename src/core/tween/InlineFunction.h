// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature, size_t Size>
class InlineFunction;

/// A callable held in place: captures of up to Size bytes live in the object itself, larger ones on the heap.
/// Neither copyable nor movable, so it suits records that never move (the tween pools).
template <class R, class... A, size_t Size>
class InlineFunction<R(A...), Size> {
    static_assert(Size >= sizeof(void*), "the buffer must at least hold a pointer");

public:
    InlineFunction() = default;
    ~InlineFunction() { Reset(); }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;

    /// True when F is held without a heap allocation.
    template <class F>
    static constexpr bool kFitsInline = sizeof(F) <= Size && alignof(F) <= alignof(void*);

    /// Replaces the held callable with f.
    template <class F>
    void Emplace(F&& f) {
        using D = std::decay_t<F>;
        Reset();
        if constexpr (kFitsInline<D>) {
            ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
            invoke_ = [](void* p, A... a) -> R { return (*static_cast<D*>(p))(std::forward<A>(a)...); };
            if constexpr (!std::is_trivially_destructible_v<D>)
                destroy_ = [](void* p) { static_cast<D*>(p)->~D(); };
        } else {
            ::new (static_cast<void*>(buffer_)) D*(new D(std::forward<F>(f)));
            invoke_ = [](void* p, A... a) -> R { return (**static_cast<D**>(p))(std::forward<A>(a)...); };
            destroy_ = [](void* p) { delete *static_cast<D**>(p); };
        }
    }

    /// Drops the held callable (and its captures).
    void Reset() {
        if (destroy_) destroy_(buffer_);
        invoke_ = nullptr;
        destroy_ = nullptr;
    }

    explicit operator bool() const { return invoke_ != nullptr; }
    /// Calls the held callable; it must hold one.
    R operator()(A... a) { return invoke_(buffer_, std::forward<A>(a)...); }

private:
    alignas(void*) unsigned char buffer_[Size];
    R (*invoke_)(void*, A...) = nullptr;
    void (*destroy_)(void*) = nullptr;
};

} // namespace Engine
