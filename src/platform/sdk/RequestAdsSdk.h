// SPDX-License-Identifier: MIT
#pragma once

#include "platform/sdk/AdRequest.h"
#include "platform/sdk/RequestInterstitialAd.h"
#include "platform/sdk/RequestRewardedVideoAd.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class AdSimulator;

/// The simulated request-based ad network: interstitial objects made per request and one shared rewarded-video
/// object, each loaded with an ad request.
class RequestAdsSdk {
public:
    /// The network's name on the test card and in trace lines.
    static constexpr const char* kName = "RequestNet";
    /// The test device every simulator answers to.
    static constexpr const char* kSimulatorDevice = "SIMULATOR";

    explicit RequestAdsSdk(AdSimulator& simulator);

    /// done runs at the next frame start; loading need not wait for it.
    void Initialize(std::function<void()> done);
    bool initialized() const { return initialized_; }
    /// The one rewarded-video object of the application.
    std::shared_ptr<RequestRewardedVideoAd> SharedRewardedVideo() const { return rewarded_; }
    std::shared_ptr<RequestInterstitialAd> CreateInterstitial(std::string adUnitId);

    /// " (test devices: SIMULATOR, 1a2b...)" for trace lines, identifiers shortened; empty without test devices.
    static std::string DescribeTestDevices(const AdRequest& request);

private:
    AdSimulator& simulator_;
    std::shared_ptr<RequestRewardedVideoAd> rewarded_;
    bool initialized_ = false;
};

} // namespace Engine
