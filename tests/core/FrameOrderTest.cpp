// SPDX-License-Identifier: MIT
// One frame with work waiting at every step: the journal must show the steps in the loop's order, so two steps
// that swap fail here even where no behaviour test notices.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Recorder.h"

#include "core/frame/DelayedCalls.h"
#include "core/frame/Routines.h"
#include "core/registry/TypeRegistry.h"
#include "core/tween/Tween.h"

#include <memory>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

// Writes each step once, the first time it is reached, so a step that runs every frame shows where it runs.
void Once(const std::string& step) {
    auto& j = Journal();
    if (std::find(j.begin(), j.end(), step) == j.end()) j.push_back(step);
}

class StepProbe : public Component {
public:
    static void Describe(TypeBuilder<StepProbe>& t) { t.Operation("Called", &StepProbe::Called); }
    void Start() override { Once("start"); }
    void FixedUpdate() override { Once("fixed update"); }
    void Update() override { Once("update"); }
    void OnDestroy() override { Once("destroy"); }
    void Called() { Once("delayed call"); }
    TimedRoutine Body() {
        co_await Wait(0);
        Once("routine");
    }
};

class Loaded : public Component {
public:
    void Awake() override { Once("load"); }
};

class ServiceProbe : public RuntimeService {
public:
    void OnInput() override { Once("input"); }
    void OnFixedStep(float) override { Once("fixed step"); }
    void OnRender() override { Once("render"); }
    void OnEndOfFrame() override { Once("end of frame"); }
};

class FrameOrderTest : public RuntimeTest {
protected:
    FrameOrderTest() {
        TypeRegistry::Global().Register<StepProbe>("Tests.FrameOrder.StepProbe");
        // One fixed step a frame.
        runtime.SetFrameClock(std::make_unique<ManualFrameClock>(0.02));
    }
};

TEST_F(FrameOrderTest, EveryStepOfTheFrameRunsInTheLoopsOrder) {
    runtime.scenes().AddBuildScene("Extra", [](SceneBuilder& b) {
        b.CreateObject("Loaded").AddComponent<Loaded>();
        return true;
    });
    StepProbe& owner = runtime.CreateObject("Owner").AddComponent<StepProbe>();
    StartRoutine(&owner, owner.Body());
    Invoke(&owner, "Called", 0);
    float tweened = 0;
    Tween::To([&] { return tweened; }, [&](float v) { tweened = v, Once("tween"); }, 1.0f, 1.0f);
    runtime.Provide(std::make_unique<ServiceProbe>());
    runtime.Destroy(&runtime.CreateObject("Doomed").AddComponent<StepProbe>().gameObject());
    // A load is announced when asked for, so its content can be prepared while the frame runs.
    runtime.scenes().loadRequested.AddListener(nullptr, [](int index) { Once("requested " + std::to_string(index)); });
    runtime.scenes().LoadScene("Extra", LoadSceneMode::Additive);

    runtime.Frame();

    EXPECT_THAT(Journal(), ElementsAre("requested 0", "input", "start", "fixed update", "fixed step", "update", "delayed call",
                                       "routine", "tween", "render", "destroy", "load", "end of frame"));
}

} // namespace
