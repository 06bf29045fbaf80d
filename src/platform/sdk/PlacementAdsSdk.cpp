// SPDX-License-Identifier: MIT
#include "platform/sdk/PlacementAdsSdk.h"

#include "core/log/Trace.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/SdkTrace.h"

#include <fmt/format.h>

namespace Engine {

// Keeps a readiness flag for each placement and drives it through a cycle of load, show and
// reload. Initialize starts the first loads, a filled load sets the flag, the start of a show
// clears it, and the end of a show loads again. The simulator's callbacks hold a plain this, so
// the object must still exist when they run.
void PlacementAdsSdk::Initialize(const std::string& gameId, bool testMode) {
    if (initialized_) return;
    initialized_ = true;
    if (Trace* trace = Service<Trace>()) trace->Write("ads", fmt::format("{}: initialised for game {}{}", kName, SdkTrace::Masked(gameId),
                                       testMode ? " in test mode" : ""));
    for (const char* p : kPlacements) LoadPlacement(p);
}

bool PlacementAdsSdk::IsReady(std::string_view placementId) const {
    // A placement that was never loaded has no entry and counts as not ready.
    const auto it = ready_.find(placementId);
    return it != ready_.end() && it->second;
}

void PlacementAdsSdk::LoadPlacement(const std::string& placementId, double extraDelay) {
    ready_[placementId] = false;
    simulator_.Load([this, placementId](AdFill fill, const std::string& error) {
        if (fill == AdFill::Fill) {
            // Set before the notification, so a listener may call Show from inside OnAdsReady.
            ready_[placementId] = true;
            if (Trace* trace = Service<Trace>()) trace->Write("ads", fmt::format("{}: placement {} ready", kName, placementId));
            OnAdsReady.Invoke(placementId);
            return;
        }
        if (Trace* trace = Service<Trace>()) trace->Write("ads", fmt::format("{}: placement {} not filled: {}", kName, placementId, error));
        // An empty inventory is silence; only a failure is worth an error notification.
        if (fill == AdFill::Error)
            OnAdsDidError.Invoke(fmt::format("{} ({})", error, placementId));
    }, extraDelay);
}

void PlacementAdsSdk::Show(std::string_view placementId) {
    // The callbacks run later, when the caller's view may no longer be valid, so they capture this
    // copy.
    const std::string id(placementId);
    if (!IsReady(id)) {
        simulator_.Post(0, [this, id] {
            OnAdsDidError.Invoke(fmt::format("placement {} is not ready", id));
        });
        return;
    }
    simulator_.Show(
        kName, id == "rewardedVideo",
        [this, id] {
            ready_[id] = false;
            OnAdsDidStart.Invoke(id);
        },
        [this, id](AdSimulator::ViewResult r) {
            // Every result but Watched becomes Skipped; Failed is not reported from here.
            const PlacementShowResult result =
                r == AdSimulator::ViewResult::Watched ? PlacementShowResult::Finished : PlacementShowResult::Skipped;
            // Listeners hear of the finish before the reload begins, so inside them the placement
            // is still not ready.
            OnAdsDidFinish.Invoke({id, result});
            LoadPlacement(id, simulator_.settings().refill);
        });
}

} // namespace Engine
