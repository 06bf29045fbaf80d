// SPDX-License-Identifier: MIT
#include "ads/QFAdSettings.h"

#include "core/registry/TypeBuilder.h"

namespace QuillfenSDK::Ads {

// Registers the settings of one ad slot with the type builder, each under a string name and with a
// description. The strings are separate from the C++ members, so renaming a member leaves its
// registered name unchanged until the string is edited too.
void QFAdSettings::Describe(Engine::TypeBuilder<QFAdSettings>& t) {
    t.Field("autoLoad", &QFAdSettings::autoLoad).Doc("Requested when the manager initialises; re-requests after a failure or a close only when true");
    t.Field("reloadDelay", &QFAdSettings::reloadDelay).Doc("Seconds of game time before a scheduled re-request");
    t.Field("iosID", &QFAdSettings::iosID).Doc("The slot's ad unit on the other mobile platform; nothing here reads it");
    t.Field("androidID", &QFAdSettings::androidID).Doc("The slot's ad unit identifier");
    t.Field("timeOut", &QFAdSettings::timeOut).Doc("Seconds after a show during which the slot does not count as available");
}

} // namespace QuillfenSDK::Ads
