// SPDX-License-Identifier: MIT
#include "platform/sdk/RequestAd.h"

#include "core/log/Trace.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/RequestAdsSdk.h"
#include "platform/sdk/SdkTrace.h"

#include <fmt/format.h>

namespace Engine {

// Loads an ad unit through the simulator and turns the answer into one of two events. The callback
// holds a weak pointer and the number of its request, so it is ignored when the object is gone or
// a newer request was made.
RequestAd::~RequestAd() = default;

void RequestAd::StartLoad(const AdRequest& request, const std::string& adUnitId) {
    if (Trace* trace = Service<Trace>()) trace->Write("ads", fmt::format("{}: {} {} requested{}", RequestAdsSdk::kName, kind_, SdkTrace::Masked(adUnitId),
                                       RequestAdsSdk::DescribeTestDevices(request)));
    // Cleared as soon as a request is made, so an ad loaded earlier can no longer be shown.
    loaded_ = false;
    // Two requests in a row take numbers 1 and 2; the answer to the first then finds 2 and is
    // dropped.
    const uint64_t generation = ++loadGeneration_;
    std::weak_ptr<RequestAd> self = weak_from_this();
    simulator_.Load([self, generation](AdFill fill, const std::string& error) {
        const bool filled = fill == AdFill::Fill;
        auto ad = self.lock();
        if (!ad || ad->loadGeneration_ != generation) return;
        // Set before the event, so a handler of OnAdLoaded can show the ad at once.
        ad->loaded_ = filled;
        if (Trace* trace = Service<Trace>()) trace->Write("ads", fmt::format("{}: {} {}", RequestAdsSdk::kName, ad->kind_,
                                           filled ? "loaded" : "failed to load: " + error));
        if (filled) ad->OnAdLoaded.Invoke({});
        else ad->OnAdFailedToLoad.Invoke({error, {}, 0});
    });
}

} // namespace Engine
