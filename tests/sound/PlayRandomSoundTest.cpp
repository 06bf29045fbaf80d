// SPDX-License-Identifier: MIT
#include "support/SceneTest.h"

#include "core/log/Trace.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "sound/PlayRandomSound.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Tests a component that picks one of its clips and plays it on an audio source. The fixture puts
// both on one object and links them by hand, so a test only has to set clips and options before
// calling Play. The result is read from the source: its current clip's name and whether it is
// playing. The timing test builds its own runtime instead, because it needs a clock it can step
// and a trace of when the sound starts.
class PlayRandomSoundTest : public SceneTest {
protected:
    PlayRandomSoundTest() {
        runtime.Provide(std::make_unique<AudioSystem>());
        SceneObject& o = runtime.CreateObject("Speaker");
        source = &o.AddComponent<AudioSource>();
        player = &o.AddComponent<PlayRandomSound>();
        player->audioSource = source;
    }
    static std::shared_ptr<AudioClip> Clip(const std::string& name) {
        // The clip's name is the bare file name, so Clip("a") is found again as "a". Each clip
        // lasts half a second.
        return std::make_shared<AudioClip>("sounds/" + name + ".wav", 0.5);
    }

    AudioSource* source = nullptr;
    PlayRandomSound* player = nullptr;
};

TEST_F(PlayRandomSoundTest, PlaysAtOnceOrWhenTheAudioClockReachesTheFixedTime) {
    struct Case {
        float fixedTime;
        const char* heard;  // audio clock reading of the start, and the trace line
    };
    // Times of -1 and 0 both mean to start at once, while 1.5 is a reading of the audio clock to
    // wait for.
    for (const Case& c : {Case{-1, "0.00 audio play Speaker a volume 1.00"}, Case{0, "0.00 audio play Speaker a volume 1.00"},
                          Case{1.5f, "1.50 audio play Speaker a volume 1.00"}}) {
        SCOPED_TRACE(c.fixedTime);
        Runtime run;  // a fresh audio clock from 0
        // At 0.25 seconds a frame, 1.5 is reached after six frames, within the eight that are run,
        // and falls exactly on a frame.
        run.SetFrameClock(std::make_unique<ManualFrameClock>(0.25));
        run.Provide(std::make_unique<AudioSystem>());
        SceneObject& o = run.CreateObject("Speaker");
        auto& speaker = o.AddComponent<AudioSource>();
        auto& random = o.AddComponent<PlayRandomSound>();
        random.audioSource = &speaker;
        // A single clip makes the random choice certain, so the trace line can be compared as a
        // whole.
        random.clips = {Clip("a")};
        random.fixedTime = c.fixedTime;
        std::vector<std::string> trace;
        run.Provide(std::make_unique<Trace>([&trace](std::string_view, std::string_view line) {
            // Each line is stamped with the audio clock when it arrives, which turns the trace
            // into a record of start times.
            trace.push_back(fmt::format("{:.2f} {}", AudioSettings::dspTime(), line));
        }));
        random.Play();
        // This holds for the delayed case too: a source that is waiting for its start time already
        // counts as playing.
        EXPECT_TRUE(speaker.isPlaying()) << "playing or waiting to";
        run.RunFrames(8);
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace[0], c.heard);
    }
}

TEST_F(PlayRandomSoundTest, APlayingSourceIsLeftAloneUnlessAskedToSwitch) {
    source->SetClip(Clip("playing"));
    source->Play();
    player->clips = {Clip("next")};
    player->Play();
    // The option is on by default, so the second Play neither swaps the clip nor restarts the
    // source.
    EXPECT_EQ(source->clip()->name(), "playing");
    player->DontPlayIfIsPlaying = false;
    player->Play();
    EXPECT_EQ(source->clip()->name(), "next");
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(PlayRandomSoundTest, EveryClipCanBePickedAndNoClipsPlayNothing) {
    // No frames run in the loop, so the first clip would still be playing and would block every
    // later pick.
    player->DontPlayIfIsPlaying = false;
    player->clips = {Clip("a"), Clip("b"), Clip("c")};
    std::set<std::string> picked;
    // With even odds, the chance that 60 picks miss a given clip is (2/3)^60, about 3 in 100
    // billion, so the test does not fail by chance.
    for (int i = 0; i < 60; ++i) {
        player->Play();
        picked.insert(source->clip()->name());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));

    // The source is stopped first, so that it can be playing afterwards only if Play started
    // something from the empty list.
    source->Stop();
    player->clips.clear();
    player->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(PlayRandomSoundTest, TwoPlayersDoNotPickInStep) {
    SceneObject& other = runtime.CreateObject("Other");
    auto& otherSource = other.AddComponent<AudioSource>();
    auto& otherPlayer = other.AddComponent<PlayRandomSound>();
    otherPlayer.audioSource = &otherSource;
    std::vector<std::string> mine, theirs;
    for (PlayRandomSound* p : {player, &otherPlayer}) {
        p->DontPlayIfIsPlaying = false;
        p->clips = {Clip("a"), Clip("b"), Clip("c")};
    }
    // Two independent players would agree on all 30 picks about once in 3^30, or 200 trillion,
    // runs. Equal lists therefore mean that both draw the same sequence.
    for (int i = 0; i < 30; ++i) {
        player->Play();
        otherPlayer.Play();
        mine.push_back(source->clip()->name());
        theirs.push_back(otherSource.clip()->name());
    }
    EXPECT_NE(mine, theirs) << "a level's players would sound the same clips in the same order";
}

TEST_F(PlayRandomSoundTest, PlayOnStartPlaysAtTheFirstFrame) {
    player->clips = {Clip("a")};
    player->playOnStart = true;
    // Setting the option plays nothing yet; the sound waits for the first frame, which leaves time
    // to assign clips after the component is added.
    EXPECT_FALSE(source->isPlaying());
    runtime.Frame();
    EXPECT_TRUE(source->isPlaying());
}

} // namespace
