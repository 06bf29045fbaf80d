// SPDX-License-Identifier: MIT
#include "ads/AdsFixture.h"

#include "ads/QFAdClient.h"
#include "ads/QFPlacementAdsManager.h"
#include "ads/QFRequestAdsManager.h"
#include "platform/application/Application.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Testing;
using namespace QuillfenSDK::Ads;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using NetworkManagersTest = AdsTest;

/// Opens the base's rewarded-load test to the test.
struct ProbeManager : QFRequestAdsManager {
    using QFBaseAdManager::RewardedVideoEnabledToLoad;
};

TEST_F(NetworkManagersTest, TheRewardedRequestWaitsExactlyWhileTheInterstitialIsLoading) {
    auto& m = runtime.CreateObject("Probe").AddComponent<ProbeManager>();
    for (const bool waits : {true, false})
        for (const QFAdState s : {QFAdState::Empty, QFAdState::Loading, QFAdState::Loaded, QFAdState::Showing}) {
            SCOPED_TRACE(static_cast<int>(s) + (waits ? 0 : 10));
            m.rewardedVideoAd.dontLoadUntilInterstitialLoaded = waits;
            m.interstitialAd.state = s;
            EXPECT_EQ(m.RewardedVideoEnabledToLoad(), !(waits && s == QFAdState::Loading));
        }
}

TEST_F(NetworkManagersTest, AdRequestsNameTestDevicesOnlyWhenAsked) {
    Load(RequestManager("Off") + "," + RequestManager("On", "{}", "{}", R"(, "testDeviceOn": true)"));
    EXPECT_THAT(Get<QFRequestAdsManager>("Off").CreateDefaultAdRequest().testDevices, IsEmpty());
    EXPECT_THAT(Get<QFRequestAdsManager>("On").CreateDefaultAdRequest().testDevices,
                ElementsAre("SIMULATOR", SystemInfo::deviceUniqueIdentifier()));
}

TEST_F(NetworkManagersTest, AClosedRequestBasedRewardedVideoIsGoneUntilRequestedAgain) {
    Load(ClientObject({"Net"}) + "," + RequestManager("Net"));
    auto& net = Get<QFRequestAdsManager>("Net");
    Seconds(4);
    ASSERT_TRUE(net.IsRewardedVideoLoaded());
    int rewards = 0, closes = 0;
    auto* events = QFAdClient::Instance()->RewardedVideoAd().AdEvents();
    events->OnRewarded.AddListener(nullptr, [&] { ++rewards; });
    events->OnClosed.AddListener(nullptr, [&] {
        // The reward came first and the slot's own handler has already run.
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(net.rewardedVideoAd.state, QFAdState::Empty);
        ++closes;
    });
    QFAdClient::Instance()->ShowRewardedVideo();
    runtime.Frame();
    EXPECT_EQ(net.rewardedVideoAd.state, QFAdState::Showing);
    EXPECT_TRUE(log.Contains("Net has started rewarded"));
    Seconds(10);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(net.IsRewardedVideoLoaded());
    net.LoadRewardedVideo();
    Seconds(1);
    EXPECT_TRUE(net.IsRewardedVideoLoaded());
}

// No client lists these managers, so nothing initialises them; scene data may still call their operations.
TEST_F(NetworkManagersTest, AManagerThatWasNeverInitialisedStaysInert) {
    Load(RequestManager("Req", R"({"androidID": "aaaa-1"})") + "," + PlacementManager("Place"));
    auto& req = Get<QFRequestAdsManager>("Req");
    auto& place = Get<QFPlacementAdsManager>("Place");
    req.LoadInterstitial();
    req.LoadRewardedVideo();
    place.OnAdsReady("video");
    place.OnAdsDidStart("rewardedVideo");
    place.OnAdsDidFinish("rewardedVideo", PlacementShowResult::Finished);
    Seconds(1);
    // The network answered the request, but the manager has no slots to tell.
    EXPECT_EQ(Traced("interstitial aaaa... requested"), 1);
    EXPECT_EQ(Traced("interstitial loaded"), 1);
    EXPECT_FALSE(req.IsInterstitialLoaded());
    req.ShowInterstitial();
    place.ShowInterstitial();
    Seconds(1);
    EXPECT_EQ(Traced("on screen"), 0);
    EXPECT_THAT(log.Texts(LogKind::Debug), IsEmpty());
}

TEST_F(NetworkManagersTest, BannersAreNotImplementedAndSayIt) {
    Load(RequestManager("Req") + "," + PlacementManager("Place"));
    Get<QFRequestAdsManager>("Req").ShowBanner();
    Get<QFPlacementAdsManager>("Place").HideBanner();
    EXPECT_THAT(log.Texts(LogKind::Error),
                ElementsAre("Req: show banner is not implemented", "Place: hide banner is not implemented"));
}

TEST_F(NetworkManagersTest, PlacementNotificationsMoveTheSlotsOfTheirPlacementOnly) {
    Load(ClientObject({"Place"}) + "," + PlacementManager("Place", R"({"autoLoad": false})"));
    auto& m = Get<QFPlacementAdsManager>("Place");
    Seconds(1);
    // Ready notifications load the slots whatever was asked, but an interstitial slot that does not load by
    // itself never counts as available.
    EXPECT_EQ(m.interstitialAd.state, QFAdState::Loaded);
    EXPECT_FALSE(m.IsInterstitialLoaded());
    EXPECT_TRUE(m.IsRewardedVideoLoaded());
    EXPECT_THAT(log.Texts(LogKind::Debug), ElementsAre("Place has loaded interstitial", "Place has loaded rewarded"));

    log.Clear();
    m.OnAdsDidFinish("banner", PlacementShowResult::Finished);
    m.OnAdsReady("Video");
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_EQ(m.rewardedVideoAd.state, QFAdState::Loaded);

    // A scheduled request that runs after the placement was ready puts the slot back to Loading until the
    // network's next ready notification.
    m.LoadRewardedVideo();
    EXPECT_EQ(m.rewardedVideoAd.state, QFAdState::Loading);
    EXPECT_FALSE(m.IsRewardedVideoLoaded());
}

TEST_F(NetworkManagersTest, APlacementErrorIsOneErrorLineAndARetry) {
    ads->settings().fill = AdFill::Error;
    Load(ClientObject({"Place"}) + "," + PlacementManager("Place"));
    auto& m = Get<QFPlacementAdsManager>("Place");
    Seconds(1);
    EXPECT_THAT(log.Texts(LogKind::Error),
                ElementsAre("VideoNet error: internal error (video)", "VideoNet error: internal error (rewardedVideo)"));
    EXPECT_EQ(m.interstitialAd.state, QFAdState::Loading);
    ads->settings().fill = AdFill::Fill;
    // The retries only mark the slots; the network answers for its own placements when it loads them again.
    Seconds(3);
    EXPECT_EQ(m.interstitialAd.state, QFAdState::Loading);
}

// The viewer's three behaviours through the placement network: only a video watched to the end rewards.
TEST_F(NetworkManagersTest, OnlyAWatchedPlacementVideoRewards) {
    struct Case {
        AdViewer viewer;
        int rewards;
    };
    for (const Case c : {Case{AdViewer::Watch, 1}, Case{AdViewer::Skip, 0}, Case{AdViewer::Close, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.viewer));
        // Each case on a network of its own.
        AdSimulation settings = ads->settings();
        settings.viewer = c.viewer;
        ads = &runtime.Provide(std::make_unique<AdSimulator>(settings));
        Load(ClientObject({"Place"}) + "," + PlacementManager("Place"), "Case" + std::to_string(static_cast<int>(c.viewer)));
        Seconds(1);
        QFAdClient* client = QFAdClient::Instance();
        ASSERT_TRUE(client->IsRewardedVideoLoaded());
        int rewards = 0, closes = 0;
        client->RewardedVideoAd().AdEvents()->OnRewarded.AddListener(nullptr, [&] { ++rewards; });
        client->RewardedVideoAd().AdEvents()->OnClosed.AddListener(nullptr, [&] { ++closes; });
        client->ShowRewardedVideo();
        Seconds(3);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(closes, 1);
        runtime.DestroyNow(&client->gameObject());
        runtime.DestroyNow(&runtime.scenes().FindObject("Place")->GetComponent<QFPlacementAdsManager>()->gameObject());
    }
}

} // namespace
