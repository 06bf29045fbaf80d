// SPDX-License-Identifier: MIT
#include "platform/sdk/RequestRewardedVideoAd.h"

#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/RequestAdsSdk.h"
#include "platform/sdk/SdkTrace.h"

#include <fmt/format.h>

namespace Engine {

void RequestRewardedVideoAd::Load(const AdRequest& request, const std::string& adUnitId) {
    SdkTrace::Write("ads", fmt::format("{}: rewarded video {} requested{}", RequestAdsSdk::kName,
                                       SdkTrace::Masked(adUnitId), RequestAdsSdk::DescribeTestDevices(request)));
    loaded_ = false;
    const uint64_t generation = ++loadGeneration_;
    std::weak_ptr<RequestRewardedVideoAd> self = weak_from_this();
    simulator_.Load([self, generation](AdFill fill, const std::string& error) {
        const bool filled = fill == AdFill::Fill;
        auto ad = self.lock();
        if (!ad || ad->loadGeneration_ != generation) return;
        ad->loaded_ = filled;
        SdkTrace::Write("ads", fmt::format("{}: rewarded video {}", RequestAdsSdk::kName,
                                           filled ? "loaded" : "failed to load: " + error));
        if (filled) ad->OnAdLoaded.Raise({});
        else ad->OnAdFailedToLoad.Raise({error, {}, 0});
    });
}

void RequestRewardedVideoAd::Show() {
    if (!loaded_) return;
    std::weak_ptr<RequestRewardedVideoAd> self = weak_from_this();
    simulator_.Show(
        RequestAdsSdk::kName, true,
        [self] {
            if (auto ad = self.lock()) {
                ad->loaded_ = false;
                ad->OnAdOpening.Raise({});
                ad->OnAdStarted.Raise({});
            }
        },
        [self](AdSimulator::ViewResult result) {
            auto ad = self.lock();
            if (!ad) return;
            if (result == AdSimulator::ViewResult::Watched) ad->OnAdRewarded.Raise({{}, "coins", 1});
            ad->OnAdClosed.Raise({});
        });
}

} // namespace Engine
