// SPDX-License-Identifier: MIT
#include "analytics/AttributionStarter.h"

#include "core/frame/Runtime.h"
#include "core/registry/TypeBuilder.h"
#include "platform/application/Application.h"
#include "platform/sdk/AttributionSdk.h"

// Sets up the attribution SDK from the build settings and reports a login. Awake keeps the object
// alive across scene loads; Start then passes the developer key and app id before Init, and tracks
// the event after it. Without the SDK service, nothing is sent.
void AttributionStarter::Awake() { Engine::DontDestroyOnLoad(gameObject()); }

void AttributionStarter::Start() {
    Engine::AttributionSdk* sdk = Engine::Service<Engine::AttributionSdk>();
    if (!sdk) return;
    const std::string key = Engine::BuildSettings::GetString("attributionDevKey");
    sdk->SetDeveloperKey(key);
    sdk->SetAppId(Engine::BuildSettings::GetString("packageIdentifier"));
    sdk->Init(key, Engine::AttributionSdk::kCallbackReceiver);
    sdk->GetDeviceId();
    sdk->TrackEvent(Engine::AttributionSdk::kLoginEvent, {});
}

void AttributionStarter::Describe(Engine::TypeBuilder<AttributionStarter>&) {}
