// SPDX-License-Identifier: MIT
#include "ads/QFAdSettings.h"

#include "core/registry/TypeBuilder.h"

namespace QuillfenSDK::Ads {

// Binds the five settings of a slot to the names under which the type registry knows them, so
// scene data can set them.
void QFAdSettings::Describe(Engine::TypeBuilder<QFAdSettings>& t) {
    t.Field("autoLoad", &QFAdSettings::autoLoad);
    t.Field("reloadDelay", &QFAdSettings::reloadDelay);
    t.Field("iosID", &QFAdSettings::iosID);
    t.Field("androidID", &QFAdSettings::androidID);
    t.Field("timeOut", &QFAdSettings::timeOut);
}

} // namespace QuillfenSDK::Ads
