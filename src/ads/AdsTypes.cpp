// SPDX-License-Identifier: MIT
#include "ads/AdsTypes.h"

#include "core/registry/TypeRegistry.h"

namespace Ads {

void RegisterAdsTypes(Engine::TypeRegistry& registry) {}

} // namespace Ads
