// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace Engine {

/// How a shown placement ended.
enum class PlacementShowResult { Failed, Skipped, Finished };

/// Receives the placement-based network's notifications, each naming its placement.
class PlacementAdsListener {
public:
    virtual ~PlacementAdsListener();
    virtual void OnAdsReady(std::string placementId) = 0;
    virtual void OnAdsDidError(std::string message) = 0;
    virtual void OnAdsDidStart(std::string placementId) = 0;
    virtual void OnAdsDidFinish(std::string placementId, PlacementShowResult result) = 0;
};

} // namespace Engine
