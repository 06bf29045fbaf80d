// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "platform/sdk/AdEventArgs.h"
#include "platform/sdk/AdRequest.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class AdSimulator;

/// What both ad objects of the request-based network share: one ad unit loaded at a time, answered later with
/// loaded or failed to load. A newer request replaces an older one's answer; a dropped object hears nothing more.
class RequestAd : public std::enable_shared_from_this<RequestAd> {
public:
    virtual ~RequestAd();

    BoundEvent<AdEventArgs> OnAdLoaded;
    BoundEvent<AdEventArgs> OnAdFailedToLoad;

    bool IsLoaded() const { return loaded_; }

protected:
    /// kind names the object in trace lines ("interstitial", "rewarded video").
    RequestAd(AdSimulator& simulator, const char* kind) : simulator_(simulator), kind_(kind) {}

    void StartLoad(const AdRequest& request, const std::string& adUnitId);
    /// This object as the derived type it is, for answers that must not keep it alive.
    template <class T>
    std::weak_ptr<T> WeakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    AdSimulator& simulator_;
    bool loaded_ = false;

private:
    const char* kind_;
    uint64_t loadGeneration_ = 0;
};

} // namespace Engine
