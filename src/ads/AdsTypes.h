// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Ads {

/// Registers the ad client, its network managers, mediation and ad pacing for scene data.
void RegisterAdsTypes(Engine::TypeRegistry& registry);

} // namespace Ads
