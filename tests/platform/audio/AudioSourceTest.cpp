// SPDX-License-Identifier: MIT
// Sources on the silent mixer: what a headless run hears is what its trace says, on a clock that follows the frames.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "support/Recorder.h"

namespace Engine::Testing {
namespace {

const std::string kSounds = std::string(PERCH_SOURCE_DIR) + "/tests/scenes/world/sounds/";

class AudioSourceTest : public RuntimeTest {
protected:
    AudioSourceTest() {
        AudioSystem::SetTraceHook([this](const std::string& line) {
            trace.push_back(std::to_string(runtime.time().frameCount) + " " + line);
        });
        SceneObject& o = runtime.CreateObject("Speaker");
        source = &o.AddComponent<AudioSource>();
    }
    ~AudioSourceTest() override { AudioSystem::SetTraceHook(nullptr); }

    std::vector<std::string> trace;
    AudioSource* source = nullptr;
};

TEST(AudioClipTest, WavAndOggDecodeToTheirLengthAndABrokenFileIsAnError) {
    std::string error;
    auto tap = AudioClip::Load(kSounds + "tap.wav", error);
    ASSERT_TRUE(tap) << error;
    EXPECT_NEAR(tap->length(), 0.08, 0.002);
    EXPECT_EQ(tap->name(), "tap");
    auto wind = AudioClip::Load(kSounds + "wind.ogg", error);
    ASSERT_TRUE(wind) << error;
    EXPECT_NEAR(wind->length(), 1.0, 0.01);

    const auto broken = std::filesystem::temp_directory_path() / ("perch-broken-" + std::to_string(getpid()) + ".wav");
    std::ofstream(broken) << "not a sound";
    EXPECT_FALSE(AudioClip::Load(broken.string(), error));
    EXPECT_NE(error.find("cannot decode sound"), std::string::npos) << error;
    std::filesystem::remove(broken);
}

TEST_F(AudioSourceTest, PlayStartsAtOnceAndTheClipEndsAfterItsLength) {
    source->SetClip(std::make_shared<AudioClip>("sounds/tap.wav", 0.09));
    source->SetVolume(0.5f);
    runtime.Frame();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(trace, (std::vector<std::string>{"1 audio play Speaker tap volume 0.50"}));
    // 0.09 s ends in the sixth frame of 1/60 s.
    runtime.RunFrames(5);
    EXPECT_TRUE(source->isPlaying());
    runtime.Frame();
    EXPECT_FALSE(source->isPlaying());

    // A looping clip goes on until stopped, and the stop is traced.
    source->SetLoop(true);
    source->Play();
    runtime.RunFrames(30);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(trace.back(), "37 audio stop Speaker tap");
}

TEST_F(AudioSourceTest, AScheduledStartWaitsForTheAudioClockAndAPastTimeStartsAtOnce) {
    source->SetClip(std::make_shared<AudioClip>("sounds/tap.wav", 0.1));
    runtime.Frame();
    const double at = AudioSettings::dspTime() + 0.5;
    source->PlayScheduled(at);
    EXPECT_TRUE(source->isPlaying()) << "a scheduled source counts as playing";
    while (trace.empty() && runtime.time().frameCount < 100) runtime.Frame();
    ASSERT_EQ(trace.size(), 1u);
    // It started in the first frame whose clock reached the time.
    EXPECT_GE(AudioSettings::dspTime(), at - 1e-9);
    EXPECT_LT(AudioSettings::dspTime(), at + 1.0 / 60);
    EXPECT_EQ(trace[0], "31 audio play Speaker tap volume 1.00");

    trace.clear();
    source->PlayScheduled(AudioSettings::dspTime() - 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"31 audio stop Speaker tap", "31 audio play Speaker tap volume 1.00"}));
}

TEST_F(AudioSourceTest, TheClockFollowsRealFrameTimeNotTheTimeScale) {
    Time::SetTimeScale(0);
    const double before = AudioSettings::dspTime();
    runtime.RunFrames(60);
    EXPECT_NEAR(AudioSettings::dspTime() - before, 1.0, 1e-6);
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenLiveAndDisablingStops) {
    SceneObject& o = runtime.CreateObject("Music");
    o.SetActive(false);
    auto& music = o.AddComponent<AudioSource>();
    music.SetClip(std::make_shared<AudioClip>("sounds/wind.ogg", 1));
    music.SetMute(true);
    music.SetPlayOnAwake(true);
    EXPECT_FALSE(music.isPlaying());
    o.SetActive(true);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(trace.back(), "0 audio play Music wind volume 0.00");
    music.SetEnabled(false);
    EXPECT_FALSE(music.isPlaying());
    // Without a clip nothing plays.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace Engine::Testing
