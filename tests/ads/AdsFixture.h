// SPDX-License-Identifier: MIT
#pragma once

#include "support/GameFixture.h"
#include "support/InlineScene.h"

#include "GameTypes.h"
#include "core/log/Log.h"
#include "core/scene/SceneManager.h"
#include "core/log/Trace.h"
#include "core/scene/AssetLoaders.h"
#include "platform/application/DeviceIdentity.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/SdkTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Engine::Testing {

/// A runtime with simulated ad networks (answers after 0.5 s, ads run 2 s), every game type registered, the
/// log captured and the simulators' trace lines kept.
class AdsTest : public GameTest {
protected:
    AdsTest() {
        runtime.Provide(std::make_unique<DeviceIdentity>(dataDir));
        Perch::RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
        AdSimulation s;
        s.latency = 0.5;
        s.duration = 2;
        ads = &runtime.Provide(std::make_unique<AdSimulator>(s));
        runtime.Provide(std::make_unique<Trace>([this](std::string_view kind, std::string_view line) {
            if (kind == "ads") trace.emplace_back(line);
        }));
    }

    /// Loads a scene of the given objects (scene-file JSON of the "objects" array).
    void Load(const std::string& objects, const std::string& name = "Ads") {
        const auto problems = LoadInlineScene(runtime, name, R"({"objects": [)" + objects + "]}");
        ASSERT_TRUE(problems.empty()) << problems.front().ToString();
    }
    /// Runs frames for that many seconds (60 frames a second).
    void Seconds(double s) { runtime.RunFrames(static_cast<int>(std::lround(s * 60))); }

    template <class T>
    T& Get(const std::string& path) {
        SceneObject* o = runtime.scenes().FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    int Traced(const std::string& part) const {
        return static_cast<int>(
            std::count_if(trace.begin(), trace.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    AdSimulator* ads = nullptr;
    std::vector<std::string> trace;
};

/// A request-based manager object named name with the given interstitial and rewarded slot settings.
inline std::string RequestManager(const std::string& name, const std::string& interstitial = "{}",
                                  const std::string& rewarded = "{}", const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [{"component": "QuillfenSDK.Ads.QFRequestAdsManager",
        "adManagerIdentifier": ")" + name + R"(", "interstitialAd": {"adSettings": )" + interstitial +
           R"(}, "rewardedVideoAd": {"adSettings": )" + rewarded + "}" + extra + "}]}";
}

/// A placement-based manager object named name.
inline std::string PlacementManager(const std::string& name, const std::string& interstitial = "{}",
                                    const std::string& rewarded = "{}") {
    return R"({"name": ")" + name + R"(", "components": [{"component": "QuillfenSDK.Ads.QFPlacementAdsManager",
        "adManagerIdentifier": ")" + name + R"(", "appIDAndroid": "game-1234567", "interstitialAd": {"adSettings": )" +
           interstitial + R"(}, "rewardedVideoAd": {"adSettings": )" + rewarded + "}}]}";
}

/// An ad client object named name over the listed manager objects (paths from the scene root).
inline std::string ClientObject(const std::vector<std::string>& managers, const std::string& name = "Client") {
    std::string list;
    for (const auto& m : managers) list += (list.empty() ? "" : ", ") + (R"({"ref": ")" + m + R"("})");
    return R"({"name": ")" + name + R"(", "components": [{"component": "QuillfenSDK.Ads.QFAdClient",
        "adManagerIdentifier": "Client", "adManagers": [)" + list + "]}]}";
}

} // namespace Engine::Testing
