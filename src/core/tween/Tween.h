// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "core/tween/TweenEngine.h"
#include "core/tween/TweenHandle.h"
#include "core/tween/TweenValue.h"

#include <concepts>
#include <type_traits>
#include <utility>

namespace Engine {

/// Starts tweens on the current runtime's TweenEngine.
class Tween {
public:
    /// Tweens a value from what getter reads when the tween starts (after its delay) to end over duration seconds,
    /// writing each frame through setter. The value type (float, Vector2, Vector3, Color or Quaternion) is what
    /// getter returns. Getter and setter are kept until the tween ends; captures of up to 32 bytes are held without
    /// allocating. Inert (a stale handle) when no runtime is current.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
        requires Tweenable<T> && std::invocable<Setter&, T>
    static TweenHandle To(Getter getter, Setter setter, std::type_identity_t<T> end, float duration) {
        Runtime* runtime = Runtime::Current();
        if (!runtime) return {};
        float packed[4] = {};
        TweenValue<T>::Pack(end, packed);
        TweenEngine::Slot slot = runtime->tweens().Create(TweenValue<T>::kind, packed, duration);
        slot.callbacks.getter.Emplace(
            [g = std::move(getter)](float* out) mutable { TweenValue<T>::Pack(g(), out); });
        slot.record.setter.Emplace(
            [s = std::move(setter)](const float* in) mutable { s(TweenValue<T>::Unpack(in)); });
        return slot.handle;
    }

    /// Tweens target itself from its value when the tween starts to end over duration seconds; the variable must
    /// outlive the tween (link the tween to its owner with SetLink, or kill it). A float target is stored into
    /// directly, without a setter call.
    template <Tweenable T>
    static TweenHandle To(T& target, std::type_identity_t<T> end, float duration) {
        T* p = &target;
        if constexpr (std::is_same_v<T, float>) {
            Runtime* runtime = Runtime::Current();
            if (!runtime) return {};
            const float packed[4] = {end};
            TweenEngine::Slot slot = runtime->tweens().Create(TweenValueKind::Float, packed, duration);
            slot.callbacks.getter.Emplace([p](float* out) { out[0] = *p; });
            slot.record.target = p;
            return slot.handle;
        } else {
            return To([p] { return *p; }, [p](T v) { *p = v; }, end, duration);
        }
    }
};

} // namespace Engine
