// SPDX-License-Identifier: MIT
#include "sound/SoundSceneTest.h"

#include "sound/SoundLayer.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

using VolumeControllerTest = SoundSceneTest;

// The fade runs from 1 to 0 and takes half a second, so after 0.25 s the out-quad ease has covered
// 0.75 of the way and the volume is 1 - 0.75 = 0.25.
TEST_F(VolumeControllerTest, AFadeKilledMidwayLeavesTheVolumeWhereItStood) {
    LoadHome();
    auto& controller = Get<VolumeController>("Music");
    controller.SetVolume(1);
    controller.ChangeVolumeSmooth(0);
    Advance(0.25);
    // Half the fade's time with the default out-quad ease: three quarters of the way.
    const float reached = controller.Volume();
    EXPECT_NEAR(reached, 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(MusicVolume(), reached);
    controller.ChangeVolumeSmooth(1);
    runtime.Frame();
    // One frame into the second fade, a restart from 0 would still lie below 0.25 and a jump to
    // the target would pass the upper bound of 0.55.
    EXPECT_GT(controller.Volume(), reached) << "the second fade starts from where the first stopped";
    EXPECT_LT(controller.Volume(), reached + 0.3f);
    Advance(1);
    EXPECT_FLOAT_EQ(controller.Volume(), 1);
    EXPECT_FLOAT_EQ(MusicVolume(), 1);

    controller.ChangeVolumeSmooth(0);
    Advance(0.1);
    // SetVolume does not cancel a fade, so the next frame writes the fade's own value over the 1.
    controller.SetVolume(1);
    runtime.Frame();
    EXPECT_LT(controller.Volume(), 1) << "a running fade overwrites a written volume";
}

TEST_F(VolumeControllerTest, WithoutASoundManagerTheSourcePlaysAtTheControllersOwnVolume) {
    Load(R"({"objects": [{"name": "Music", "components": [{"component": "AudioSource"},
        {"component": "VolumeController", "volume": 0.5, "layer": "Master"}]}]})");
    runtime.Frame();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    // With no manager the layer tag has nothing to resolve to and the base volume stays 1, so the
    // source gets 0.5 x 1.
    EXPECT_FLOAT_EQ(Get<VolumeController>("Music").BaseVolume(), 1);
    Get<VolumeController>("Music").SetVolume(0.75f);
    // No frame runs in between: SetVolume passes the new volume to the source at once.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.75f);
}

TEST_F(VolumeControllerTest, ADestroyedControllerStopsListeningAndOutlivingTheManagerIsSafe) {
    LoadHome();
    // The count is compared with itself, because the layer may have listeners besides this
    // controller.
    const size_t before = Basic().OnVolumeChanged.RuntimeListenerCount();
    runtime.DestroyNow(&Get<VolumeController>("Music"));
    EXPECT_EQ(Basic().OnVolumeChanged.RuntimeListenerCount(), before - 1);

    Load(SoundSceneTest::kHome);
    runtime.Frame();
    // The surviving manager goes first; the controller that followed its layer must not reach the freed tree.
    SoundManager& manager = Manager();
    Load(R"({"objects": [{"name": "Music", "components": [{"component": "AudioSource"},
        {"component": "VolumeController", "volume": 0.5}]}]})");
    runtime.Frame();
    runtime.DestroyNow(&manager.gameObject());
    auto& controller = Get<VolumeController>("Music");
    EXPECT_FLOAT_EQ(controller.BaseVolume(), 1);
    // Destroying the controller after the manager also covers its teardown, which must not
    // unsubscribe from a layer that is already freed.
    runtime.DestroyNow(&controller.gameObject());
}

} // namespace
