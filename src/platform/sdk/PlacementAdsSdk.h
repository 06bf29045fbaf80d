// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Object.h"
#include "platform/sdk/PlacementAdsListener.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AdSimulator;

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
    /// Adds a listener that lives as long as owner; it is skipped once owner is destroyed.
    void AddListener(const Object& owner, PlacementAdsListener& listener);
    bool IsReady(std::string_view placementId) const;
    /// Plays a ready placement: start (from then on it is not ready), then finish with the viewer's result, after
    /// which it loads again. A placement that is not ready answers with an error notification.
    void Show(std::string_view placementId);

private:
    void LoadPlacement(const std::string& placementId, double extraDelay = 0);
    template <class F>
    void Notify(F&& f);

    struct Listener {
        ObjectHandle owner;
        PlacementAdsListener* listener;
    };
    AdSimulator& simulator_;
    std::vector<Listener> listeners_;
    std::map<std::string, bool, std::less<>> ready_;
    bool initialized_ = false;
};

} // namespace Engine
