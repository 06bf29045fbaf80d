// SPDX-License-Identifier: MIT
#include "platform/sdk/RequestAdsSdk.h"

#include "core/log/Trace.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/SdkTrace.h"

#include <fmt/format.h>

namespace Engine {

// Creates the network's ad objects on one shared simulator: the rewarded video once, here, and an
// interstitial for each request. The objects are held by shared pointers, which their weak
// callbacks rely on.
RequestAdsSdk::RequestAdsSdk(AdSimulator& simulator)
    : simulator_(simulator), rewarded_(std::make_shared<RequestRewardedVideoAd>(simulator)) {}

void RequestAdsSdk::Initialize(std::function<void()> done) {
    // The trace pointer stays null after the first call, so the line is written once, while done
    // is still posted on every call.
    Trace* trace = initialized_ ? nullptr : Service<Trace>();
    if (trace) trace->Write("ads", fmt::format("{}: initialised", kName));
    initialized_ = true;
    if (done) simulator_.Post(0, std::move(done));
}

std::shared_ptr<RequestInterstitialAd> RequestAdsSdk::CreateInterstitial(std::string adUnitId) {
    return std::make_shared<RequestInterstitialAd>(simulator_, std::move(adUnitId));
}

std::string RequestAdsSdk::DescribeTestDevices(const AdRequest& request) {
    if (request.testDevices.empty()) return {};
    std::string out = " (test devices: ";
    for (size_t i = 0; i < request.testDevices.size(); ++i) {
        const std::string& d = request.testDevices[i];
        // The simulator's device name is no secret and shows in full; other identifiers are
        // masked.
        out += (i ? ", " : "") + (d == kSimulatorDevice ? d : SdkTrace::Masked(d));
    }
    return out + ")";
}

} // namespace Engine
