// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class AdSimulator;

/// How a shown placement ended.
enum class PlacementShowResult { Failed, Skipped, Finished };

/// The end of a shown placement.
struct PlacementFinish {
    std::string placementId;
    PlacementShowResult result = PlacementShowResult::Failed;
};

/// The simulated placement-based video network: once initialised it loads its placements by itself, reloads a
/// placement after each show, and tells its listeners.
class PlacementAdsSdk {
public:
    /// The network's name on the test card and in trace lines.
    static constexpr const char* kName = "VideoNet";
    /// The placements it serves.
    static constexpr const char* kPlacements[] = {"video", "rewardedVideo"};

    explicit PlacementAdsSdk(AdSimulator& simulator) : simulator_(simulator) {}

    /// Starts loading every placement; a second call changes nothing.
    void Initialize(const std::string& gameId, bool testMode);
    bool initialized() const { return initialized_; }
    /// The network's notifications, each naming its placement (an error, the placement in its message).
    BoundEvent<std::string> OnAdsReady;
    BoundEvent<std::string> OnAdsDidError;
    BoundEvent<std::string> OnAdsDidStart;
    BoundEvent<PlacementFinish> OnAdsDidFinish;
    bool IsReady(std::string_view placementId) const;
    /// Plays a ready placement: start (from then on it is not ready), then finish with the viewer's result, after
    /// which it loads again. A placement that is not ready answers with an error notification.
    void Show(std::string_view placementId);

private:
    void LoadPlacement(const std::string& placementId, double extraDelay = 0);
    AdSimulator& simulator_;
    std::map<std::string, bool, std::less<>> ready_;
    bool initialized_ = false;
};

} // namespace Engine
