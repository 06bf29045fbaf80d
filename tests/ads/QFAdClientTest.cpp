// SPDX-License-Identifier: MIT
#include "ads/AdsFixture.h"

#include "ads/QFAdClient.h"
#include "ads/QFRequestAdsManager.h"
#include "core/time/Time.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Testing;
using namespace QuillfenSDK::Ads;
using ::testing::ElementsAre;

namespace {

// Runs a client and its request-based managers, built from inline scene data, against a simulated
// ad network. A test calls Load to create the objects, which also sends their start-up requests,
// then lets Seconds pass so that loads, shows and retries happen. The results are read from three
// places: the slot states, the debug lines in log and the requests counted through Traced. Network
// settings such as the fill have to be in place before Load, as the first requests go out at
// start.
class QFAdClientTest : public AdsTest {
protected:
    // Dereferences the instance unchecked, so a scene with a client must be loaded before the
    // first call.
    QFAdClient& Client() { return *QFAdClient::Instance(); }
};

// Both managers have an ad ready, so list order alone decides. The client stops at the first
// manager that can show, which is why no line about Second is expected.
TEST_F(QFAdClientTest, OfTwoLoadedManagersOnlyTheFirstShows) {
    Load(ClientObject({"First", "Second"}) + "," + RequestManager("First") + "," + RequestManager("Second"));
    Seconds(1);
    ASSERT_TRUE(Get<QFRequestAdsManager>("First").IsInterstitialLoaded());
    ASSERT_TRUE(Get<QFRequestAdsManager>("Second").IsInterstitialLoaded());
    // Drops the loading messages, so that the exact match below sees just the lines of the show.
    log.Clear();
    Client().ShowInterstitial();
    EXPECT_THAT(log.Texts(LogKind::Debug), ElementsAre("Try show interstitial", "First + can show interstitial"));
    // The two lines above are written during the call itself; the start of the ad is looked for
    // after a frame has run.
    runtime.Frame();
    EXPECT_EQ(Get<QFRequestAdsManager>("First").interstitialAd.state, QFAdState::Showing);
    EXPECT_EQ(Get<QFRequestAdsManager>("Second").interstitialAd.state, QFAdState::Loaded);
    // The client's slot follows the manager's notifications.
    EXPECT_EQ(Client().interstitialAd.state, QFAdState::Showing);
    EXPECT_TRUE(log.Contains("First has started interstitial"));
}

// A loaded ad is not enough to show: First is shown at about 1 s and asked again at about 7 s,
// well inside its timeOut of 60 s, so the client moves on to Second, which has not been shown yet.
TEST_F(QFAdClientTest, ASlotInItsCoolDownPassesTheShowToTheNextManager) {
    Load(ClientObject({"First", "Second"}) + "," + RequestManager("First", R"({"timeOut": 60})") + "," +
         RequestManager("Second"));
    Seconds(1);
    Client().ShowInterstitial();
    // Shown for 2 s, closed, requested again 3 s later and loaded half a second after that.
    Seconds(6);
    // Rules out a missing ad as the reason for First's refusal below.
    ASSERT_EQ(Get<QFRequestAdsManager>("First").interstitialAd.state, QFAdState::Loaded);
    log.Clear();
    Client().ShowInterstitial();
    EXPECT_THAT(log.Texts(LogKind::Debug),
                ElementsAre("Try show interstitial", "First + canNOT show interstitial", "Second + can show interstitial"));
}

// An empty manager list must be harmless for each operation. The show still writes its opening
// line, as that comes before any manager is asked, and the empty trace proves that nothing reached
// the network.
TEST_F(QFAdClientTest, WithoutManagersNothingIsLoadedOrShown) {
    Load(ClientObject({}));
    Seconds(1);
    EXPECT_FALSE(Client().IsInterstitialLoaded());
    EXPECT_FALSE(Client().IsRewardedVideoLoaded());
    Client().LoadInterstitial();
    log.Clear();
    Client().ShowInterstitial();
    EXPECT_THAT(log.Texts(LogKind::Debug), ElementsAre("Try show interstitial"));
    EXPECT_TRUE(trace.empty());
}

// Unit "aaaa-1" loads by itself, "bbbb-2" does not; every load fails. The first manager also receives the
// client's own start-up request, so it asks twice at start; the later object replaces the earlier one.
TEST_F(QFAdClientTest, AFailedLoadIsRequestedAgainOnlyForAutoLoadingSlotsAndOnGameTime) {
    ads->settings().fill = AdFill::NoFill;
    Load(ClientObject({"Auto", "Manual"}) + "," + RequestManager("Auto", R"({"androidID": "aaaa-1"})", R"({"androidID": "aaaa-r"})") +
         "," + RequestManager("Manual", R"({"androidID": "bbbb-2", "autoLoad": false})", R"({"autoLoad": false})"));
    // The one request for this unit. With autoLoad off nothing else asks, so any later one would
    // be an unwanted retry.
    Get<QFRequestAdsManager>("Manual").LoadInterstitial();
    Seconds(1);
    EXPECT_EQ(Traced("interstitial aaaa... requested"), 2);
    EXPECT_EQ(Traced("interstitial bbbb... requested"), 1);
    // A failure does not show in the state: both slots stay Loading whether or not a retry is
    // coming. That is why the test counts requests.
    EXPECT_EQ(Get<QFRequestAdsManager>("Auto").interstitialAd.state, QFAdState::Loading);
    EXPECT_EQ(Get<QFRequestAdsManager>("Manual").interstitialAd.state, QFAdState::Loading);
    EXPECT_TRUE(log.Texts(LogKind::Debug).empty());

    // Failed at 0.5 s, so the re-request is due at 3.5 s of game time; a frozen game holds it back.
    Time::SetTimeScale(0);
    Seconds(10);
    EXPECT_EQ(Traced("interstitial aaaa... requested"), 2);
    Time::SetTimeScale(1);
    // 1 s before the freeze and 2.4 s after it make 3.4 s of game time, just short of 3.5 s. The
    // next 0.2 s crosses it, and the count goes up by one, not two, although the unit was asked
    // for twice at start.
    Seconds(2.4);
    EXPECT_EQ(Traced("interstitial aaaa... requested"), 2);
    Seconds(0.2);
    EXPECT_EQ(Traced("interstitial aaaa... requested"), 3);
    EXPECT_EQ(Traced("interstitial bbbb... requested"), 1);
    // The rewarded requests keep waiting for an interstitial that never loads.
    Seconds(20);
    // The wait comes before the slot is touched, so it stays Empty instead of turning to Loading.
    EXPECT_EQ(Traced("rewarded video aaaa"), 0);
    EXPECT_EQ(Get<QFRequestAdsManager>("Auto").rewardedVideoAd.state, QFAdState::Empty);
}

TEST_F(QFAdClientTest, TheRewardedRequestWaitsForTheInterstitialBeingRequested) {
    Load(ClientObject({"First"}) + "," + RequestManager("First"));
    auto& m = Get<QFRequestAdsManager>("First");
    EXPECT_EQ(m.interstitialAd.state, QFAdState::Loading);
    EXPECT_EQ(m.rewardedVideoAd.state, QFAdState::Empty);
    Seconds(1);
    EXPECT_EQ(m.interstitialAd.state, QFAdState::Loaded);
    // The interstitial's arrival does not start the rewarded request by itself; that happens at
    // the next retry.
    EXPECT_EQ(m.rewardedVideoAd.state, QFAdState::Empty);
    EXPECT_EQ(Traced("rewarded video"), 0);
    // The first retry (3 s after start) finds the interstitial loaded.
    Seconds(2.1);
    EXPECT_EQ(m.rewardedVideoAd.state, QFAdState::Loading);
    Seconds(0.5);
    EXPECT_EQ(m.rewardedVideoAd.state, QFAdState::Loaded);
    EXPECT_TRUE(QFAdClient::Instance()->IsRewardedVideoLoaded());
    // Deferred twice at start (its own request and the client's), so both retries ask.
    EXPECT_EQ(Traced("rewarded video (none) requested"), 2);
}

TEST_F(QFAdClientTest, ASecondClientRemovesItselfAndItsManagersAndLeavesTheFirstAlone) {
    Load(ClientObject({"First"}) + "," + RequestManager("First", R"({"androidID": "aaaa-1"})"));
    Seconds(1);
    QFAdClient* first = QFAdClient::Instance();
    // Counted before the second client exists, so a subscription it added to or took from the
    // first client's slot would show as a difference.
    const size_t closedListeners = first->interstitialAd.AdEvents()->OnClosed.ListenerCount();
    Load(ClientObject({"Other"}, "Client2") + "," + RequestManager("Other", R"({"androidID": "cccc-3"})"), "Again");
    runtime.Frame();
    EXPECT_EQ(QFAdClient::Instance(), first);
    // The lookups go through the objects, so these must still exist: just the components are
    // removed.
    EXPECT_EQ(runtime.scenes().FindObject("Client2")->GetComponent<QFAdClient>(), nullptr);
    EXPECT_EQ(runtime.scenes().FindObject("Other")->GetComponent<QFRequestAdsManager>(), nullptr);
    EXPECT_EQ(first->interstitialAd.AdEvents()->OnClosed.ListenerCount(), closedListeners);
    EXPECT_EQ(Get<QFRequestAdsManager>("First").interstitialAd.state, QFAdState::Loaded);
    // Longer than the 3 s retry delay, so a request left scheduled by the removed manager would
    // have gone out by now.
    Seconds(5);
    EXPECT_EQ(Traced("cccc"), 0);
}

TEST_F(QFAdClientTest, AListenerRunsOncePerSubscriptionAndAChangeDuringARaiseWaitsForTheNext) {
    Load(ClientObject({"First"}) + "," + RequestManager("First"));
    AdEventList& closed = QFAdClient::Instance()->interstitialAd.AdEvents()->OnClosed;
    int twice = 0, self = 0;
    closed.AddListener(nullptr, [&] { ++twice; });
    const size_t second = closed.AddListener(nullptr, [&] { ++twice; });
    // Declared ahead of the listener because the lambda needs its own id, which is known once
    // AddListener has returned.
    size_t own = 0;
    own = closed.AddListener(nullptr, [&] {
        ++self;
        closed.RemoveListener(own);
        closed.RemoveListener(second);
    });
    // Both counting listeners and the self-removing one run here, giving 2 and 1. The second raise
    // finds one counting listener left, giving 3 and still 1.
    closed.Invoke();
    EXPECT_EQ(twice, 2);
    EXPECT_EQ(self, 1);
    closed.Invoke();
    EXPECT_EQ(twice, 3);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(QFAdClient::Instance()->interstitialAd.state, QFAdState::Empty);
}

} // namespace
