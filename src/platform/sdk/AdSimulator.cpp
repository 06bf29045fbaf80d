// SPDX-License-Identifier: MIT
#include "platform/sdk/AdSimulator.h"

#include "core/time/Time.h"
#include "core/log/Trace.h"
#include "platform/sdk/PlacementAdsSdk.h"
#include "platform/sdk/RequestAdsSdk.h"
#include "platform/sdk/SdkTrace.h"
#include "platform/sdk/TestAdCard.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

// Plays the part of ad networks by queueing callbacks with a due time and running them from
// OnInput. Load requests, starts and endings all go through that one queue, so callers get their
// answers after their own call has returned. At most one ad is on screen; its end is queued by a
// timer or, in interactive mode, by closing the card, and Finish then clears the state and tells
// the caller.
AdSimulator::AdSimulator(AdSimulation settings)
    : settings_(settings), request_(std::make_unique<RequestAdsSdk>(*this)),
      placement_(std::make_unique<PlacementAdsSdk>(*this)) {}

AdSimulator::~AdSimulator() = default;

double AdSimulator::Now() { return Time::realtimeSinceStartup(); }

void AdSimulator::Post(double delay, std::function<void()> f) {
    // A negative delay counts as 0, and the running number settles the order of entries with equal
    // due times.
    queue_.push_back({Now() + std::max(0.0, delay), nextOrder_++, std::move(f)});
}

void AdSimulator::Load(std::function<void(AdFill, const std::string&)> done, double extraDelay) {
    // The fill is captured now, so changing the settings later does not alter a request already
    // waiting.
    const AdFill fill = settings_.fill;
    Post(settings_.latency + extraDelay, [fill, done = std::move(done)] {
        done(fill, fill == AdFill::Fill ? "" : fill == AdFill::NoFill ? "no fill" : "internal error");
    });
}

bool AdSimulator::Show(std::string network, bool rewarded, std::function<void()> onStart,
                       std::function<void(ViewResult)> onFinish) {
    if (shown_) {
        if (Trace* trace = Service<Trace>()) trace->Write("ads", fmt::format("{}: an ad is already on screen, show refused", network));
        return false;
    }
    // The id ties a queued ending to this ad, so an ending left over from an earlier ad cannot
    // finish this one.
    const uint64_t id = ++nextShow_;
    shown_ = Shown{id, network, rewarded, Now(), std::move(onFinish)};
    if (Trace* trace = Service<Trace>()) trace->Write("ads", fmt::format("{}: test {} on screen", network, rewarded ? "rewarded video" : "interstitial"));
    // Queued before any ending, so even a viewer who closes at once gets the start first.
    Post(0, std::move(onStart));
    if (settings_.interactive) {
        // No timer is queued in this case: the ad stays until CloseCard is called.
        card_ = std::make_unique<TestAdCard>(network, rewarded, [this] { CloseCard(); });
        return true;
    }
    switch (settings_.viewer) {
    case AdViewer::Watch: Post(settings_.duration, [this, id] { Finish(id, ViewResult::Watched); }); break;
    // With a duration of 5 seconds the skip comes after 2.5.
    case AdViewer::Skip: Post(settings_.duration / 2, [this, id] { Finish(id, ViewResult::Skipped); }); break;
    case AdViewer::Close: Post(0, [this, id] { Finish(id, ViewResult::Closed); }); break;
    }
    return true;
}

double AdSimulator::remaining() const {
    if (!shown_) return 0;
    return std::max(0.0, settings_.duration - (Now() - shown_->started));
}

void AdSimulator::CloseCard() {
    if (!shown_) return;
    const uint64_t id = shown_->id;
    // The result is fixed at the moment of closing, so waiting in the queue cannot turn a closed
    // ad into a watched one.
    const ViewResult result = remaining() > 0 ? ViewResult::Closed : ViewResult::Watched;
    // The close is a notification like the others: it reaches the game at the next frame start.
    Post(0, [this, id, result] { Finish(id, result); });
}

void AdSimulator::Finish(uint64_t id, ViewResult result) {
    if (!shown_ || shown_->id != id) return;
    // State is moved out and cleared before the callback runs, so the callback can show another ad
    // straight away.
    Shown done = std::move(*shown_);
    shown_.reset();
    card_.reset();
    static constexpr const char* kResults[] = {"watched", "skipped", "closed"};
    if (Trace* trace = Service<Trace>()) trace->Write("ads", fmt::format("{}: test ad {}", done.network, kResults[static_cast<int>(result)]));
    if (done.finish) done.finish(result);
}

void AdSimulator::OnInput() {
    if (card_) card_->Update(remaining());
    const double now = Now();
    // Only what is due now and was posted before this pass runs; what it posts waits for a later frame.
    std::vector<Pending> due;
    auto split = std::stable_partition(queue_.begin(), queue_.end(), [now](const Pending& p) { return p.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(queue_.end()));
    // Due entries leave the queue before any of them runs, because a callback may post and so grow
    // the queue.
    queue_.erase(split, queue_.end());
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& p : due) p.run();
}

void AdSimulator::OnShutdown() {
    // Callbacks still waiting are dropped without being run.
    card_.reset();
    queue_.clear();
}

} // namespace Engine
