// SPDX-License-Identifier: MIT
#include "ads/AdsFixture.h"

#include "ads/AdScreenEvents.h"
#include "ads/InterstitialPacing.h"
#include "ads/MediationAds.h"
#include "ads/QFAdClient.h"
#include "ads/ShowInterstitial.h"
#include "ads/SuggestReward.h"
#include "core/frame/DelayedCalls.h"
#include "core/prefs/Preferences.h"
#include "core/text/RegionalDateFormat.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Testing;
using namespace QuillfenSDK::Ads;
using Management::ResetCoundDownMethod;
using Management::ShowInterstitial;
using Management::SuggestReward;
using ::testing::ElementsAre;

namespace {

// Checks when reward suggestions and interstitials are allowed, what a shown video reports, and
// what is stored or left subscribed afterwards. Most tests build a scene with LoadAds, act on the
// components of the Offer object, run frames so the simulated ads can load, play and close, then
// compare counters, log lines and preferences. The suggestion countdown starts from a date kept
// under LastRevive and is steered through the clock or that key; the interstitial's last show is
// static state that has to be reset by hand.
const DateTime kStart = DateTime::FromParts(2026, 12, 23, 10, 0, 0);

/// A client over one placement network whose ads are loaded after a second, a SuggestReward counting its four
/// outcomes and a ShowInterstitial, on a local clock that starts at 10:00 and can be set.
class AdPacingTest : public AdsTest {
protected:
    // The raw clock pointer is taken before ownership moves to the runtime, so tests can still set
    // the time. The last interstitial show is static and would otherwise carry over from an
    // earlier test.
    AdPacingTest() {
        auto c = std::make_unique<ManualDateTimeClock>(kStart);
        clock = c.get();
        runtime.SetDateTimeClock(std::move(c));
        ShowInterstitial::ResetLastShow();
    }
    // The suggest text is pasted directly after the 5, inside the SuggestReward object, so it must
    // start with a comma or a closing brace and leave its last object open for the brace that
    // follows.
    void LoadAds(const std::string& suggest = "") {
        Load(ClientObject({"Net"}) + "," + PlacementManager("Net") + R"(, {"name": "Offer", "components": [
            {"component": "Management.SuggestReward", "minutesCountDown": 5)" + suggest + R"(},
            {"component": "Management.ShowInterstitial", "secondsCountDown": 30}]})");
        allowed.Watch(Suggest().OnSuggestAllowed);
        disallowed.Watch(Suggest().OnSuggestDisallowed);
        complete.Watch(Suggest().OnRewardComplete);
        fail.Watch(Suggest().OnRewardFail);
        // One second outlasts the simulated latency of 0.5 s, so the ads are loaded; the log is
        // then cleared so that tests see only the lines they cause.
        Seconds(1);
        log.Clear();
    }
    SuggestReward& Suggest() { return Get<SuggestReward>("Offer"); }
    std::string Stored() { return Preferences::GetString("LastRevive"); }
    size_t ClosedListeners() { return QFAdClient::Instance()->RewardedVideoAd().AdEvents()->OnClosed.ListenerCount(); }

    ManualDateTimeClock* clock = nullptr;
    Counter allowed, disallowed, complete, fail;
};

TEST_F(AdPacingTest, TheSuggestionCountdownIsStrictlyLongerThanItsMinutes) {
    LoadAds();
    struct Case {
        const char* name;
        std::optional<double> storedSecondsAgo;  // none: no stored start
        const char* storedText;                  // stored as is when set
        bool allowed;
    };
    // With a countdown of 5 minutes, 300 seconds is exactly the limit and still refused, while 302
    // is past it. A start 60 seconds in the future is refused too. The day-first text can't be
    // parsed and counts as no start at all.
    const Case cases[] = {
        {"never suggested", std::nullopt, nullptr, true},
        {"exactly 5 minutes ago", 300, nullptr, false},
        {"5 minutes 2 seconds ago", 302, nullptr, true},
        {"the clock was set back", -60, nullptr, false},
        {"unreadable text", std::nullopt, "23.12.2026 09:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteKey("LastRevive");
        if (c.storedSecondsAgo) Preferences::SetString("LastRevive", RegionalDateFormat::Format(Time::Now().AddSeconds(-*c.storedSecondsAgo)));
        if (c.storedText) Preferences::SetString("LastRevive", c.storedText);
        // The counters run on through all cases, so each case is judged by the difference.
        const int before = allowed.count;
        Suggest().Check();
        EXPECT_EQ(allowed.count - before, c.allowed ? 1 : 0);
    }
    // The two refusals are the exact limit and the clock set back.
    EXPECT_EQ(disallowed.count, 2);
    EXPECT_THAT(log.Texts(LogKind::Debug),
                ElementsAre("Reward suggestion is allowed", "Reward suggestion is NOT allowed", "Reward suggestion is allowed",
                            "Reward suggestion is NOT allowed", "Reward suggestion is allowed"));
}

TEST_F(AdPacingTest, TheStoredStartKeepsWholeSecondsAndAnOffSwitchStillResetsOnCheck) {
    // With suggest off, Check refuses even though no start is stored, yet this reset method still
    // makes it store a new one.
    LoadAds(R"(, "suggest": false, "resetMethod": "Check")");
    // The extra 0.75 s must vanish in the stored text, so parsing it gives back the full second of
    // kStart.
    clock->Set(kStart.AddSeconds(0.75));
    Suggest().Check();
    EXPECT_EQ(disallowed.count, 1);
    EXPECT_EQ(Stored(), "12/23/2026 10:00:00 AM");
    EXPECT_EQ(RegionalDateFormat::Parse(Stored()), kStart);
    // An afternoon time shows the 12-hour form: hour 15 is stored as 3 PM without a leading zero,
    // while minutes and seconds keep theirs.
    clock->Set(DateTime::FromParts(2026, 12, 23, 15, 4, 5));
    Suggest().ResetCountDown();
    EXPECT_EQ(Stored(), "12/23/2026 3:04:05 PM");
}

TEST_F(AdPacingTest, AWatchedVideoCompletesASkippedOneFailsAndBothLeaveNoListenerBehind) {
    LoadAds(R"(, "resetMethod": "Reward")");
    // Other objects may listen to the same event, so the test compares with this count instead of
    // with zero.
    const size_t baseline = ClosedListeners();
    ads->settings().viewer = AdViewer::Skip;
    Suggest().Show();
    EXPECT_EQ(ClosedListeners(), baseline + 1);
    // Three seconds cover the whole two-second video and its close.
    Seconds(3);
    EXPECT_EQ(fail.count, 1);
    EXPECT_EQ(complete.count, 0);
    // With the Reward reset method, a skipped video must not start the countdown; the watched one
    // below does.
    EXPECT_FALSE(Preferences::HasKey("LastRevive"));
    EXPECT_EQ(ClosedListeners(), baseline);

    ads->settings().viewer = AdViewer::Watch;
    // The network fetches a new video, the manager's re-request marks the slot Loading meanwhile.
    Seconds(6);
    ASSERT_TRUE(QFAdClient::Instance()->IsRewardedVideoLoaded());
    Suggest().Show();
    Seconds(3);
    EXPECT_EQ(complete.count, 1);
    EXPECT_EQ(fail.count, 1);
    EXPECT_TRUE(Preferences::HasKey("LastRevive"));
    EXPECT_EQ(ClosedListeners(), baseline);
    EXPECT_TRUE(log.Contains("OnRewardFail Invoked"));
    EXPECT_TRUE(log.Contains("OnRewardComplete Invoked"));
}

// No frame runs between the two calls, so the second still finds the video loaded and adds its own
// listener. The single close then reaches both, which gives two completions, and both must be gone
// afterwards.
TEST_F(AdPacingTest, TwoShowsBeforeOneCloseReportTwiceAndUnsubscribeBoth) {
    LoadAds();
    const size_t baseline = ClosedListeners();
    Suggest().Show();
    Suggest().Show();
    Seconds(3);
    EXPECT_EQ(complete.count, 2);
    EXPECT_EQ(ClosedListeners(), baseline);
}

TEST_F(AdPacingTest, WithoutAVideoShowOnlyRestartsTheCountdown) {
    LoadAds();
    ads->settings().viewer = AdViewer::Watch;
    Suggest().Show();
    runtime.Frame();
    // Removes anything the first Show stored, so the key found at the end must have been written
    // after this point.
    Preferences::DeleteKey("LastRevive");
    log.Clear();
    // The video is on screen now, so none is loaded.
    Suggest().Show();
    EXPECT_THAT(log.lines, ::testing::IsEmpty());
    Seconds(3);
    // The only completion belongs to the first video; the second Show added no listener for it.
    EXPECT_EQ(complete.count, 1);
    EXPECT_TRUE(Preferences::HasKey("LastRevive"));
}

TEST_F(AdPacingTest, AnInterstitialShowsOncePerCountdownAndTheCountdownEndsWithTheRun) {
    LoadAds();
    auto& interstitial = Get<ShowInterstitial>("Offer");
    interstitial.TryShow();
    // Ten seconds are enough for the ad to run and the next one to load, but fall short of the
    // 30-second countdown. The refusal below is therefore due to the countdown and not to a
    // missing ad.
    Seconds(10);
    interstitial.TryShow();
    EXPECT_THAT(log.Texts(LogKind::Debug),
                ElementsAre("Check interstitial showing script countdown", "Showing interstitial is allowed by script countdown",
                            "Try show interstitial", "Net + can show interstitial", "Net has started interstitial",
                            "Net has finished interstitial", "Net has loaded interstitial",
                            "Check interstitial showing script countdown",
                            "Showing interstitial is NOT allowed by script countdown"));
    // A new run of the application starts without a countdown.
    ShowInterstitial::ResetLastShow();
    log.Clear();
    interstitial.TryShow();
    EXPECT_TRUE(log.Contains("Showing interstitial is allowed by script countdown"));
}

TEST_F(AdPacingTest, WithoutAClientNothingIsAllowed) {
    Load(R"({"name": "Offer", "components": [{"component": "Management.SuggestReward"},
         {"component": "Management.ShowInterstitial"}]})");
    // LoadAds isn't used here, so the fixture's own counters watch nothing and a local one is
    // needed.
    Counter no;
    no.Watch(Suggest().OnSuggestDisallowed);
    Suggest().Check();
    Get<ShowInterstitial>("Offer").TryShow();
    Suggest().Show();
    EXPECT_EQ(no.count, 1);
    EXPECT_THAT(log.Texts(LogKind::Debug),
                ElementsAre("Reward suggestion is NOT allowed", "Check interstitial showing script countdown",
                            "Showing interstitial is NOT allowed by script countdown"));
    // Even without a client the countdown has been started, though no video could be shown.
    EXPECT_TRUE(Preferences::HasKey("LastRevive"));
}

TEST_F(AdPacingTest, MediationAcceptsEverythingAndDoesNothing) {
    Load(R"({"name": "Mediation", "components": [{"component": "MediationAds"}]})");
    MediationAds* m = MediationAds::Instance();
    ASSERT_NE(m, nullptr);
    m->ShowRewardedBasedVideo();
    EXPECT_FALSE(m->IsRewardReady());
    m->Complete(2.5f);
    EXPECT_TRUE(IsInvoking(m, "Complete"));
    // The delayed call is due after 2.5 s, so 2.6 s, or 156 frames, is just past it.
    Seconds(2.6);
    EXPECT_FALSE(IsInvoking(m, "Complete"));
    EXPECT_TRUE(log.lines.empty());
}

// A new player sees no interstitial: not before the run has gone on for the set time, nor before the stored
// progress reaches its number; past both, the pacing hands on to the countdown.
TEST_F(AdPacingTest, InterstitialsWaitForTimePlayedAndProgress) {
    Load(ClientObject({"Net"}) + "," + PlacementManager("Net") + R"(, {"name": "Pacing", "components": [
        {"component": "Management.InterstitialPacing", "minSecondsPlayed": 60, "progressKey": "Done", "minProgress": 2}]})");
    auto& pacing = Get<Management::InterstitialPacing>("Pacing");
    Counter allowed;
    allowed.Watch(pacing.OnAllowed);
    struct Step {
        double seconds;
        int progress;
        int allowed;
    };
    // Time adds up over the steps: after 1 s progress 5 is enough but the time isn't, after 61 s
    // progress 1 is one short, and with progress 2 at the same time both limits are met. The
    // expected counts are totals.
    for (const Step& s : {Step{1, 5, 0}, Step{60, 1, 0}, Step{0, 2, 1}}) {
        Seconds(s.seconds);
        Preferences::SetInt("Done", s.progress);
        pacing.TryShow();
        EXPECT_EQ(allowed.count, s.allowed) << "after " << s.seconds << " s more, progress " << s.progress;
    }
}

// Music pauses under a full-screen ad: the client's interstitial and rewarded slots are heard for as long as the
// listening component lives.
TEST_F(AdPacingTest, FullScreenAdsAreToldWhenTheyOpenAndClose) {
    // The text closes the SuggestReward object and opens a third component, which the brace in
    // LoadAds then closes.
    LoadAds(R"(}, {"component": "QuillfenSDK.Ads.AdScreenEvents")");
    auto& screen = Get<AdScreenEvents>("Offer");
    Counter shown, closed;
    shown.Watch(screen.OnAdShown);
    closed.Watch(screen.OnAdClosed);
    Seconds(0.1);
    ASSERT_TRUE(QFAdClient::Instance()->IsRewardedVideoLoaded());
    Suggest().Show();
    // Six frames are enough for the video to open, but far from its two seconds, so only the
    // opening may have been reported.
    Seconds(0.1);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(closed.count, 0) << "the music stays paused while the video is up";
    Seconds(10);
    EXPECT_EQ(closed.count, 1);
    ASSERT_TRUE(QFAdClient::Instance()->IsInterstitialLoaded());
    // Shown through the client directly, so the ShowInterstitial component and its countdown play
    // no part.
    QFAdClient::Instance()->ShowInterstitial();
    Seconds(10);
    EXPECT_EQ(shown.count, 2);
    EXPECT_EQ(closed.count, 2);
    // Counted just before the component is destroyed, so a drop of exactly one shows that it
    // removed its own listener and left the others.
    const size_t before = QFAdClient::Instance()->InterstitialAd().AdEvents()->OnShowed.ListenerCount();
    runtime.Destroy(&screen);
    runtime.Frame();
    EXPECT_EQ(QFAdClient::Instance()->InterstitialAd().AdEvents()->OnShowed.ListenerCount(), before - 1);
}

} // namespace
