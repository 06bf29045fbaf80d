// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "platform/sdk/AdSimulation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class PlacementAdsSdk;
class RequestAdsSdk;
class TestAdCard;

/// The simulated ad networks of a run: both SDKs, the clock their answers follow (real time) and the ad on
/// screen. Every notification is delivered on the main thread at a frame start, never inside the call that
/// caused it. The time scale is left alone: pausing the game around an ad is the game's business.
class AdSimulator : public RuntimeService {
public:
    /// How a shown ad ended.
    enum class ViewResult { Watched, Skipped, Closed };

    explicit AdSimulator(AdSimulation settings = {});
    ~AdSimulator() override;


    AdSimulation& settings() { return settings_; }
    RequestAdsSdk& request() { return *request_; }
    PlacementAdsSdk& placement() { return *placement_; }

    /// Runs f at the first frame start at least delay real seconds from now (the next one for 0).
    void Post(double delay, std::function<void()> f);
    /// Answers a load request after the latency with the configured fill, and the network's message when not
    /// filled.
    void Load(std::function<void(AdFill result, const std::string& message)> done, double extraDelay = 0);
    /// Puts an ad on screen: onStart at the next frame start, onFinish when the viewer is done with it.
    /// Answers false (and calls nothing) while another ad is on screen.
    bool Show(std::string network, bool rewarded, std::function<void()> onStart,
              std::function<void(ViewResult)> onFinish);
    bool showing() const { return shown_.has_value(); }
    /// Real seconds the shown ad still runs; 0 when none is shown or it has run its length.
    double remaining() const;
    /// The viewer closes the card: a rewarded ad counts as watched once it has run its length.
    void CloseCard();

    void OnInput() override;
    void OnShutdown() override;

private:
    struct Pending {
        double due;
        uint64_t order;
        std::function<void()> run;
    };
    struct Shown {
        uint64_t id;
        std::string network;
        bool rewarded;
        double started;
        std::function<void(ViewResult)> finish;
    };
    void Finish(uint64_t id, ViewResult result);
    static double Now();

    AdSimulation settings_;
    std::unique_ptr<RequestAdsSdk> request_;
    std::unique_ptr<PlacementAdsSdk> placement_;
    std::vector<Pending> queue_;
    uint64_t nextOrder_ = 0;
    std::optional<Shown> shown_;
    uint64_t nextShow_ = 0;
    std::unique_ptr<TestAdCard> card_;
};

} // namespace Engine
