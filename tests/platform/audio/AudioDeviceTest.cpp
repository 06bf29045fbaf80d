// SPDX-License-Identifier: MIT
// Sources on a real sound device: SDL's disk driver writes what the device plays to a file, which shows when a voice
// began, at what volume, and that the audio clock counts what was played.
#include "core/log/Trace.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/Recorder.h"

namespace Engine::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int16_t kLevel = 16000;

// A WAV in the mixer's own format, holding one level, so the device's output shows the volume exactly.
void WriteLevelWav(const fs::path& file, double seconds) {
    const uint32_t frames = uint32_t(seconds * Mixer::kFrequency);
    const uint32_t bytes = frames * Mixer::kChannels * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(Mixer::kChannels);
    u32(Mixer::kFrequency);
    u32(Mixer::kFrequency * Mixer::kChannels * 2);
    u16(Mixer::kChannels * 2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::vector<int16_t> samples(size_t(frames) * Mixer::kChannels, kLevel);
    out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(bytes));
}

std::vector<int16_t> ReadSamples(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

class AudioDeviceTest : public RuntimeTest {
protected:
    AudioDeviceTest() : dir(fs::temp_directory_path() / ("perch-audio-device-" + std::to_string(getpid()))) {
        fs::create_directories(dir);
        output = dir / "played.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // Another test may have opened the decoder on the dummy driver.
        Mixer::Close();
    }
    ~AudioDeviceTest() override {
        Mixer::Close();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Runs frames as a window would, until the audio clock passes time; false if the device stops playing.
    bool FramesUntil(double time) {
        for (int i = 0; i < 2000 && audio->dspTime() < time; ++i) {
            runtime.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return audio->dspTime() >= time;
    }

    fs::path dir;
    fs::path output;
    AudioSystem* audio = nullptr;
};

TEST_F(AudioDeviceTest, AScheduledVoiceSoundsFromItsTimeAtItsVolumeAndTheClockCountsWhatWasPlayed) {
    std::vector<ContentProblem> problems;
    std::unique_ptr<Mixer> device = Mixer::OpenDevice(problems);
    if (!device) GTEST_SKIP() << "no disk audio driver: " << ProblemLines(problems);
    EXPECT_FALSE(Mixer::OpenDevice(problems)) << "one run at a time holds the device";
    audio = &runtime.Provide(std::make_unique<AudioSystem>(std::move(device)));
    ASSERT_TRUE(audio->heard());

    const fs::path wav = dir / "level.wav";
    WriteLevelWav(wav, 0.2);
    auto clip = AudioClip::Load(wav.string(), problems);
    ASSERT_TRUE(clip) << ProblemLines(problems);
    // Its samples are decoded when it first sounds, and it still sounds from its first sample.
    EXPECT_FALSE(clip->decoded());
    double startedAt = -1;
    runtime.Provide(std::make_unique<Trace>([&](std::string_view, std::string_view line) {
        if (line.starts_with("audio play")) startedAt = audio->dspTime();
    }));
    SceneObject& o = runtime.CreateObject("Speaker");
    auto& source = o.AddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetVolume(0.5f);

    ASSERT_TRUE(FramesUntil(0.05)) << "the audio clock does not advance";
    const double at = audio->dspTime() + 0.25;
    source.PlayScheduled(at);
    ASSERT_TRUE(FramesUntil(at + 0.3));
    EXPECT_FALSE(source.isPlaying());
    const double played = audio->dspTime();
    // The device closes with the run's audio service, which leaves the file whole.
    runtime.Provide(std::make_unique<AudioSystem>());

    ASSERT_GE(startedAt, at);
    const std::vector<int16_t> samples = ReadSamples(output);
    const double fileSeconds = double(samples.size()) / Mixer::kChannels / Mixer::kFrequency;
    // The clock was read just before the device closed: the file holds at least that much, and little more.
    EXPECT_GE(fileSeconds, played - 1e-6);
    EXPECT_LT(fileSeconds, played + 0.5);

    size_t first = 0;
    while (first < samples.size() && samples[first] == 0) ++first;
    ASSERT_LT(first, samples.size()) << "the device played only silence";
    const double onset = double(first / Mixer::kChannels) / Mixer::kFrequency;
    // The voice sounds from the buffer that follows the clock time it started at.
    EXPECT_GE(onset, startedAt - 1e-6);
    EXPECT_LE(onset, startedAt + 2048.0 / Mixer::kFrequency);
    size_t last = samples.size();
    while (last > first && samples[last - 1] == 0) --last;
    EXPECT_NEAR(double(last - first) / Mixer::kChannels / Mixer::kFrequency, 0.2, 0.002);
    for (size_t i = first; i < last; ++i)
        ASSERT_EQ(samples[i], kLevel / 2) << "sample " << i << " is not the clip at half volume";
}

} // namespace
} // namespace Engine::Testing
