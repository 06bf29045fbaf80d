// SPDX-License-Identifier: MIT
#include "support/SceneTest.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "sound/PlayRandomSound.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class PlayRandomSoundTest : public SceneTest {
protected:
    PlayRandomSoundTest() {
        SceneObject& o = runtime.CreateObject("Speaker");
        source = &o.AddComponent<AudioSource>();
        player = &o.AddComponent<PlayRandomSound>();
        player->audioSource = source;
    }
    static std::shared_ptr<AudioClip> Clip(const std::string& name) {
        return std::make_shared<AudioClip>("sounds/" + name + ".wav", 0.5);
    }

    AudioSource* source = nullptr;
    PlayRandomSound* player = nullptr;
};

TEST_F(PlayRandomSoundTest, PlaysAtOnceOrAtTheFixedTimeOfTheAudioClock) {
    struct Case {
        float fixedTime;
        double scheduled;
    };
    for (const Case& c : {Case{-1, -1}, Case{0, -1}, Case{2.5f, 2.5}}) {
        SCOPED_TRACE(c.fixedTime);
        source->Stop();
        player->clips = {Clip("a")};
        player->fixedTime = c.fixedTime;
        player->Play();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->clip(), player->clips[0]);
        EXPECT_EQ(source->scheduledTime(), c.scheduled);
    }
}

TEST_F(PlayRandomSoundTest, APlayingSourceIsLeftAloneUnlessAskedToSwitch) {
    source->SetClip(Clip("playing"));
    source->Play();
    player->clips = {Clip("next")};
    player->Play();
    EXPECT_EQ(source->clip()->name(), "playing");
    player->DontPlayIfIsPlaying = false;
    player->Play();
    EXPECT_EQ(source->clip()->name(), "next");
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(PlayRandomSoundTest, EveryClipCanBePickedAndNoClipsPlayNothing) {
    player->DontPlayIfIsPlaying = false;
    player->clips = {Clip("a"), Clip("b"), Clip("c")};
    std::set<std::string> picked;
    for (int i = 0; i < 60; ++i) {
        player->Play();
        picked.insert(source->clip()->name());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));

    source->Stop();
    player->clips.clear();
    player->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(PlayRandomSoundTest, PlayOnStartPlaysAtTheFirstFrame) {
    player->clips = {Clip("a")};
    player->playOnStart = true;
    EXPECT_FALSE(source->isPlaying());
    runtime.Frame();
    EXPECT_TRUE(source->isPlaying());
}

} // namespace
