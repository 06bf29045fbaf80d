// SPDX-License-Identifier: MIT
// Sources on the silent mixer: what a headless run hears is what its trace says, on a clock that follows the frames.
#include "core/log/Trace.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/OggHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "support/Recorder.h"

namespace Engine::Testing {
namespace {

// Checks how sound files are loaded and timed, and how a source plays them frame by frame. The
// clip and header tests need no runtime: they read sample sounds, or WAV files made by WriteWav,
// and compare the length in the header with the decoded one. The source tests use a fixture that
// provides an audio system and a trace and puts one AudioSource on an object. They give the source
// a clip of known length, run frames to move the audio clock, and compare the trace.
const std::string kSounds = std::string(PERCH_SOURCE_DIR) + "/tests/scenes/world/sounds/";

class AudioSourceTest : public RuntimeTest {
protected:
    AudioSourceTest() {
        runtime.Provide(std::make_unique<AudioSystem>());
        runtime.Provide(std::make_unique<Trace>([this](std::string_view, std::string_view line) {
            // The frame number goes in front of each line, so one string comparison checks both
            // what happened and in which frame.
            trace.push_back(std::to_string(runtime.time().frameCount) + " " + std::string(line));
        }));
        SceneObject& o = runtime.CreateObject("Speaker");
        source = &o.AddComponent<AudioSource>();
    }

    std::vector<std::string> trace;
    // The component belongs to the object the runtime created; this is just a pointer to it.
    AudioSource* source = nullptr;
};

TEST(AudioClipTest, WavAndOggDecodeToTheirLengthAndABrokenFileIsAnError) {
    std::vector<ContentProblem> problems;
    auto tap = AudioClip::Load(kSounds + "tap.wav", problems);
    ASSERT_TRUE(tap) << ProblemLines(problems);
    EXPECT_NEAR(tap->length(), 0.08, 0.002);
    EXPECT_EQ(tap->name(), "tap");
    auto wind = AudioClip::Load(kSounds + "wind.ogg", problems);
    ASSERT_TRUE(wind) << ProblemLines(problems);
    EXPECT_NEAR(wind->length(), 1.0, 0.01);

    const auto broken = std::filesystem::temp_directory_path() / ("perch-broken-" + std::to_string(getpid()) + ".wav");
    std::ofstream(broken) << "not a sound";
    EXPECT_FALSE(AudioClip::Load(broken.string(), problems));
    EXPECT_NE(ProblemLines(problems).find("cannot decode sound"), std::string::npos) << ProblemLines(problems);
    // The same list went through all three loads, so a size of one also shows that the two good
    // files reported nothing.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, broken.string()) << "the decoder's fault names the file it could not decode";
    std::filesystem::remove(broken);
}

TEST(OggHeaderTest, TheLengthOfAVorbisFileIsReadWithoutDecodingAndOddHeadersAreLeftToTheDecoder) {
    std::ifstream in(kSounds + "wind.ogg", std::ios::binary);
    const std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<OggHeader> h = OggHeader::Read(ogg);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->sampleRate, 44100u);
    EXPECT_EQ(h->channels, 2);
    EXPECT_NEAR(h->length(), 1.0, 0.01);

    // Byte offsets in the first page: 28 is the packet's "vorbis", 40 its sample rate; the last page's granule
    // position (its length) is 6 bytes after its capture pattern.
    const size_t last = ogg.rfind("OggS");
    struct Case {
        const char* name;
        size_t at;
        std::string bytes;
    };
    // The packet starts with a type byte at 28, so the text to spoil begins at 29. Strings with
    // zero bytes need an explicit length, or they would end at the first zero. The last case sets
    // the position to 4294967295 samples, about 27 hours at 44100 Hz.
    const Case odd[] = {{"not Ogg", 0, "Ogg!"}, {"not Vorbis", 29, "worbis"}, {"a rate of 1 per second", 40, std::string("\1\0\0\0", 4)},
                        {"an hour and more", last + 6, std::string("\xff\xff\xff\xff\0\0\0\0", 8)}};
    for (const Case& c : odd) {
        std::string bad = ogg;
        // As many bytes are put in as are taken out, so the other offsets and the file's size stay
        // as they were.
        bad.replace(c.at, c.bytes.size(), c.bytes);
        EXPECT_FALSE(OggHeader::Read(bad)) << c.name;
    }
    // Thirty bytes end inside the first packet, before the sample rate at 40.
    EXPECT_FALSE(OggHeader::Read(ogg.substr(0, 30))) << "cut short";
}

// The fields of a WAV "fmt " chunk that vary between cases, and the length to write. Tag 1 is
// integer PCM and 3 is floating point; bits counts one sample of one channel.
struct WavFormat {
    uint16_t tag;
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    double seconds;
};

// A WAV file of silence in format.
std::filesystem::path WriteWav(const WavFormat& f, const std::string& name) {
    const auto file = std::filesystem::temp_directory_path() / ("perch-" + name + "-" + std::to_string(getpid()) + ".wav");
    // The bytes of one frame across its channels: two channels of 24 bits make 6.
    const uint32_t block = f.channels * (f.bits / 8u);
    // The frame count is cut to a whole number before it is multiplied, so no frame is left
    // incomplete. For 0.09 s at 22050 Hz, 1984.5 becomes 1984 frames, or 3968 bytes in 16-bit
    // mono, well within the tests' tolerance of 1 ms.
    const uint32_t bytes = uint32_t(f.seconds * f.rate) * block;
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian; these helpers copy memory as it is, so they rely on a
    // little-endian host.
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts what follows it: 4 for "WAVE", 12 for the LIST chunk, 24 for the format
    // chunk, 8 for the data chunk's header, and the samples.
    u32(36 + 12 + bytes);
    out.write("WAVE", 4);
    // A chunk the decoder skips, before the format.
    out.write("LIST", 4);
    u32(4);
    out.write("INFO", 4);
    out.write("fmt ", 4);
    u32(16);
    u16(f.tag);
    u16(f.channels);
    u32(f.rate);
    u32(f.rate * block);
    u16(uint16_t(block));
    u16(f.bits);
    out.write("data", 4);
    u32(bytes);
    // Samples of 8 bits are unsigned with their middle at 0x80; for the wider formats silence is
    // zero.
    const std::string silence(bytes, f.bits == 8 ? char(0x80) : char(0));
    out.write(silence.data(), std::streamsize(bytes));
    return file;
}

TEST(AudioClipTest, APlainWavOrVorbisIsTimedByItsHeaderAndDecodedAtFirstUseToTheSameLength) {
    const WavFormat formats[] = {{1, 1, 22050, 16, 0.09}, {1, 2, 44100, 8, 0.5}, {3, 1, 48000, 32, 1.25}, {1, 2, 11025, 24, 2}};
    for (const WavFormat& f : formats) {
        SCOPED_TRACE(testing::Message() << f.channels << " channels of " << f.bits << " bits at " << f.rate << " Hz");
        const auto file = WriteWav(f, "plain");
        std::vector<ContentProblem> problems;
        auto clip = AudioClip::Load(file.string(), problems);
        ASSERT_TRUE(clip) << ProblemLines(problems);
        // The length is checked while the clip is still undecoded, so it has to come from the
        // header. The call to chunk() then decodes it.
        EXPECT_FALSE(clip->decoded());
        EXPECT_NEAR(clip->length(), f.seconds, 1e-3);
        ASSERT_TRUE(clip->chunk());
        EXPECT_TRUE(clip->decoded());
        EXPECT_NEAR(Mixer::Length(*clip->chunk()), clip->length(), 1e-3);
        // A check decodes at the load.
        auto checked = AudioClip::Load(file.string(), problems, true);
        ASSERT_TRUE(checked) << ProblemLines(problems);
        EXPECT_TRUE(checked->decoded());
        std::filesystem::remove(file);
    }
    // An Ogg Vorbis file waits as well, and decodes to the length its last page gives.
    std::vector<ContentProblem> problems;
    auto wind = AudioClip::Load(kSounds + "wind.ogg", problems);
    ASSERT_TRUE(wind) << ProblemLines(problems);
    EXPECT_FALSE(wind->decoded());
    ASSERT_TRUE(wind->chunk());
    EXPECT_NEAR(Mixer::Length(*wind->chunk()), wind->length(), 1e-3);
}

TEST_F(AudioSourceTest, PlayStartsAtOnceAndTheClipEndsAfterItsLength) {
    // The length is given here rather than read from a file. The trace names the clip "tap", the
    // path without its folder and extension.
    source->SetClip(std::make_shared<AudioClip>("sounds/tap.wav", 0.09));
    source->SetVolume(0.5f);
    runtime.Frame();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(trace, (std::vector<std::string>{"1 audio play Speaker tap volume 0.50"}));
    // 0.09 s ends in the sixth frame of 1/60 s.
    runtime.RunFrames(5);
    // Five frames are 0.083 s, short of 0.09; the sixth reaches 0.1.
    EXPECT_TRUE(source->isPlaying());
    runtime.Frame();
    EXPECT_FALSE(source->isPlaying());

    // A looping clip goes on until stopped, and the stop is traced.
    source->SetLoop(true);
    source->Play();
    // Thirty frames are half a second, more than five lengths of the clip.
    runtime.RunFrames(30);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Frame 37 is the first frame, the 5 and 1 that played the clip out, and the 30 of the loop.
    EXPECT_EQ(trace.back(), "37 audio stop Speaker tap");
}

TEST_F(AudioSourceTest, AScheduledStartWaitsForTheAudioClockAndAPastTimeStartsAtOnce) {
    source->SetClip(std::make_shared<AudioClip>("sounds/tap.wav", 0.1));
    runtime.Frame();
    const double at = AudioSettings::dspTime() + 0.5;
    source->PlayScheduled(at);
    EXPECT_TRUE(source->isPlaying()) << "a scheduled source counts as playing";
    while (trace.empty() && runtime.time().frameCount < 100) runtime.Frame();
    // The loop above gives up at frame 100, so a start that does not come fails here instead of
    // hanging.
    ASSERT_EQ(trace.size(), 1u);
    // It started in the first frame whose clock reached the time.
    EXPECT_GE(AudioSettings::dspTime(), at - 1e-9);
    EXPECT_LT(AudioSettings::dspTime(), at + 1.0 / 60);
    // Half a second is 30 frames of 1/60 s, counted from frame 1.
    EXPECT_EQ(trace[0], "31 audio play Speaker tap volume 1.00");

    trace.clear();
    source->PlayScheduled(AudioSettings::dspTime() - 2);
    // The 0.1 s clip has only just begun, so it is stopped before the new start. Both lines carry
    // frame 31 because no frame runs in between.
    EXPECT_EQ(trace, (std::vector<std::string>{"31 audio stop Speaker tap", "31 audio play Speaker tap volume 1.00"}));
}

TEST_F(AudioSourceTest, TheClockFollowsRealFrameTimeNotTheTimeScale) {
    Time::SetTimeScale(0);
    const double before = AudioSettings::dspTime();
    runtime.RunFrames(60);
    // Sixty frames of 1/60 s move the clock by one second although game time stands still.
    EXPECT_NEAR(AudioSettings::dspTime() - before, 1.0, 1e-6);
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenLiveAndDisablingStops) {
    SceneObject& o = runtime.CreateObject("Music");
    // The object is inactive while the source is set up, so the clip, mute and play-on-awake
    // settings are in place before it goes live.
    o.SetActive(false);
    auto& music = o.AddComponent<AudioSource>();
    music.SetClip(std::make_shared<AudioClip>("sounds/wind.ogg", 1));
    music.SetMute(true);
    music.SetPlayOnAwake(true);
    EXPECT_FALSE(music.isPlaying());
    o.SetActive(true);
    EXPECT_TRUE(music.isPlaying());
    // No frame has run yet, so the start happens within SetActive. A muted source still plays and
    // is traced, at volume zero.
    EXPECT_EQ(trace.back(), "0 audio play Music wind volume 0.00");
    music.SetEnabled(false);
    EXPECT_FALSE(music.isPlaying());
    // Without a clip nothing plays.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace Engine::Testing
