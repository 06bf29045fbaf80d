// SPDX-License-Identifier: MIT
#include "platform/sdk/RequestInterstitialAd.h"

#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/RequestAdsSdk.h"

namespace Engine {

// Shows a loaded interstitial and turns the simulator's two callbacks into the opening and closed
// events, whatever the view's result. Both hold weak pointers, so a dropped ad raises neither.
void RequestInterstitialAd::Show() {
    if (!loaded_) return;
    std::weak_ptr<RequestInterstitialAd> self = WeakSelf<RequestInterstitialAd>();
    simulator_.Show(
        RequestAdsSdk::kName, false,
        [self] {
            if (auto ad = self.lock()) {
                // One load pays for one showing; the next needs a new Load.
                ad->loaded_ = false;
                ad->OnAdOpening.Invoke({});
            }
        },
        [self](AdSimulator::ViewResult) {
            if (auto ad = self.lock()) ad->OnAdClosed.Invoke({});
        });
}

} // namespace Engine
