// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/SceneObject.h"
#include "core/registry/TypeBuilderFwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Management {

/// The rating dialog's end: counts the lit stars, opens the store page and reports the rating.
class RateUs : public Engine::Component {
public:
    RateUs();

    /// The dialog's stars from the first; a star is lit while its own active flag is set.
    std::vector<Engine::Ref<Engine::SceneObject>> Stars;
    /// Set to 0 when the component is made; each Rate adds the lit stars to it.
    int32_t rate = 0;
    /// Default: "market://details?id=" and the build setting "packageIdentifier".
    std::string androidLink;
    /// Default: the build setting "iosStoreLink"; nothing opens it.
    std::string IOSLink;

    void Awake() override { rate = 0; }
    /// Adds the lit stars before the first unlit one to rate, opens androidLink, reports "rate_us".
    void Rate(std::string showReason);

    static void Describe(Engine::TypeBuilder<RateUs>& t);
};

} // namespace Management
