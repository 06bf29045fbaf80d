// SPDX-License-Identifier: MIT
#include "platform/sdk/PlacementAdsListener.h"

namespace Engine {

PlacementAdsListener::~PlacementAdsListener() = default;

} // namespace Engine
