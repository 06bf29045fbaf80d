// SPDX-License-Identifier: MIT
#include "ads/AdScreenEvents.h"

#include "ads/QFAdClient.h"
#include "core/registry/TypeBuilder.h"

namespace QuillfenSDK::Ads {

namespace {
// Links the full-screen ad slots of the client to this component's events. Start adds Shown and
// Closed to the interstitial and rewarded records through the helper here, and OnDestroy walks the
// same slots to take them off again. A missing client or a slot without a record is skipped, so
// the records must exist before Start runs.
template <class F>
void ForEachFullScreenSlot(F&& f) {
    QFAdClient* client = QFAdClient::Instance();
    if (!client) return;
    if (QFAdEvents* e = client->InterstitialAd().AdEvents()) f(*e);
    if (QFAdEvents* e = client->RewardedVideoAd().AdEvents()) f(*e);
}
} // namespace

void AdScreenEvents::Start() {
    ForEachFullScreenSlot([this](QFAdEvents& e) {
        e.OnShowed.AddListener<&AdScreenEvents::Shown>(this);
        e.OnClosed.AddListener<&AdScreenEvents::Closed>(this);
        subscribed_ = true;
    });
}

void AdScreenEvents::OnDestroy() {
    // Nothing was added when Start found no record, so there is nothing to take off.
    if (!subscribed_) return;
    ForEachFullScreenSlot([this](QFAdEvents& e) {
        e.OnShowed.RemoveListener<&AdScreenEvents::Shown>(this);
        e.OnClosed.RemoveListener<&AdScreenEvents::Closed>(this);
    });
}

void AdScreenEvents::Describe(Engine::TypeBuilder<AdScreenEvents>& t) {
    t.Event("OnAdShown", &AdScreenEvents::OnAdShown).Doc("Invoked when an interstitial or a rewarded video of the ad client is shown");
    t.Event("OnAdClosed", &AdScreenEvents::OnAdClosed).Doc("Invoked when it closes");
}

} // namespace QuillfenSDK::Ads
