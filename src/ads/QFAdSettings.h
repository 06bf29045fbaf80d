// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeBuilderFwd.h"

#include <string>

namespace QuillfenSDK::Ads {

/// The configuration of one ad slot, set per scene object inside the manager that owns the slot.
struct QFAdSettings {
    /// Requested when the manager initialises; re-requests after a failure or a close only when true.
    bool autoLoad = true;
    /// Seconds of game time before a scheduled re-request.
    float reloadDelay = 3;
    /// The slot's ad unit on the other mobile platform; nothing here reads it.
    std::string iosID;
    /// The slot's ad unit identifier.
    std::string androidID;
    /// Seconds after a show during which the slot does not count as available.
    float timeOut = 0;

    const std::string& IosID() const { return iosID; }
    const std::string& AndroidID() const { return androidID; }
    const std::string& AdID() const { return androidID; }
    float TimeOut() const { return timeOut; }
    float ReloadDelay() const { return reloadDelay; }
    bool AutoLoad() const { return autoLoad; }

    static void Describe(Engine::TypeBuilder<QFAdSettings>& t);
};

} // namespace QuillfenSDK::Ads
