// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Object.h"
#include "core/object/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace QuillfenSDK::Ads {

/// The notification signature: no arguments, no result.
using AdEvent = std::function<void()>;

/// Identifies a handler (a member function) among the subscriptions of one subscriber.
template <auto M>
inline constexpr char kAdHandlerTag = 0;

/// One ad notification: an ordered list of listeners, each subscribed under an identity (who, what). A change
/// builds a new list and swaps it in, so a raise in progress runs over the list as it stood when it began.
class AdEventList {
public:
    /// Adds one more subscription; the same identity may be subscribed several times.
    void Subscribe(const void* who, const void* what, AdEvent call);
    /// Removes the most recent subscription with this identity; answers whether there was one.
    bool Unsubscribe(const void* who, const void* what);

    /// Subscribes target's member M; the listener is skipped once target is destroyed.
    template <auto M, class T>
    void Subscribe(T* target) {
        const Engine::ObjectHandle handle = static_cast<Engine::Object*>(target)->Handle();
        Subscribe(target, &kAdHandlerTag<M>, [target, handle] {
            if (Engine::HandleTable::Alive(handle)) (target->*M)();
        });
    }
    template <auto M, class T>
    bool Unsubscribe(T* target) {
        return Unsubscribe(target, &kAdHandlerTag<M>);
    }

    /// Calls every listener in subscription order; nothing when there are none.
    void Raise() const;
    size_t Count() const { return entries_ ? entries_->size() : 0; }

private:
    struct Entry {
        const void* who;
        const void* what;
        AdEvent call;
    };
    std::shared_ptr<const std::vector<Entry>> entries_;
};

} // namespace QuillfenSDK::Ads
