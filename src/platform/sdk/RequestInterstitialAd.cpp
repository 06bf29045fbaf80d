// SPDX-License-Identifier: MIT
#include "platform/sdk/RequestInterstitialAd.h"

#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/RequestAdsSdk.h"
#include "platform/sdk/SdkTrace.h"

#include <fmt/format.h>

namespace Engine {

RequestInterstitialAd::RequestInterstitialAd(AdSimulator& simulator, std::string adUnitId)
    : simulator_(simulator), adUnitId_(std::move(adUnitId)) {}

void RequestInterstitialAd::Load(const AdRequest& request) {
    SdkTrace::Write("ads", fmt::format("{}: interstitial {} requested{}", RequestAdsSdk::kName, SdkTrace::Masked(adUnitId_),
                                       RequestAdsSdk::DescribeTestDevices(request)));
    loaded_ = false;
    const uint64_t generation = ++loadGeneration_;
    std::weak_ptr<RequestInterstitialAd> self = weak_from_this();
    simulator_.Load([self, generation](AdFill fill, const std::string& error) {
        const bool filled = fill == AdFill::Fill;
        auto ad = self.lock();
        if (!ad || ad->loadGeneration_ != generation) return;
        ad->loaded_ = filled;
        SdkTrace::Write("ads", fmt::format("{}: interstitial {}", RequestAdsSdk::kName,
                                           filled ? "loaded" : "failed to load: " + error));
        if (filled) ad->OnAdLoaded.Raise({});
        else ad->OnAdFailedToLoad.Raise({error, {}, 0});
    });
}

void RequestInterstitialAd::Show() {
    if (!loaded_) return;
    std::weak_ptr<RequestInterstitialAd> self = weak_from_this();
    simulator_.Show(
        RequestAdsSdk::kName, false,
        [self] {
            if (auto ad = self.lock()) {
                ad->loaded_ = false;
                ad->OnAdOpening.Raise({});
            }
        },
        [self](AdSimulator::ViewResult) {
            if (auto ad = self.lock()) ad->OnAdClosed.Raise({});
        });
}

} // namespace Engine
