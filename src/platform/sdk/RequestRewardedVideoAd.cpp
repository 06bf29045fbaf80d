// SPDX-License-Identifier: MIT
#include "platform/sdk/RequestRewardedVideoAd.h"

#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/RequestAdsSdk.h"

namespace Engine {

// Shows a loaded video and turns the simulator's callbacks into events, through weak pointers that
// let the object go in the meantime. The ad is marked as used when it opens, not when Show is
// called.
void RequestRewardedVideoAd::Show() {
    if (!loaded_) return;
    std::weak_ptr<RequestRewardedVideoAd> self = WeakSelf<RequestRewardedVideoAd>();
    simulator_.Show(
        RequestAdsSdk::kName, true,
        [self] {
            if (auto ad = self.lock()) {
                ad->loaded_ = false;
                ad->OnAdOpening.Invoke({});
                ad->OnAdStarted.Invoke({});
            }
        },
        [self](AdSimulator::ViewResult result) {
            auto ad = self.lock();
            if (!ad) return;
            // The reward comes before the close, so a handler of OnAdClosed can already tell
            // whether it was earned. A video left early raises OnAdClosed alone.
            if (result == AdSimulator::ViewResult::Watched) ad->OnAdRewarded.Invoke({{}, "coins", 1});
            ad->OnAdClosed.Invoke({});
        });
}

} // namespace Engine
